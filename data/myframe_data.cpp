// Confirm slots of the frames that saving a series shows: the info question
// "Speicherung der Messreihe" and the info input "Messreihen-Infos".
#include "ui/myframe.h"

#include "app/mywidget.h"

#include <QAbstractButton>
#include <QLineEdit>

void MyFrame::ok_messInfos_ja_nein()
{
    const bool ja = auswahl1 && auswahl1->isChecked();
    MyWidget *w = mainwin;
    close();
    if (!w)
        return;
    if (ja) {
        w->infosEingeben();
    } else if (w->zweiKanalLaden) {
        w->zweikanal_voreingestellte_zusatzinfos();
        w->Infos_Messreihe();
    } else {
        // "nein" enters no new info; the saved files keep their curves' infos.
        w->dateiSpeichern(false);
    }
}

void MyFrame::ok_infos_edit()
{
    const QString text = eingabe1 ? eingabe1->text() : QString();
    MyWidget *w = mainwin;
    close();
    if (!w)
        return;
    w->messInfos = w->zweiKanalLaden ? data::zusatzinfoAusEingabe(text) : text.left(80);
    // The info of a two-channel set goes into its own file beside the
    // channel files; otherwise it becomes line 1 of the saved file.
    if (w->zweiKanalLaden)
        w->zusatzinfosSchreiben(w->messInfos);
    else
        w->dateiSpeichern(true);
}
