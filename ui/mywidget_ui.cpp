// The form of the main window: every widget at its fixed position, with its
// texts, tool tips and fonts, hidden where the program starts without values.
#include "app/mywidget.h"
#include "ui/wertliste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>

namespace {
// Returns the pointer it was given with its type unchanged, so that creating, placing and storing
// a widget fit into one expression. The position counts from the parent's top left corner.
template <typename W>
W *platziere(W *w, int x, int y, int b, int h)
{
    w->setGeometry(x, y, b, h);
    return w;
}

// Works on a copy of the widget's font, so the family stays and nothing changes until the caller
// passes the result to setFont(). Leaving out the last argument switches bold off even where the
// inherited font is bold.
QFont schrift(QWidget *w, int punkt, bool fett = false)
{
    QFont f = w->font();
    f.setPointSize(punkt);
    f.setBold(fett);
    return f;
}
} // namespace

// Must run once, before other code uses the member pointers; a second call would put a second set
// of widgets over the first. All widgets are direct children of the window, which owns them. Their
// positions are window pixels, the system in which MyLinie clips to x 310 to 891, so the button
// for the right axis at x 904 stays clear of that area.
void MyWidget::formAufbauen()
{
    setWindowTitle(QStringLiteral("VEXOLAB: Messwerte erfassen, einlesen und auswerten"));
    // No layout manages the form, so the fixed size is what keeps the coordinates below valid. The
    // row of main buttons, for instance, ends at 550 + 24 = 574 of 616 pixels.
    setFixedSize(980, 616);
    // The children inherit this 9 point font unless they get their own through schrift().
    QFont f = font();
    f.setPointSize(9);
    setFont(f);

    // The measurement frame lies below everything else of the measurement.
    messpanel.mess_group_frame = platziere(new QGroupBox(this), 210, 90, 731, 391);

    // Siblings stack in the order of their creation, so everything made from here on lies above
    // the group frame. Creating the frame later would let it cover these widgets and take their
    // clicks.
    listWidget = platziere(new WertListe(this), 14, 80, 166, 461);
    listWidget->setFont(schrift(listWidget, 10));
    pB_einlesen = platziere(new QPushButton(QStringLiteral("Messwerte laden"), this), 315, 550, 120, 24);
    pB_einlesen->setToolTip(QStringLiteral("eine gespeicherte Messwertdatei laden"));
    pB_zeichnen = platziere(new QPushButton(QStringLiteral("Kurve zeichnen"), this), 467, 550, 120, 24);
    pB_loeschen = platziere(new QPushButton(QStringLiteral("Kurve löschen"), this), 626, 550, 120, 24);
    pB_loeschen->setToolTip(QStringLiteral("eine Messkurve aus dem Programm entfernen"));
    pB_beenden = platziere(new QPushButton(QStringLiteral("Programm beenden"), this), 775, 550, 138, 24);
    label = platziere(new QLabel(this), 26, 550, 141, 20);
    // Radio buttons with the same parent exclude each other, so the three curve styles need no
    // button group. Another radio button placed directly in this window would join them.
    rB_PunkteKurve = platziere(new QRadioButton(QStringLiteral("Punkte-Kurve"), this), 370, 510, 140, 22);
    rB_LinienKurve = platziere(new QRadioButton(QStringLiteral("Linien-Kurve"), this), 501, 510, 110, 22);
    rB_PunkteLinienKurve = platziere(new QRadioButton(QStringLiteral("Punkte-Linien-Kurve"), this), 630, 510, 160, 22);
    pB_messen = platziere(new QPushButton(QStringLiteral("Messen"), this), 190, 550, 95, 24);
    pB_messen->setToolTip(QStringLiteral("eine Messwertaufnahme aktivieren"));
    pB_messen->setFont(schrift(pB_messen, 10));

    messpanel.lE_Yaktuell = platziere(new QLineEdit(this), 197, 369, 100, 27);
    // Read-only stops typing but not setText(), so the program can still write the current value
    // here.
    messpanel.lE_Yaktuell->setReadOnly(true);
    messpanel.lE_Yaktuell->setFont(schrift(messpanel.lE_Yaktuell, 11, true));
    messpanel.lE_Xaktuell = platziere(new QLineEdit(this), 197, 411, 100, 27);
    messpanel.lE_Xaktuell->setReadOnly(true);
    messpanel.lE_Xaktuell->setFont(schrift(messpanel.lE_Xaktuell, 11, true));
    messpanel.l_Yaktuell = platziere(new QLabel(QStringLiteral("Y-Wert:"), this), 197, 353, 73, 18);
    messpanel.l_Yaktuell->setFont(schrift(messpanel.l_Yaktuell, 10, true));
    messpanel.l_Xaktuell = platziere(new QLabel(QStringLiteral("X-Wert:"), this), 197, 396, 67, 18);
    messpanel.l_Xaktuell->setFont(schrift(messpanel.l_Xaktuell, 10, true));
    pB_rechteYachse = platziere(new QPushButton(QStringLiteral("rechte\ny-Achse"), this), 904, 409, 65, 41);
    messpanel.pB_grossanzeige = platziere(new QPushButton(QStringLiteral("Großanzeige"), this), 811, 508, 140, 26);
    messpanel.pB_grossanzeige->setFont(schrift(messpanel.pB_grossanzeige, 8, true));
    // Below the current values, in the row of the main buttons, which a
    // recording hides.
    messpanel.l_aepSchaetzung = platziere(new QLabel(this), 197, 548, 480, 24);
    // The label spans x 197 to 677 and so crosses the buttons that start at 190, 315, 467 and 626.
    // It must not be visible together with them.
    messpanel.l_aepSchaetzung->setFont(schrift(messpanel.l_aepSchaetzung, 10, true));
    messpanel.l_aepSchaetzung->setStyleSheet(QStringLiteral("color: darkmagenta"));
    messpanel.lE_sendEdit_usb = platziere(new QLineEdit(this), 576, 377, 51, 31);
    messpanel.pB_messparam = platziere(new QPushButton(QStringLiteral("Messparameter"), this), 221, 240, 195, 31);
    messpanel.tE_ADWwerte = platziere(new QTextEdit(this), 736, 120, 151, 81);
    messpanel.lE_Wandler = platziere(new QLineEdit(this), 221, 170, 494, 28);
    messpanel.pB_zeigeUSB = platziere(new QPushButton(QStringLiteral("Schnittstelle auswählen"), this), 221, 326, 206, 31);
    messpanel.tE_param = platziere(new QTextEdit(this), 736, 240, 191, 131);
    messpanel.tE_param->setReadOnly(true);
    messpanel.l_wandlerdaten = platziere(new QLabel(QStringLiteral("Wandlerdaten:"), this), 221, 150, 118, 16);
    messpanel.cB_portBox = platziere(new QComboBox(this), 516, 326, 111, 31);
    messpanel.l_messparam = platziere(new QLabel(QStringLiteral("Messparameter:"), this), 740, 220, 121, 21);
    messpanel.l_messparam->setFont(schrift(messpanel.l_messparam, 9, true));
    messpanel.pB_secml = platziere(new QPushButton(QStringLiteral("Umrechnung von Zeit in ml"), this), 456, 240, 211, 31);
    messpanel.l_messwerte = platziere(new QLabel(QStringLiteral("aktuelle Messwerte:"), this), 740, 100, 153, 21);
    messpanel.l_messwerte->setFont(schrift(messpanel.l_messwerte, 9, true));
    messpanel.pB_openttyusb = platziere(new QPushButton(QStringLiteral("Schnittstelle öffnen"), this), 221, 376, 206, 31);
    messpanel.pB_messstart = platziere(new QPushButton(QStringLiteral("Messung starten"), this), 221, 426, 206, 31);
    messpanel.pB_messstart->setFont(schrift(messpanel.pB_messstart, 9, true));
    // Ends at 440 + 131 = 571, five pixels before the input field lE_sendEdit_usb that it
    // captions.
    messpanel.l_sendezeichen = platziere(new QLabel(QStringLiteral("Sendezeichen: "), this), 440, 376, 131, 31);

    slider_Yachse = platziere(new QSlider(Qt::Vertical, this), 945, 260, 16, 121);
    slider_Xachse = platziere(new QSlider(Qt::Horizontal, this), 820, 497, 121, 16);
    for (QSlider *s : {slider_Yachse, slider_Xachse}) {
        // The range is symmetric, so the start value 0 puts both handles in the middle, with 60
        // steps to either side.
        s->setRange(-60, 60);
        s->setValue(0);
        s->setTickPosition(QSlider::NoTicks);
    }
    slider_Yachse->setToolTip(QStringLiteral("Y-Achse skalieren"));
    slider_Xachse->setToolTip(QStringLiteral("X-Achse skalieren"));

    // Built last, because the list copies the pointers and each widget must exist by then. Hiding
    // the group frame does not hide the measurement widgets, which are its siblings, so each has
    // its own entry. The five main buttons are left out and show from the start. A widget hidden
    // here stays hidden when the window is shown, until it is shown itself.
    const QList<QWidget *> versteckt = {
        listWidget, label, rB_PunkteKurve, rB_LinienKurve, rB_PunkteLinienKurve,
        messpanel.lE_Yaktuell, messpanel.lE_Xaktuell, messpanel.l_Yaktuell, messpanel.l_Xaktuell, pB_rechteYachse, messpanel.pB_grossanzeige, messpanel.l_aepSchaetzung,
        messpanel.lE_sendEdit_usb, messpanel.pB_messparam, messpanel.tE_ADWwerte, messpanel.lE_Wandler, messpanel.pB_zeigeUSB, messpanel.tE_param,
        messpanel.l_wandlerdaten, messpanel.cB_portBox, messpanel.l_messparam, messpanel.pB_secml, messpanel.l_messwerte, messpanel.pB_openttyusb,
        messpanel.pB_messstart, messpanel.l_sendezeichen, messpanel.mess_group_frame, slider_Yachse, slider_Xachse};
    for (QWidget *w : versteckt)
        w->hide();
}
