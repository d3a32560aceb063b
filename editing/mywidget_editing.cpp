// Editing slots of the main window: transforming, deleting, hiding and
// restoring values and curves, axis limits and units.
#include "app/mywidget.h"

#include "ui/dialoge.h"
#include "ui/mylabel.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

void MyWidget::pB_loeschenClicked()
{
    if (!werteVorhanden())
        return;
    vorschauAuswahlLeeren();
    if (kurvenAnzahl == 1) {
        slider_Xachse->setValue(0);
        slider_Yachse->setValue(0);
        slider_Xachse->hide();
        slider_Yachse->hide();
    }
    kurvenLoeschenFragen();
}

QString MyWidget::kurvenLoeschenFragen()
{
    const bool warZweiKanalLaden = zweiKanalLaden;
    const bool zweiKanal = !kurvenInfos.isEmpty() && kurvenInfos.first().contains(QLatin1String("2-Kanalmessung"));
    QString titel = QStringLiteral("Messkurven löschen");
    QString text;
    QVector<dialoge::Knopf> knoepfe;
    if (zweiKanal) {
        text = QStringLiteral("Sollen beide Messkurven gelöscht werden?");
        knoepfe = {{QStringLiteral("ja"), QMessageBox::YesRole}, {QStringLiteral("Abbruch"), QMessageBox::RejectRole}};
        pB_rechteYachse->hide();
        if (x2EinheitLabel)
            x2EinheitLabel->clear();
        if (y2EinheitLabel)
            y2EinheitLabel->clear();
        zweiKanalLaden = false;
    } else if (kurvenAnzahl <= 1) {
        titel = QStringLiteral("Messkurve löschen");
        text = QStringLiteral("Soll die Messkurve gelöscht werden?");
        knoepfe = {{QStringLiteral("nein"), QMessageBox::NoRole}, {QStringLiteral("ja"), QMessageBox::YesRole},
                   {QStringLiteral("Abbruch"), QMessageBox::RejectRole}};
    } else {
        text = QStringLiteral("Sollen alle Messkurven gelöscht werden,\nkeine Kurve oder eine bestimmte Kurve?");
        knoepfe = {{QStringLiteral("eine Kurve"), QMessageBox::ActionRole},
                   {QStringLiteral("keine Kurve"), QMessageBox::NoRole},
                   {QStringLiteral("alle Kurven"), QMessageBox::YesRole},
                   {QStringLiteral("Abbruch"), QMessageBox::RejectRole}};
    }
    const int k = dialoge::frage(this, titel, QStringLiteral("<b>") + text + QStringLiteral("</b>"),
                                 knoepfe, knoepfe.size() - 1);
    const QString wahl = k >= 0 ? knoepfe[k].text : QStringLiteral("Abbruch");
    if (wahl == QLatin1String("ja") || wahl == QLatin1String("alle Kurven")) {
        kurvenLoeschenBestaetigt(warZweiKanalLaden);
    } else if (wahl == QLatin1String("eine Kurve")) {
        zweiKanalLaden = false;
        nochNichtVerfuegbar(QStringLiteral("eine Kurve löschen"), Waechter::Keiner);
    } else {
        activateWindow();
    }
    return wahl;
}

void MyWidget::kurvenLoeschenBestaetigt(bool zweiKanalWarGeladen)
{
    // A two-channel set is loaded from its own folder, which became the
    // working directory; deleting its curves returns to the program folder.
    if (zweiKanalWarGeladen && !startVerzeichnis.isEmpty())
        QDir::setCurrent(startVerzeichnis);
    zweiKanalLaden = false;
    gleichlaufBuerette = false;
    alleKurvenLoeschen();
    activateWindow();
    infosKnopf->setToolTip(kurvenInfosText());
    kurve_anzeigen();
}

void MyWidget::kurve_anzeigen()
{
    kurveVerborgen.fill(false);
    if (listWidget->count() > 0 && kurvenAnzahl > 1) {
        verborgenAnzahl = 0;
        listWidget->clear();
        listeNeuFuellen();
        pB_zeichnenClicked();
    }
}

void MyWidget::vertauscheMesswerte() { nochNichtVerfuegbar(QStringLiteral("Messwerte vertauschen"), Waechter::Still); }
void MyWidget::Messwerte_umrechnen() { nochNichtVerfuegbar(QStringLiteral("Messwerte umrechnen")); }
void MyWidget::sec2ml() { nochNichtVerfuegbar(QStringLiteral("X-Werte in ml-Werte umrechnen")); }
void MyWidget::UrMesswerteHolen() { nochNichtVerfuegbar(QStringLiteral("ursprüngliche Messwerte")); }
void MyWidget::loesche_Messwert() { nochNichtVerfuegbar(QStringLiteral("Messwert löschen")); }
void MyWidget::delete_messwerte() { nochNichtVerfuegbar(QStringLiteral("Messwertbereich löschen")); }
void MyWidget::kurve_verbergen_0() { nochNichtVerfuegbar(QStringLiteral("Kurve verbergen"), Waechter::Still); }
void MyWidget::KoorSystemVeraendern() { nochNichtVerfuegbar(QStringLiteral("Koordinatensystem verändern")); }
void MyWidget::alteKoorSysGrenzen() { nochNichtVerfuegbar(QStringLiteral("ursprüngliche Koordinatenwerte")); }
void MyWidget::XYeinheit_label() { nochNichtVerfuegbar(QStringLiteral("Messwerteinheiten setzen"), Waechter::Still); }
void MyWidget::skaliere_Xachse(int) {}
void MyWidget::skaliere_Yachse(int) {}
void MyWidget::in_list_dclick_delete(QListWidgetItem *) {}
