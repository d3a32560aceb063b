// Confirm slots of the measurement dialogs built on the generic frame: the
// meter choice and the burette choice. They read the frame's radio buttons
// and hand over to the main window.
#include "ui/myframe.h"

#include "app/mywidget.h"

#include <QRadioButton>
#include <QVariant>

void MyFrame::ok_myWandler()
{
    QString schluessel;
    for (QRadioButton *r : wandlerAuswahl) {
        if (r->isChecked())
            schluessel = r->property("geraetSchluessel").toString();
    }
    const bool zweiKanal = zweiKanalJa && zweiKanalJa->isEnabled() && zweiKanalJa->isChecked();
    close();
    deleteLater();
    if (mainwin)
        mainwin->wandlerGewaehlt(schluessel, zweiKanal);
}

void MyFrame::ok_ohneBuer_oder_tastenmess()
{
    // The checked buttons are collected in this order and the last one wins.
    enum { Keiner, Ohne, Gleichlauf, Tasten } wahl = Keiner;
    if (bueretteOhne && bueretteOhne->isChecked())
        wahl = Ohne;
    if (bueretteGleichlauf && bueretteGleichlauf->isChecked())
        wahl = Gleichlauf;
    if (bueretteTasten && bueretteTasten->isChecked())
        wahl = Tasten;
    switch (wahl) {
    case Tasten:
        ok_myTastenmessung();
        break;
    case Gleichlauf:
        ok_gleichlauf_keineTastenmess();
        break;
    case Ohne:
        ok_ohneBuer_messen();
        break;
    case Keiner:
        break;
    }
}

void MyFrame::ok_ohneBuer_messen()
{
    if (mainwin)
        mainwin->ohneVolumenWaehlen(this);
}

void MyFrame::ok_gleichlauf_keineTastenmess()
{
    if (mainwin)
        mainwin->gleichlaufWaehlen(this);
}

void MyFrame::ok_myTastenmessung()
{
    if (!bueretteTasten || !bueretteTasten->isChecked())
        return;
    if (mainwin)
        mainwin->tastenmessungWaehlen(this);
}

void MyFrame::pB_buer_ja_clicked()
{
    if (bueretteTasten)
        bueretteTasten->setChecked(true);
    ok_myTastenmessung();
}

void MyFrame::pB_buer_ohne_clicked()
{
    hide();
    if (bueretteOhne)
        bueretteOhne->setChecked(true);
    if (mainwin)
        mainwin->ohneVolumen = true;
    ok_ohneBuer_messen();
}
