// Confirm slots of the chemistry dialogs: they read the frame's widgets and
// hand the values to the main window.
#include "ui/myframe.h"

#include "app/mywidget.h"

#include <QAbstractButton>
#include <QLineEdit>

void MyFrame::ok_ph_calc()
{
    if (!mainwin)
        return;
    if (auswahl1 && auswahl1->isChecked())
        mainwin->pH_saueralkalisch();
    else if (auswahl2 && auswahl2->isChecked())
        mainwin->pH_puffer();
    else if (auswahl3 && auswahl3->isChecked())
        mainwin->GehaltsBerechnung();
    else if (auswahl4 && auswahl4->isChecked())
        mainwin->molareMasse();
}

void MyFrame::HA_or_B()
{
    if (!mainwin)
        return;
    const bool saeure = auswahl1 && auswahl1->isChecked();
    close();
    mainwin->eigeneEingabeDialog(saeure, false);
}

void MyFrame::ha_b_Eingabe()
{
    // hinweis "simulation": the simulation's own input with three pK fields.
    if (!mainwin)
        return;
    const QString name = eingabe1 ? eingabe1->text() : QString();
    QStringList pks;
    for (QLineEdit *e : {eingabe2, eingabe3, eingabe4})
        if (e)
            pks << e->text();
    MyWidget *w = mainwin;
    const bool saeure = saeureWahl, simulation = hinweis == QLatin1String("simulation");
    close();
    w->eigeneEingabeUebernehmen(saeure, simulation, name, pks);
}

void MyFrame::myPuffer_eingabe()
{
    if (!mainwin)
        return;
    QStringList felder;
    for (QLineEdit *e : {eingabe1, eingabe2, eingabe3, eingabe4})
        felder << (e ? e->text() : QString());
    MyWidget *w = mainwin;
    close();
    w->eigenerPuffer(felder);
}
