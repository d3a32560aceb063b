// The slope method in the main window: its start, the continuation after the
// curve choice of a two-channel measurement, the result rows and the
// magnified slope curve.
#include "app/mywidget.h"

#include "evaluation/ergebniszeile.h"
#include "evaluation/steigung.h"
#include "data/kurvenspeicher.h"
#include "plot/mypunkt.h"
#include "plot/punktlayer.h"
#include "ui/dialoge.h"
#include "ui/wertliste.h"
#include "numbers/zahltext.h"

#include <QPainter>
#include <QRadioButton>

void MyWidget::aep_steigung()
{
    // A slope result already on display blocks a second run; auswertungBeimNeuzeichnen() or
    // auswertungZuruecksetzen() lifts this.
    if (kurvenAnzahl > 2 || listWidget->count() == 0 || steigungAnzeige)
        return;
    if (rechteYAchse)
        bereicheAktuell = false;
    kurve1Gewaehlt = false;
    kurve2Gewaehlt = false;
    punktstilErzwingen = false;
    auswertungsErgebnisZeigen(QString());     // a new evaluation replaces the last result
    // The redraw has to come before the evaluation: it replaces the markers and resets
    // steigungAnzeige, so a redraw afterwards would wipe the new result. The range flag is lowered
    // first so that the redraw already sees it.
    if (rB_LinienKurve->isChecked() || rB_PunkteLinienKurve->isChecked()) {
        bereicheAktuell = false;
        rB_PunkteKurve->setChecked(true);       // redraws
    }
    if (kurvenAnzahl == 2 && kurvenInfos.value(0).contains(QStringLiteral("2-Kanalmessung"))) {
        // The curve choice "Kurve wählen" continues in MyFrame::ok_aep_kurve().
        kurve_verbergen(QStringLiteral("auswahl"));
        // Nothing is evaluated yet; aepKurveGewaehlt() starts the run for the chosen channel.
        return;
    }
    if (kurvenAnzahl == 2) {
        dialoge::information(this, QStringLiteral("ÄP-Bestimmung: Steigungsmethode"),
                             QStringLiteral("<b>") + QStringLiteral("Es liegen %1 Messkurven vor. ").arg(kurvenAnzahl)
                                 + QStringLiteral("Die ÄP-Bestimmung nach der Steigungsmethode ist nur bei\neiner\n"
                                                  "<u>2-</u><u>Kanalmessung</u> oder einer(!) Messkurve möglich!")
                                 + QStringLiteral("</b>"));
        return;
    }
    // Both cases with two curves have returned above, so the single-curve case never sees a second
    // curve.
    steigungenAuswerten(evaluation::SteigungsFall::Einzelkurve);
}

// 1 and 2 stand for the channels; 0 means no curve was chosen and only brings the main window to
// the front.
void MyWidget::aepKurveGewaehlt(int kurve)
{
    kurve1Gewaehlt = kurve == 1;
    kurve2Gewaehlt = kurve == 2;
    if (kurve == 0) {
        activateWindow();
        return;
    }
    if (steigungAnzeige || kurvenAnzahl != 2)
        return;     // the curves changed while the choice was open
    steigungenAuswerten(kurve == 1 ? evaluation::SteigungsFall::Kanal1 : evaluation::SteigungsFall::Kanal2);
}

void MyWidget::steigungenAuswerten(evaluation::SteigungsFall fall)
{
    const evaluation::SteigungsLauf lauf = evaluation::steigungenBerechnen(xWerte, yWerte, kurvenBereiche, fall);
    steigungen = lauf.steigungen;
    // Without a result the new slopes are stored, but steigungAnzeige stays false, so
    // steigungskurveZeichnen() draws nothing and the method can be started again.
    if (!lauf.aepIndex) {
        meldung(QStringLiteral("ÄP-Bestimmung: Steigungsmethode"),
                fall == evaluation::SteigungsFall::Einzelkurve
                    ? QStringLiteral("Es lässt sich kein Äquivalenzpunkt bestimmen: "
                                     "die Messwerte ändern sich ab dem 5. Messwert nicht.")
                    : QStringLiteral("Es lässt sich kein Äquivalenzpunkt bestimmen: "
                                     "die Messwerte der Kurve ändern sich nicht."));
        return;
    }
    // The index counts through the values of all curves, so it fits xWerte and yWerte directly,
    // also for the second channel. The curve is looked up from it for the units.
    aepIndex = *lauf.aepIndex;
    const int kurve = qMax(0, data::kurveVonIndex(kurvenBereiche, aepIndex));
    auswertungsErgebnisZeigen(evaluation::ergebnisZeile(QStringLiteral("ÄP (Steigung)"),
                                                        QPointF(xWerte[aepIndex], yWerte[aepIndex]),
                                                        xEinheiten.value(kurve), yEinheiten.value(kurve)));
    bericht::ergebnisMerken(berichtErgebnisse,
                            bericht::aepErgebnis(QStringLiteral("Steigungsmethode"), kurve,
                                                 QPointF(xWerte[aepIndex], yWerte[aepIndex]),
                                                 xEinheiten.value(kurve), yEinheiten.value(kurve)));
    listWidget->addItems({QStringLiteral("----------------------"), QStringLiteral("ÄP (Steigung):"),
                          QStringLiteral(" X:  ") + numbers::zahlText(xWerte[aepIndex], 2),
                          QStringLiteral(" Y:  ") + numbers::zahlText(yWerte[aepIndex], 2)});
    // Built from the slopes stored above, the case and the hidden curves; steigungskurveZeichnen()
    // reuses it in each paint without evaluating again.
    steigungsBild = evaluation::steigungsBild(steigungen, fall, kurvenBereiche, auswahlPKS,
                                              kurveVerborgen[0], kurveVerborgen[1]);
    steigungMin = steigungsBild.steigungMin;
    // Marker numbers start at 1: index 7 belongs to marker 8. Only this one marker is redrawn,
    // since a full redraw would end the display.
    if (MyPunkt *p = punkte->punktFuerWert(aepIndex + 1)) {
        p->aequivalenzPunkt = true;
        punkte->punktNeuZeichnen(*p);
    }
    // Set only now that slopes and picture are complete, because it releases the drawing in
    // steigungskurveZeichnen().
    steigungAnzeige = true;
    update();
}

void MyWidget::steigungskurveZeichnen(QPainter &p)
{
    if (!steigungAnzeige)
        return;
    // The slope lines take their horizontal positions from pixelX, so the cache must be filled
    // before they are built.
    pixelCacheFuellen();
    p.save();
    p.setPen(QColor(Qt::magenta));
    // Clipping keeps the magnified curve inside the plot area, and restore() lifts it for whatever
    // is painted next.
    p.setClipRect(QRect(plot::ursprungX, plot::ursprungY, int(plot::flaecheBreite), int(plot::flaecheHoehe)));
    p.drawLines(evaluation::steigungsLinien(steigungen, xWerte, pixelX, steigungsBild));
    p.restore();
}
