// Plot slots of the main window: painting, redraw, markers, right axis,
// value display.
#include "app/mywidget.h"

#include "ui/dialoge.h"
#include "ui/mylinie.h"

#include <QListWidget>
#include <QPainter>
#include <QRadioButton>

void MyWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::black);
    if (listWidget->count() == 0) {
        rB_PunkteKurve->hide();
        rB_LinienKurve->hide();
        rB_PunkteLinienKurve->hide();
        QFont f(QStringLiteral("Verdana"), 60);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::lightGray);
        p.drawText(205, height() / 2, QStringLiteral("VEXOLAB"));
        return;
    }
    rB_PunkteKurve->show();
    rB_LinienKurve->show();
    rB_PunkteLinienKurve->show();
    p.drawRect(310, 86, 580, 361);
    for (const MyLinie *l : linienListe)
        l->zeichnen(p, punktGroesse);
}

void MyWidget::pB_zeichnenClicked()
{
    if (!werteVorhanden())
        return;
    if (!bereicheAktuell)
        bereicheNeuBilden();
    update();
}

void MyWidget::punkteLoeschen() {}

void MyWidget::limitPickAbbrechen(bool, bool) { update(); }

void MyWidget::punktGroesseSetzen(double groesse)
{
    if (groesse > 0)
        punktGroesse = groesse;
}

void MyWidget::alleWerteAnzeigen() { nochNichtVerfuegbar(QStringLiteral("alle Werte anzeigen"), Waechter::Still); }
void MyWidget::alleWerteAusblenden() { nochNichtVerfuegbar(QStringLiteral("keine Werte anzeigen"), Waechter::Still); }
void MyWidget::daten_rechteY_Achse() { nochNichtVerfuegbar(QStringLiteral("rechte Y-Achse")); }
void MyWidget::hide_rechteYachse() {}
void MyWidget::radius_groesse() { nochNichtVerfuegbar(QStringLiteral("Messpunktgröße"), Waechter::Keiner); }
void MyWidget::showhide_XYslider() {}
void MyWidget::kurven_infos() { dialoge::information(this, QStringLiteral("Kurven-Infos"), kurvenInfosText()); }
void MyWidget::Bitmap() { nochNichtVerfuegbar(QStringLiteral("png-Bitmap")); }
void MyWidget::in_list_click(QListWidgetItem *) {}
