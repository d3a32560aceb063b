// Fitting the simulation to a loaded or recorded titration curve in the main
// window: the curve choice, the dialog with the fixed quantities, the fitted
// curve as a further curve and the result box.
#include "app/mywidget.h"
#include "editing/mywidget_editing.h"

#include "chemistry/anpassung.h"
#include "ui/dateirahmen.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "numbers/zahllesen.h"
#include "numbers/zahltext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include "ui/wertliste.h"
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

const QString anpassungTitel = QStringLiteral("Simulation anpassen");

// QString::number() writes six significant digits, so a preset of 0.123456789 appears as 0,123457.
// Since anpassungRechnen() reads the text back, the shown value is the one that counts.
QLineEdit *zeile(MyFrame *f, const QString &label, double wert, int y)
{
    auto *l = dateirahmen::text(f, label, QRect(10, y, 220, 26));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The shortest text of the preset, with the window's decimal comma ("0,1").
    auto *e = new QLineEdit(QString::number(wert).replace(QLatin1Char('.'), QLatin1Char(',')), f);
    e->setGeometry(235, y, 90, 26);
    return e;
}

// The fitted curve in steps of 0.1 X units (coarser for long curves).
void modellKurve(const chemistry::AnpassungsEingabe &e, const chemistry::Anpassung &a, double xMax,
                 QVector<double> &x, QVector<double> &y)
{
    // The step grows tenfold until at most 1000 steps remain: 25 ml keeps 0.1 with 250 steps, 250
    // ml would need 2500 and gets a step of 1.
    double schritt = 0.1;
    while (xMax / schritt > 1000)
        schritt *= 10;
    // Rounding up lets the curve reach the last measured point: 25.03 gives 251 steps and ends at
    // 25.1. The small deduction keeps a quotient such as 250.0000000001 from costing an extra
    // step.
    const int n = int(std::ceil(xMax / schritt - 1e-9));
    for (int i = 0; i <= n; ++i) {
        // Removes the binary residue of the product, so that 3 × 0.1 is stored as 0.3. The pH is
        // then calculated at exactly this stored value.
        x << std::round(i * schritt * 1e9) / 1e9;
        y << std::round(chemistry::modellPh(a.pK1, a.pK2, a.c, e.cTitrator, e.vTitrandMl, x.last()) * 1000) / 1000;
    }
}

QString fest(double wert, int dezimalen)
{
    return QString::number(wert, 'f', dezimalen);
}

// "pKS = 4,760 ± 0,013": as many digits as the error allows; an exact fit
// (error 0) keeps 3 decimals for pKS and 4 for c.
QString ergebnisText(const chemistry::Anpassung &a)
{
    QString t = QStringLiteral("<b>Angepasste Simulation</b><br>pKS = ") + numbers::mitFehlerText(a.pK1, a.pK1Fehler, 3);
    // A pK2 of 0 stands for a fit with one acid step, here and in the curve's info text.
    if (a.pK2 != 0)
        t += QStringLiteral("<br>pKS2 = ") + numbers::mitFehlerText(a.pK2, a.pK2Fehler, 3);
    return t + QStringLiteral("<br>c(Säure) = ") + numbers::mitFehlerText(a.c, a.cFehler, 4)
        + QStringLiteral(" mol/l<br>Streuung der Messwerte um die Kurve: %1 pH").arg(numbers::kommaZahl(a.streuung, 3));
}

} // namespace

// Returns true when there is no room for another curve; the user has then been told and the caller
// has to stop. With three curves the fitted one may still become the fourth.
bool MyWidget::vierKurvenMelden()
{
    if (kurvenAnzahl < 4)
        return false;
    dialoge::information(this, QStringLiteral("maximal 4 Messkurven"),
                         QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!"));
    return true;
}

// Checks that a fit is possible, lets the user choose the curve and opens the dialog with the two
// fixed quantities. The calculation itself follows in anpassungRechnen().
void MyWidget::simulation_anpassen()
{
    if (!werteVorhanden() || messungLaeuft)
        return;
    if (vierKurvenMelden())
        return;
    if (!bereicheAktuell)
        bereicheNeuBilden();
    if (!auswertungsKurveWaehlen(anpassungTitel))
        return;
    // anpassungRechnen() finds its fields through anpassungsDialog, so an older dialog must not
    // stay open beside the new one.
    if (anpassungsDialog)
        anpassungsDialog->close();
    MyFrame *f = dateirahmen::neuerRahmen(this, anpassungTitel, 350, 230, false);
    dateirahmen::text(f, QStringLiteral("<b>Titration einer Säure mit Natronlauge:</b>"), QRect(20, 10, 310, 24));
    f->eingabe1 = zeile(f, QStringLiteral("c(NaOHaq)  [mol/l]: "), cTitrator, 45);
    f->eingabe2 = zeile(f, QStringLiteral("V(Säure)  [ml]: "), vTitrand, 80);
    f->auswahl1 = new QCheckBox(QStringLiteral("zweite Säurestufe (pKS2) anpassen"), f);
    f->auswahl1->setGeometry(60, 120, 270, 26);
    connect(dateirahmen::knopf(f, QStringLiteral("abbrechen"), QRect(20, 180, 110, 28)), &QPushButton::clicked,
            f, &QWidget::close);
    QPushButton *ok = dateirahmen::knopf(f, QStringLiteral("anpassen"), QRect(220, 180, 110, 28));
    ok->setDefault(true);
    // The button does not close the dialog: after an invalid entry or a failed fit it stays open
    // for another try, and anpassungRechnen() closes it on success.
    connect(ok, &QPushButton::clicked, this, &MyWidget::anpassungRechnen);
    anpassungsDialog = f;
    f->show();
}

void MyWidget::anpassungRechnen()
{
    MyFrame *f = anpassungsDialog;
    // The curves may have changed while the dialog was open.
    if (!f || messungLaeuft || vierKurvenMelden())
        return;
    chemistry::AnpassungsEingabe e;
    e.cTitrator = std::abs(numbers::zahlOderNull(f->eingabe1->text()));
    e.vTitrandMl = std::abs(numbers::zahlOderNull(f->eingabe2->text()));
    e.zweiteStufe = f->auswahl1->isChecked();
    // Written as a negated comparison so that a NaN is refused as well. A minus sign is already
    // gone through abs(): -0.1 counts as 0.1.
    if (!(e.cTitrator > 0) || !(e.vTitrandMl > 0)) {
        dialoge::warnung(f, anpassungTitel, QStringLiteral("c(NaOHaq) und V(Säure) müssen größer als 0 sein.\n"
                                                           "Eingabe wiederholen!"));
        return;
    }
    auswertungsKurveWerte(e.xMl, e.ph);
    const chemistry::Anpassung a = chemistry::simulationAnpassen(chemistry::startwerte(e));
    if (!a.konvergiert) {
        meldung(anpassungTitel, QStringLiteral("Die Anpassung konvergiert nicht; es wurde keine Kurve erstellt.\n") + a.fehler);
        return;
    }
    f->close();
    // The entries become the window's own quantities, and so the next presets, only after a fit
    // that converged; the returns above leave everything unchanged.
    cTitrator = e.cTitrator;
    vTitrand = e.vTitrandMl;
    anpassungsKurveAnhaengen(e, a);
    bericht::ergebnisMerken(berichtErgebnisse, bericht::anpassungsErgebnis(auswertungsKurve, a, e.cTitrator, e.vTitrandMl));
    dialoge::information(this, anpassungTitel, ergebnisText(a));
}

void MyWidget::anpassungsKurveAnhaengen(const chemistry::AnpassungsEingabe &e, const chemistry::Anpassung &a)
{
    // The object has to keep its name: it lives to the end of the method, so that all changes
    // below fall within its lifetime.
    bearbeitung::Schrittklammer klammer(this, QStringLiteral("angepasste Kurve"));
    QVector<double> x, y;
    // The largest x is searched for, as the values need not be in ascending order. The list must
    // not be empty, because the iterator is dereferenced.
    modellKurve(e, a, *std::max_element(e.xMl.begin(), e.xMl.end()), x, y);
    // With pKS 4.76, c 0.1 and the first curve the text is "angepasste Simulation: pKS = 4.76, c =
    // 0.1000 mol/l (Kurve 1)"; the curve index counts from 0, hence the + 1.
    messInfos = QStringLiteral("angepasste Simulation: pKS = %1").arg(fest(a.pK1, 2))
        + (a.pK2 != 0 ? QStringLiteral(", pKS2 = %1").arg(fest(a.pK2, 2)) : QString())
        + QStringLiteral(", c = %1 mol/l (Kurve %2)").arg(fest(a.c, 4)).arg(auswertungsKurve + 1);
    // The fitted curve takes the X unit of the curve it was fitted to, or "ml" if none is recorded
    // for it.
    kurveHinzufuegen(x, y, xEinheiten.value(auswertungsKurve, QStringLiteral("ml")), QStringLiteral("pH"), messInfos);
    statusBar()->showMessage(messInfos);
}
