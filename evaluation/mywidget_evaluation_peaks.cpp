// Automatic peak search in the main window: the search on curve 1, the
// proposed limits drawn as vertical lines over red markers, the dialog that
// lists the peaks to keep, drop or change, and its confirm, which hands the
// limits to the peak-area evaluation as if they had been clicked.
#include "app/mywidget.h"

#include "data/kurvenspeicher.h"
#include "evaluation/flaechen.h"
#include "evaluation/peaksuche.h"
#include "numbers/zahltext.h"
#include "plot/mypunkt.h"
#include "plot/punktlayer.h"
#include "plot/scalemap.h"
#include "ui/myframe.h"
#include "ui/wertliste.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

const QString titel = QStringLiteral("Peaks automatisch finden");

QSpinBox *grenzFeld(MyFrame *f, int wertNr, int erste, int letzte)
{
    auto *s = new QSpinBox(f);
    s->setRange(erste, letzte);
    s->setValue(wertNr);
    QObject::connect(s, QOverload<int>::of(&QSpinBox::valueChanged), f, &MyFrame::peak_grenze_geaendert);
    return s;
}

// One row per peak: check box, the value numbers of both limits, the apex.
// The most prominent peaks the evaluation can take are checked.
QWidget *peakTabelle(MyFrame *f, const evaluation::PeakSuchErgebnis &r, int von, int bis)
{
    QVector<double> prominenzen;
    for (const evaluation::Peak &p : r.peaks)
        prominenzen << p.prominenz;
    std::sort(prominenzen.begin(), prominenzen.end(), std::greater<double>());
    const double kleinsteGewaehlte = prominenzen.value(evaluation::hoechstePeakAnzahl - 1, prominenzen.last());
    auto *tabelle = new QWidget;
    auto *g = new QGridLayout(tabelle);
    const QStringList koepfe{QStringLiteral("Peak"), QStringLiteral("von Messwert"), QStringLiteral("bis Messwert"),
                             QStringLiteral("Scheitel bei X =")};
    for (int s = 0; s < koepfe.size(); ++s)
        g->addWidget(new QLabel(QStringLiteral("<b>") + koepfe[s] + QStringLiteral("</b>")), 0, s);
    int gewaehlt = 0;
    for (int k = 0; k < r.peaks.size(); ++k) {
        const evaluation::Peak &p = r.peaks[k];
        auto *wahl = new QCheckBox(QStringLiteral("Peak %1").arg(k + 1), f);
        wahl->setChecked(p.prominenz >= kleinsteGewaehlte && gewaehlt < evaluation::hoechstePeakAnzahl);
        gewaehlt += wahl->isChecked();
        QObject::connect(wahl, &QCheckBox::toggled, f, &MyFrame::peak_grenze_geaendert);
        f->peakWahl << wahl;
        f->peakVon << grenzFeld(f, von + p.links + 1, von + 1, bis);
        f->peakBis << grenzFeld(f, von + p.rechts + 1, von + 1, bis);
        g->addWidget(wahl, k + 1, 0);
        g->addWidget(f->peakVon.last(), k + 1, 1);
        g->addWidget(f->peakBis.last(), k + 1, 2);
        g->addWidget(new QLabel(numbers::zahlText(p.scheitelX, 2)), k + 1, 3);
    }
    return tabelle;
}

QLayout *mindestHoeheZeile(MyFrame *f, double mindestProzent)
{
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Mindesthöhe (in % des höchsten Peaks):"), f));
    f->mindestHoehe = new QDoubleSpinBox(f);
    f->mindestHoehe->setRange(0, 100);
    f->mindestHoehe->setDecimals(1);
    f->mindestHoehe->setSuffix(QStringLiteral(" %"));
    f->mindestHoehe->setValue(mindestProzent);
    zeile->addWidget(f->mindestHoehe);
    auto *neu = new QPushButton(QStringLiteral("neu suchen"), f);
    QObject::connect(neu, &QPushButton::clicked, f, &MyFrame::peaks_neu_suchen);
    zeile->addWidget(neu);
    return zeile;
}

QLayout *knoepfe(MyFrame *f)
{
    auto *zeile = new QHBoxLayout;
    auto *ab = new QPushButton(QStringLiteral("abbrechen"), f);
    auto *ok = new QPushButton(QStringLiteral("Flächen berechnen"), f);
    ok->setDefault(true);
    QObject::connect(ab, &QPushButton::clicked, f, &QWidget::close);
    QObject::connect(ok, &QPushButton::clicked, f, &MyFrame::ok_peaks);
    zeile->addStretch();
    zeile->addWidget(ab);
    zeile->addWidget(ok);
    return zeile;
}

// The dialog over the found peaks of the values von to bis − 1.
MyFrame *peakFenster(MyWidget *w, const evaluation::PeakSuchErgebnis &r, int von, int bis, double mindestProzent)
{
    auto *f = new MyFrame(QString(), w);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(titel);
    auto *spalte = new QVBoxLayout(f);
    auto *text = new QLabel(QStringLiteral("<b>%1 Peaks gefunden.</b> Die Grenzen sind Nummern von Messwerten; "
                                           "nur die angekreuzten Peaks (höchstens %2) gehen in die "
                                           "Flächenberechnung ein.")
                                .arg(r.peaks.size())
                                .arg(evaluation::hoechstePeakAnzahl),
                            f);
    text->setWordWrap(true);
    spalte->addWidget(text);
    auto *rollen = new QScrollArea(f);
    rollen->setWidgetResizable(true);
    rollen->setWidget(peakTabelle(f, r, von, bis));
    rollen->setMinimumHeight(qMin(40 + 32 * int(r.peaks.size()), 260));
    spalte->addWidget(rollen);
    spalte->addLayout(mindestHoeheZeile(f, mindestProzent));
    spalte->addLayout(knoepfe(f));
    f->resize(460, f->sizeHint().height());
    // Beside the plot: the proposed limits must stay in view while the user
    // drops peaks and moves limits.
    f->move(w->nebenDemPlot(f->size()));
    return f;
}

} // namespace

void MyWidget::peaks_automatisch()
{
    if (!werteAngezeigt || listWidget->count() == 0) {
        keineWerteWarnung();
        return;
    }
    // Markers to show the limits on, and lines for the hatching afterwards.
    if (rB_LinienKurve->isChecked() || rB_PunkteKurve->isChecked())
        rB_PunkteLinienKurve->setChecked(true);
    gcNeuBeginnen();
    peaksSuchen(peakMindestProzent);
}

void MyWidget::peaksSuchen(double mindestProzent)
{
    const std::pair<int, int> spanne = data::kurvenSpanne(kurvenBereiche, 0);
    const int von = spanne.first, anzahl = spanne.second - spanne.first;
    const evaluation::PeakSuchErgebnis r =
        evaluation::peaksSuchen(xWerte.mid(von, anzahl), yWerte.mid(von, anzahl), mindestProzent);
    if (!r.fehler.isEmpty()) {
        meldung(titel, r.fehler);
        return;
    }
    peakMindestProzent = mindestProzent;
    if (peakDialog)
        peakDialog->close();    // deletes itself; no longer the newest, it leaves the proposal
    // Only a number is kept: the going dialog itself is already half destroyed.
    const int nummer = ++peakDialogNummer;
    peakDialog = peakFenster(this, r, von, spanne.second, mindestProzent);
    connect(peakDialog, &QObject::destroyed, this, [this, nummer] {
        if (nummer == peakDialogNummer)
            peakVorschlagZeigen({});
    });
    peakDialog->show();
    peakVorschlagZeigen(peakDialog->peakAuswahl());
}

void MyWidget::peakVorschlagZeigen(const QVector<int> &neu)
{
    peakVorschlag = neu;
    punkte->alleSetzen(&MyPunkt::hervorgehoben, false);
    for (int g : neu)
        if (MyPunkt *p = punkte->punktFuerWert(g + 1)) {
            p->hervorgehoben = true;
            punkte->punktNeuZeichnen(*p);
        }
    update();
}

void MyWidget::peakGrenzenAuswerten(const QVector<int> &neu)
{
    ++peakDialogNummer;     // the confirmed dialog's going must not clear the result's marks
    peakVorschlag.clear();
    const bool gueltig = std::all_of(neu.begin(), neu.end(), [this](int g) { return g >= 0 && g < xWerte.size(); });
    if (!gueltig) {
        meldung(titel, QStringLiteral("Die Messwerte haben sich geändert – bitte die Peaks neu suchen."));
        update();
        return;
    }
    gcNeuBeginnen(neu);
}

void MyWidget::peakVorschlagZeichnen(QPainter &p)
{
    if (peakVorschlag.isEmpty())
        return;
    pixelCacheFuellen();
    p.save();
    p.setClipRect(QRect(plot::ursprungX, plot::ursprungY, int(plot::flaecheBreite), int(plot::flaecheHoehe)));
    p.setPen(QPen(QColor(Qt::darkCyan), 1, Qt::DashLine));
    p.drawLines(evaluation::grenzLinien(pixelX, peakVorschlag));
    p.restore();
}
