// The libsigrok meter dialog: filtering the driver list, checking the
// connection, the search in a worker thread, and the choice.
#include "measurement/sigrokdialog.h"

#include "ui/dialoge.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace {

// Lets the user choose a libsigrok driver and a connection, and hands both out in one signal.
// Filter text hides list rows and may move the selection; a new selection adjusts the connection
// field and clears the result line. Searching and accepting both take the driver from
// gewaehlterTreiber() and pass it through verbindungPruefen() before acting. A search runs in its
// own thread and comes back to the window's thread through gefunden(), which also makes the next
// search possible.
const QString kTitel = QStringLiteral("weiteres Messgerät (libsigrok)");

} // namespace

SigrokDialog::SigrokDialog(const QVector<measurement::SigrokTreiber> &treiber, const QStringList &ports,
                           const std::optional<measurement::SigrokWahl> &vorher, QWidget *eltern)
    : QFrame(eltern, Qt::Dialog), m_treiber(treiber)
{
    setWindowTitle(kTitel);
    // close() therefore also ends the object's life, even while a search thread is still running;
    // suchen() is built to outlive the dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    if (eltern)
        setFont(eltern->font());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Messgerät (Treiber von libsigrok):"), this));
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(QStringLiteral("Suchbegriff, z. B. UT61 oder VC-8"));
    m_filter->setToolTip(QStringLiteral("zeigt nur die Messgeräte, deren Name\nden Suchbegriff enthält"));
    layout->addWidget(m_filter);
    m_liste = new QListWidget(this);
    m_liste->setMinimumSize(380, 240);
    for (int i = 0; i < m_treiber.size(); ++i) {
        auto *eintrag = new QListWidgetItem(m_treiber[i].langname, m_liste);
        // The row carries its index into m_treiber, which filtern() and gewaehlterTreiber() look
        // up again, so the vector must not be reordered or shortened once the list is filled.
        eintrag->setData(Qt::UserRole, i);
        eintrag->setToolTip(QStringLiteral("Treiber: ") + m_treiber[i].name
                            + (m_treiber[i].seriell ? QStringLiteral(" (serielle Schnittstelle)")
                                                    : QStringLiteral(" (USB)")));
        if (vorher && vorher->treiber == m_treiber[i].name)
            m_liste->setCurrentItem(eintrag);
    }
    layout->addWidget(m_liste);

    auto *zeile = new QGridLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Verbindung:"), this), 0, 0);
    m_verbindung = new QComboBox(this);
    m_verbindung->setEditable(true);
    m_verbindung->addItem(measurement::sigrokUsb());
    m_verbindung->addItems(ports);
    m_verbindung->setToolTip(QStringLiteral("serielle Schnittstelle des Messgeräts, oder „USB“\n"
                                            "für Geräte, die der Treiber selbst findet"));
    zeile->addWidget(m_verbindung, 0, 1);
    m_suchen = new QPushButton(QStringLiteral("Suchen"), this);
    m_suchen->setToolTip(QStringLiteral("fragt den Treiber, ob das Messgerät\nan der Verbindung antwortet"));
    zeile->addWidget(m_suchen, 0, 2);
    zeile->setColumnStretch(1, 1);
    layout->addLayout(zeile);
    m_ergebnis = new QLabel(this);
    m_ergebnis->setWordWrap(true);
    layout->addWidget(m_ergebnis);

    auto *knoepfe = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("übernehmen"), this);
    ok->setDefault(true);
    auto *ab = new QPushButton(QStringLiteral("abbrechen"), this);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(ab);
    layout->addLayout(knoepfe);

    connect(m_filter, &QLineEdit::textChanged, this, &SigrokDialog::filtern);
    connect(m_liste, &QListWidget::currentRowChanged, this, &SigrokDialog::treiberGewechselt);
    connect(m_suchen, &QPushButton::clicked, this, &SigrokDialog::suchen);
    connect(ok, &QPushButton::clicked, this, &SigrokDialog::uebernehmen);
    connect(ab, &QPushButton::clicked, this, [this] {
        emit abgebrochen();
        close();
    });
    // The selection above was made before the signals were connected, so the handler is run by
    // hand. It has to come before the stored connection is restored: for a driver without a serial
    // port it writes the USB entry and would overwrite that connection.
    treiberGewechselt();
    if (vorher && !vorher->verbindung.isEmpty())
        m_verbindung->setCurrentText(vorher->verbindung);
    m_filter->setFocus();
}

std::optional<measurement::SigrokTreiber> SigrokDialog::gewaehlterTreiber() const
{
    const QListWidgetItem *e = m_liste->currentItem();
    // A row hidden by the filter counts as no choice, so nobody searches with or accepts a driver
    // that is out of sight.
    if (!e || e->isHidden())
        return std::nullopt;
    return m_treiber.value(e->data(Qt::UserRole).toInt());
}

// Upper and lower case and the order of the words do not matter: "61e uni" finds "UNI-T UT61E",
// "uni 89" does not. Empty text gives no words, so every row shows again.
void SigrokDialog::filtern(const QString &text)
{
    // The search words all appear in the long name or the driver name.
    const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QListWidgetItem *erster = nullptr;
    for (int i = 0; i < m_liste->count(); ++i) {
        QListWidgetItem *e = m_liste->item(i);
        const measurement::SigrokTreiber &t = m_treiber[e->data(Qt::UserRole).toInt()];
        bool passt = true;
        for (const QString &w : woerter)
            passt = passt && (t.langname.contains(w, Qt::CaseInsensitive) || t.name.contains(w, Qt::CaseInsensitive));
        e->setHidden(!passt);
        if (passt && !erster)
            erster = e;
    }
    // A selection that is still visible stays, which keeps the connection field untouched while
    // typing. Otherwise the first match is selected, or nothing when there is none.
    if (!m_liste->currentItem() || m_liste->currentItem()->isHidden())
        m_liste->setCurrentItem(erster);
    // Set last, because changing the selection runs treiberGewechselt(), which clears this label.
    m_ergebnis->setText(erster ? QString() : QStringLiteral("Kein Messgerät passt zu „%1“.").arg(text.trimmed()));
}

void SigrokDialog::treiberGewechselt()
{
    const auto t = gewaehlterTreiber();
    // A driver that finds its device itself is asked without a port.
    if (t && !t->seriell)
        m_verbindung->setCurrentText(measurement::sigrokUsb());
    m_ergebnis->clear();
}

// An empty result means the user has already been warned, so callers just return. For a driver
// without a serial port, an empty field becomes the USB entry and any other text passes unchecked.
std::optional<QString> SigrokDialog::verbindungPruefen(const measurement::SigrokTreiber &t)
{
    const QString v = m_verbindung->currentText().trimmed();
    if (!t.seriell)
        return v.isEmpty() ? measurement::sigrokUsb() : v;
    if (v.isEmpty() || v == measurement::sigrokUsb()) {
        dialoge::warnung(this, kTitel,
                         QStringLiteral("<b>„%1“ braucht eine serielle Schnittstelle.</b><br>"
                                        "Bitte die Schnittstelle des Messgeräts auswählen.")
                             .arg(t.langname.toHtmlEscaped()));
        return std::nullopt;
    }
    // The port is looked up as a file system path: "/dev/ttyUSB0" passes only while that device
    // node exists. The port is not opened here.
    if (!QFileInfo::exists(v)) {
        dialoge::warnung(this, kTitel,
                         QStringLiteral("<b>Die Schnittstelle „%1“ gibt es nicht.</b><br>"
                                        "Ist das Kabel eingesteckt?")
                             .arg(v.toHtmlEscaped()));
        return std::nullopt;
    }
    return v;
}

void SigrokDialog::suchen()
{
    const auto t = gewaehlterTreiber();
    if (m_sucht)
        return;
    if (!t) {
        dialoge::warnung(this, kTitel, QStringLiteral("<b>Bitte zuerst ein Messgerät in der Liste auswählen.</b>"));
        return;
    }
    const auto v = verbindungPruefen(*t);
    if (!v)
        return;
    // Set only after all checks have passed: gefunden() alone resets it, so an early return after
    // this point would block further searches.
    m_sucht = true;
    m_suchen->setEnabled(false);
    m_ergebnis->setText(QStringLiteral("Suche nach „%1“ …").arg(t->langname));
    // The driver may wait for its meter a while: the window goes on.
    auto fund = std::make_shared<measurement::SigrokFund>();
    const QString treiber = t->name;
    // The thread works on copies and the shared result, never on the dialog, which may be gone
    // before the driver answers.
    QThread *faden = QThread::create([fund, treiber, v] { *fund = measurement::sigrokSuchen(treiber, *v); });
    QPointer<SigrokDialog> dialog(this);
    // The thread object is the context, so this runs in the thread that created it, and still runs
    // after the dialog is deleted. With the dialog as context, the connection would vanish with it
    // and the thread object would never be freed.
    connect(faden, &QThread::finished, faden, [faden, fund, dialog] {
        faden->deleteLater();
        if (dialog)
            dialog->gefunden(*fund);
    });
    faden->start();
}

void SigrokDialog::gefunden(const measurement::SigrokFund &fund)
{
    m_sucht = false;
    m_suchen->setEnabled(true);
    if (fund.geraete.isEmpty()) {
        m_ergebnis->setText(QStringLiteral("Nichts gefunden."));
        // Escaping comes before the line breaks are inserted, otherwise the inserted tags would be
        // escaped too and appear as text.
        dialoge::warnung(this, kTitel, QStringLiteral("<b>") + fund.fehler.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                                           + QStringLiteral("</b>"));
        return;
    }
    m_ergebnis->setText(QStringLiteral("Gefunden: ") + fund.geraete.join(QStringLiteral(", ")));
}

// No search is needed before accepting; the driver and connection only have to pass the same
// checks.
void SigrokDialog::uebernehmen()
{
    const auto t = gewaehlterTreiber();
    if (!t) {
        dialoge::warnung(this, kTitel, QStringLiteral("<b>Bitte ein Messgerät in der Liste auswählen.</b>"));
        return;
    }
    const auto v = verbindungPruefen(*t);
    if (!v)
        return;
    // The driver name is what the constructor compares to reselect the row next time.
    emit gewaehlt(measurement::SigrokWahl{t->name, t->langname, *v});
    close();
}
