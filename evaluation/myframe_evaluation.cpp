// Confirm slots of the evaluation frames: the number of regression lines or
// peak areas, and the curve chosen for the slope method.
#include "ui/myframe.h"

#include "app/mywidget.h"
#include "evaluation/grenzenwahl.h"
#include "ui/dialoge.h"
#include "numbers/zahllesen.h"

#include <QAbstractButton>
#include <QLineEdit>

void MyFrame::Ok_geklickt()
{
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
    deleteLater();
}

void MyFrame::ok_aep_kurve()
{
    const int kurve = (auswahl1 && auswahl1->isChecked()) ? 1 : (auswahl2 && auswahl2->isChecked()) ? 2 : 0;
    MyWidget *w = mainwin;
    close();
    deleteLater();
    if (w)
        w->aepKurveGewaehlt(kurve);
}
