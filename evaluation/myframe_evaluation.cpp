// Confirm slots of the evaluation frames: the number of regression lines or
// peak areas, the curve chosen for the slope method, and the peaks kept from
// the automatic search.
#include "ui/myframe.h"

#include "app/mywidget.h"
#include "evaluation/grenzenwahl.h"
#include "evaluation/peaksuche.h"
#include "ui/dialoge.h"
#include "numbers/zahllesen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

void MyFrame::Ok_geklickt()
{
    // Without an input field the value is 0, which anzahlAusEingabe() refuses, so that case ends
    // in the same warning as a wrong entry.
    const double wert = eingabe1 ? numbers::zahlOderNull(eingabe1->text()) : 0.0;
    const std::optional<int> anzahl = evaluation::anzahlAusEingabe(wert, gcWahl);
    if (!anzahl) {
        dialoge::warnung(nullptr, QStringLiteral("Falsche Eingabe"), QStringLiteral("Eingabe wiederholen (1-3)"));
        if (eingabe1) {
            eingabe1->clear();
            eingabe1->setFocus();
        }
        return;
    }
    const bool aep = auswahl1 && auswahl1->isChecked();
    const bool gleichungen = auswahl3 && auswahl3->isChecked();
    if (mainwin)
        mainwin->grenzenWahlBeginnen(*anzahl, aep, gleichungen);
    // accept(), not close(): closing counts as the cancel of the picking.
    accept();
    // Deletion waits for the event loop, because this slot is still running on the object.
    deleteLater();
}

void MyFrame::ok_aep_kurve()
{
    // Curve 1 wins if both are checked; 0 means no choice and is still passed on.
    const int kurve = (auswahl1 && auswahl1->isChecked()) ? 1 : (auswahl2 && auswahl2->isChecked()) ? 2 : 0;
    // Copied first, so the call after closing no longer depends on a member of this frame.
    MyWidget *w = mainwin;
    close();
    deleteLater();
    if (w)
        w->aepKurveGewaehlt(kurve);
}

// Returns a flat list of limit pairs, the form gcFlaechen() reads. The boxes count values from 1,
// the indices from 0: a checked peak from 12 to 20 yields 11, 19. The shortest of the three lists
// ends the loop.
QVector<int> MyFrame::peakAuswahl() const
{
    QVector<int> grenzen;
    for (int k = 0; k < peakWahl.size() && k < peakVon.size() && k < peakBis.size(); ++k)
        if (peakWahl[k]->isChecked())
            grenzen << peakVon[k]->value() - 1 << peakBis[k]->value() - 1;
    return grenzen;
}

void MyFrame::ok_peaks()
{
    const QVector<int> grenzen = peakAuswahl();
    // Checked before closing, so after a warning the frame stays open with its entries.
    const QString fehler = evaluation::peakAuswahlPruefen(grenzen);
    if (!fehler.isEmpty()) {
        dialoge::warnung(this, QStringLiteral("Peaks automatisch finden"), fehler);
        return;
    }
    MyWidget *w = mainwin;
    close();
    if (w)
        w->peakGrenzenAuswerten(grenzen);
}

void MyFrame::peaks_neu_suchen()
{
    if (mainwin && mindestHoehe)
        mainwin->peaksSuchen(mindestHoehe->value());
}

void MyFrame::peak_grenze_geaendert()
{
    // Every change sends the whole selection again, without the check made in ok_peaks().
    if (mainwin)
        mainwin->peakVorschlagZeigen(peakAuswahl());
}
