// The preview of a table the recogniser found but did not load in one step:
// every run with its headings whole, the proposed first X and Y cell marked,
// and a button that takes the proposal; cells clicked by hand work as in the
// preview of words.
#include "app/mywidget.h"

#include "data/csvdatei.h"
#include "data/tabellenvorschau.h"
#include "data/vorschau.h"
#include "ui/dateirahmen.h"
#include "ui/myframe.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Width of a column: its widest cell among the headings and the first rows,
// so that a heading shows whole, within bounds that keep the frame on screen.
int spaltenBreite(const data::TabellenVorschau &v, int spalte, const QFontMetrics &normal,
                  const QFontMetrics &fett)
{
    int breite = 60;
    for (int z : v.kopfZeilen)
        breite = qMax(breite, fett.horizontalAdvance(v.zeilen.at(z).value(spalte)) + 20);
    for (int z = 0; z < qMin(int(v.zeilen.size()), 200); ++z)
        breite = qMax(breite, normal.horizontalAdvance(v.zeilen.at(z).value(spalte)) + 16);
    return qMin(breite, 360);
}

// Width of the whole table: row numbers, every column, the scroll bar.
int tabellenBreite(const QTableWidget *tabelle)
{
    int breite = tabelle->verticalHeader()->sizeHint().width() + 24;
    for (int c = 0; c < tabelle->columnCount(); ++c)
        breite += tabelle->columnWidth(c);
    return breite;
}

} // namespace

void MyWidget::tabellenVorschauZeigen(const data::TabellenVorschau &v)
{
    auto *tabelle = new QTableWidget(v.zeilen.size(), v.spalten);
    QFont fettSchrift = tabelle->font();
    fettSchrift.setBold(true);
    const QFontMetrics normal(tabelle->font()), fett(fettSchrift);
    for (int c = 0; c < v.spalten; ++c)
        tabelle->setColumnWidth(c, spaltenBreite(v, c, normal, fett));
    const int tabelleBreit = qBound(250, tabellenBreite(tabelle), 1000);
    const int breite = tabelleBreit + 80;

    MyFrame *rahmen = dateirahmen::neuerRahmen(this, QStringLiteral("Dateivorschau"), breite, 415, true);
    tabelle->setParent(rahmen);
    dateirahmen::text(rahmen, QStringLiteral("Den <b>1. X-Wert</b> und den <b>1. Y-Wert</b> durch <b>Klick</b>"),
                      QRect(15, 2, 420, 25), 10);
    dateirahmen::text(rahmen, QStringLiteral("<b>in</b> die jeweils entsprechende <b>Zelle auswählen</b>:"),
                      QRect(15, 22, 420, 25), 10);
    tabelle->setGeometry(40, 68, tabelleBreit, 330);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setUpdatesEnabled(false);
    // Headings stand out; values are shown with the decimal comma. The
    // heading rows come in ascending order.
    int naechsterKopf = 0;
    for (int z = 0; z < v.zeilen.size(); ++z) {
        const bool kopf = naechsterKopf < v.kopfZeilen.size() && v.kopfZeilen.at(naechsterKopf) == z;
        naechsterKopf += kopf;
        for (int c = 0; c < v.spalten; ++c) {
            const QString zelle = v.zeilen.at(z).value(c);
            auto *item = new QTableWidgetItem(kopf ? zelle : data::csvAnzeige(zelle));
            if (kopf) {
                item->setFont(fettSchrift);
                item->setBackground(QColor(230, 230, 230));
                item->setToolTip(zelle);
            }
            tabelle->setItem(z, c, item);
        }
    }
    tabelle->setUpdatesEnabled(true);
    connect(tabelle, &QTableWidget::cellClicked, this, &MyWidget::tabelle_dateivorschau_clicked);
    vorschauRahmen = rahmen;
    vorschauTabelle = tabelle;
    if (v.vorschlag)
        markierterVorschlag = std::make_shared<data::VorschlagsZellen>(*v.vorschlag);
    vorschlagsLeiste(v.warnungen, 68 + 330);
    rahmen->show();
}

void MyWidget::vorschlagMarkieren(const data::VorschlagsZellen &z, const QStringList &warnungen)
{
    if (!vorschauTabelle || !vorschauRahmen)
        return;
    QTableWidget *tabelle = vorschauTabelle;
    markierterVorschlag = std::make_shared<data::VorschlagsZellen>(z);
    // The columns of the proposal carry their whole headings, which the
    // preview of words splits over its cells.
    const QFontMetrics fm(tabelle->horizontalHeader()->font());
    const auto beschrifte = [&](int spalte, const QString &kopf) {
        tabelle->setHorizontalHeaderItem(spalte, new QTableWidgetItem(kopf));
        tabelle->horizontalHeaderItem(spalte)->setToolTip(kopf);
        tabelle->setColumnWidth(spalte,
                                qBound(tabelle->columnWidth(spalte), fm.horizontalAdvance(kopf) + 24, 360));
    };
    if (z.x.spalte == z.y.spalte) {
        beschrifte(z.x.spalte, z.xKopf + QStringLiteral(" / ") + z.yKopf);
    } else {
        beschrifte(z.x.spalte, z.xKopf);
        beschrifte(z.y.spalte, z.yKopf);
    }
    tabelle->resize(qBound(tabelle->width(), tabellenBreite(tabelle), 1000), tabelle->height());
    vorschauRahmen->setFixedWidth(qMax(vorschauRahmen->width(), tabelle->x() + tabelle->width() + 40));
    vorschlagsLeiste(warnungen, tabelle->geometry().bottom() + 1);
}

void MyWidget::vorschlagsLeiste(const QStringList &warnungen, int tabellenUnten)
{
    MyFrame *rahmen = vorschauRahmen;
    if (!rahmen || !vorschauTabelle)
        return;
    const bool mitVorschlag = markierterVorschlag != nullptr;
    const QString text = mitVorschlag ? markierterVorschlag->text : QString();
    // Wide enough for the proposal's line.
    const QFont zehn = [&] {
        QFont f = rahmen->font();
        f.setPointSize(10);
        return f;
    }();
    const int textBreite = QFontMetrics(zehn).horizontalAdvance(text + QStringLiteral(" (markiert)")) + 30;
    const int breite = qMin(qMax(rahmen->width(), textBreite), 1200);
    int unten = tabellenUnten + 6;
    QLabel *hinweis = nullptr;
    if (!warnungen.isEmpty()) {
        hinweis = new QLabel(QStringLiteral("<font color=darkRed>")
                                 + warnungen.join(QStringLiteral("<br>")).toHtmlEscaped() + QStringLiteral("</font>"),
                             rahmen);
        hinweis->setObjectName(QStringLiteral("warnungen"));
        hinweis->setWordWrap(true);
        hinweis->setFont(zehn);
        hinweis->setGeometry(15, unten, breite - 30, 36);
        unten += 40;
    }
    const int hoehe = mitVorschlag ? unten + 28 + 10 : unten;
    rahmen->setFixedSize(breite, qMax(rahmen->height(), hoehe));
    if (hinweis)
        hinweis->show();
    if (!mitVorschlag)
        return;
    QLabel *zeile = dateirahmen::text(
        rahmen, text.toHtmlEscaped() + QStringLiteral(" <font color=darkGreen>(markiert)</font>"),
        QRect(15, 44, breite - 30, 20), 10);
    zeile->setObjectName(QStringLiteral("vorschlag"));
    zeile->show();
    QPushButton *laden
        = dateirahmen::knopf(rahmen, QStringLiteral("Vorschlag laden"), QRect(breite - 165, unten, 140, 28));
    laden->setDefault(true);
    laden->show();
    connect(laden, &QPushButton::clicked, this, &MyWidget::vorschlagLaden);
    // The proposed cells are selected and in view.
    QTableWidget *tabelle = vorschauTabelle;
    tabelle->clearSelection();
    for (const data::Zelle &z : {markierterVorschlag->x, markierterVorschlag->y})
        if (QTableWidgetItem *item = tabelle->item(z.zeile, z.spalte))
            item->setSelected(true);
    tabelle->scrollToItem(tabelle->item(markierterVorschlag->x.zeile, markierterVorschlag->x.spalte),
                          QAbstractItemView::PositionAtCenter);
}

void MyWidget::vorschlagLaden()
{
    if (!markierterVorschlag || !vorschauTabelle)
        return;
    // Loading closes the preview and with it the proposal.
    const std::shared_ptr<const data::VorschlagsZellen> z = markierterVorschlag;
    vorschauKurveLaden(z->x, z->y, z.get());
}
