// The measurement object: construction, start, ticks, recording, the end
// with the rebuilt curve, restoring the main window and cancelling the setup.
#include "measurement/mymess.h"

#include "app/mywidget.h"
#include "measurement/framereader.h"
#include "measurement/messablauf.h"
#include "measurement/messparameter.h"
#include "measurement/mykalibri.h"
#include "measurement/mytaste.h"
#include "measurement/protocols.h"
#include "measurement/qtserialport.h"
#include "measurement/readingtext.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"
#include "numbers/zahllesen.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

// The live display keeps only the latest readings; a long measurement would
// otherwise grow it without end.
constexpr int kAnzeigeZeilen = 500;

} // namespace

MyMess::MyMess(MyWidget *mainWindow)
    : QFrame(mainWindow), mainwin(mainWindow)
{
    hide();
    setWindowTitle(QStringLiteral("Messen"));
    grossanzeigeAnlegen();

    MyWidget *w = mainwin;
    w->messpanel.tE_ADWwerte->document()->setMaximumBlockCount(kAnzeigeZeilen);

    beendenKnopf = new QPushButton(QStringLiteral("Messung beenden"), w);
    beendenKnopf->hide();
    beendenKnopf->setToolTip(QStringLiteral("Messung durch LMT-Klick oder\nmit ESC-Taste beenden"));
    // Return must reach the main window (one value per press), so this
    // button never takes the keyboard focus.
    beendenKnopf->setFocusPolicy(Qt::NoFocus);

    connect(w->messpanel.pB_messstart, &QPushButton::clicked, this, &MyMess::mess_start);
    connect(w->messpanel.pB_messparam, &QPushButton::clicked, this, &MyMess::messparam);
    connect(w->messpanel.pB_openttyusb, &QPushButton::clicked, this, &MyMess::openusbport);
    connect(w->messpanel.pB_zeigeUSB, &QPushButton::clicked, this, &MyMess::get_usbport);
    connect(beendenKnopf, &QPushButton::clicked, this, &MyMess::beende_Messung);
    portboxEinrichten();

    w->messpanel.pB_messparam->setToolTip(QStringLiteral("Festlegung von Messintervall, Mess-\nwerteinheit und Wandlerfaktor"));
    w->messpanel.tE_ADWwerte->setToolTip(QStringLiteral("Fortlaufende Messwertanzeige bei geöff-\nneter Schnittstelle und ankommender\nDaten vom Messgerät/Wandler"));
    w->messpanel.tE_param->setToolTip(QStringLiteral("Auflistung der eingestellten\nMessparameter"));
    w->messpanel.pB_zeigeUSB->setToolTip(QStringLiteral("Ein LMT-Klick öffnet die Auswahl-\nliste der Schnittstellen"));
    w->messpanel.cB_portBox->setToolTip(QStringLiteral("Aufklappliste der Schnittstellen"));
    w->messpanel.lE_Wandler->setToolTip(QStringLiteral("Parameterauflistung des gewählten\nAD-Wandlers/Multimeters"));
    w->messpanel.lE_sendEdit_usb->setToolTip(QStringLiteral("Sendezeichen zur Datenanforderung\nvom Messgerät/Wandler"));
    w->messpanel.pB_grossanzeige->setText(QStringLiteral("Großanzeige"));
    w->messpanel.pB_grossanzeige->setToolTip(QStringLiteral("LMT-Klick: Großanzeige der Messwerte\nbei überdeckter Messkurve"));

    // While a measurement object is being set up no second one may be
    // started, and nothing may be loaded into the store it will fill.
    w->hauptknoepfeZeigen(false);

    abbrechenKnopf = new QPushButton(QStringLiteral("abbrechen"), w);
    abbrechenKnopf->setGeometry(736, 426, 140, 31);
    abbrechenKnopf->setDefault(true);
    abbrechenKnopf->setToolTip(QStringLiteral("LMT-Klick zum Abbruch\nder Parametereingaben"));
    knopfListe.append(abbrechenKnopf);
    abbrechenKnopf->show();
    connect(abbrechenKnopf.data(), &QPushButton::clicked, this, &MyMess::abbruch_parameter);
}

MyMess::~MyMess()
{
    stillegen();
    delete beendenKnopf.data();
    delete abbrechenKnopf.data();
    delete kalibrierKnopf.data();
    delete grossanzeigeFrame;
    delete kalibrierDialog.data();
}

void MyMess::mess_start()
{
    if (!vorStart || !portOffenZumStart())
        return;
    // The first value (X = 0) is recorded before the window is locked; it
    // belongs to the measurement's step like every other.
    mainwin->messSchrittOeffnen();
    aufnahmeVorbereiten();
    einrichtungAbschliessen();
    mainwin->journalBeginnen();
    if (mainwin->tastenMessung && mainwin->xWerte.isEmpty())
        tastenStartpunkt();
    aufnahmeAnzeigen();
    tickStarten();
    mywidget_fuer_Messung_vorbereiten();
}

bool MyMess::portOffenZumStart()
{
    if (port && port->isOpen())
        return true;
    const QString name = m_portName.isEmpty() ? mainwin->messpanel.cB_portBox->currentText() : m_portName;
    dialoge::information(mainwin, QStringLiteral("Messung nicht möglich"),
                         QStringLiteral("<b>Die Schnittstelle '") + name.toHtmlEscaped()
                             + QStringLiteral("'\nist nicht geöffnet!</b>"));
    return false;
}

void MyMess::aufnahmeVorbereiten()
{
    MyWidget *w = mainwin;
    w->kurvenEnden.clear();
    w->beendeteKanaele = 0;
    // While recording only the small live list shows the rows; the end
    // gives the list of values back as it was.
    m_listeWarSichtbar = w->werteListeVerbergen();
    if (w->zweiKanalAngefordert)
        w->messpufferLeeren();
    if (w->zweiKanalModus) {
        while (w->kanalEinheiten.size() < 2)
            w->kanalEinheiten.append(QString());
        w->kanalEinheiten[kanal - 1] = messeinheit;
    }
}

void MyMess::einrichtungAbschliessen()
{
    delete kalibrierKnopf.data();
    delete abbrechenKnopf.data();
    knopfListe.clear();
    // The readings go to the recording from now on.
    delete kalibrierDialog.data();
    kalibrierModus = false;
    mainwin->statusMelden(QStringLiteral("Aufnahme von Messwerten"));
    if (abfrageTimer) {
        abfrageTimer->stop();
        abfrageTimer->deleteLater();
        abfrageTimer = nullptr;
    }
    vorStart = false;
}

void MyMess::tastenStartpunkt()
{
    // The starting point of a Return-key measurement: no volume yet.
    MyWidget *w = mainwin;
    const double y = measurement::sechsStellen(kalibrierterWert(aktuellerWert));
    const QString yText = measurement::messText(y);
    w->messpanel.lE_Xaktuell->setText(QStringLiteral("0"));
    w->messpanel.lE_Yaktuell->setText(yText);
    w->listWidget->addItem(measurement::messzeile(1, QStringLiteral("0"), yText));
    w->messwertEintragen(0.0, y, QStringLiteral("ml"), yEinheit());
}

void MyMess::aufnahmeAnzeigen()
{
    beendenKnopf->setGeometry(197, 508, 140, 26);
    beendenKnopf->setDefault(true);
    beendenKnopf->show();
    verbergen();
    mainwin->pB_rechteYachse->hide();
    mainwin->messpanel.pB_grossanzeige->show();
}

void MyMess::tickStarten()
{
    messuhr.start();
    messTimer = new QTimer(this);
    // The ticks give the X values: a coarse timer could fire 5 % early.
    messTimer->setTimerType(Qt::PreciseTimer);
    send2usb();
    connect(messTimer, &QTimer::timeout, this, &MyMess::send2usb);
    messTimer->start(messintervall * 1000);
}

void MyMess::send2usb()
{
    MyWidget *w = mainwin;
    // A closed port records nothing: no X without its Y.
    if (!port || !port->isOpen())
        return;
    if (!vorStart)
        aktuellesX = measurement::tickX(messuhr.elapsed(), messintervall, w->gleichlaufBuerette, w->zeit100ml);
    if (!measurement::isDauersender(geraetName)) {
        const QString zeichen = w->messpanel.lE_sendEdit_usb->text();
        // "-" stands for "no send character".
        if (!zeichen.isEmpty() && zeichen != QLatin1String("-"))
            port->write(zeichen.toLatin1());
        if (vorStart) {
            if (!abfrageTimer) {
                abfrageTimer = new QTimer(this);
                abfrageTimer->setSingleShot(true);
                connect(abfrageTimer, &QTimer::timeout, this, &MyMess::send2usb);
            }
            abfrageTimer->start(messintervall * 1000);
            return;
        }
    }
    // Asked in the Return-key mode too, so that its status bar tells of a
    // silent meter as well.
    if (!vorStart && aufnahmeBereit() && !w->tastenMessung)
        schreibe_werte2list();
}

bool MyMess::geraetStumm() const
{
    return measurement::geraetStumm(m_seitLetztemRahmen.elapsed(), messintervall);
}

bool MyMess::aufnahmeBereit()
{
    MyWidget *w = mainwin;
    const bool stumm = geraetStumm();
    if (stumm != m_stummGemeldet) {
        m_stummGemeldet = stumm;
        // Two meters: the note names the silent one, whose channel says so.
        if (w->zweiKanalModus && !vorStart)
            kanalStummZeigen(stumm);
        else
            w->statusMelden(stumm ? QStringLiteral("Das Messgerät sendet keine Messwerte – bis wieder "
                                                               "Messwerte ankommen, wird nichts aufgezeichnet.")
                                              : QStringLiteral("Aufnahme von Messwerten"));
    }
    if (m_ueberlauf && !stumm)
        w->messpanel.lE_Yaktuell->setText(measurement::overloadText());
    return m_wertErhalten && !m_ueberlauf && !stumm;
}

void MyMess::schreibe_werte2list()
{
    MyWidget *w = mainwin;
    double y = measurement::sechsStellen(aktuellerWert);
    if (kalibrierModus) {
        kalibrierAnzeige(measurement::readingText(aktuellerWert));
        return;
    }
    if (kalibriert)
        y = measurement::sechsStellen(kalibrierterWert(y));
    // A calibration line can carry a huge reading past the largest number;
    // such a value is not recorded.
    if (!std::isfinite(y))
        return;
    if (w->zweiKanalModus) {
        zweiKanalAufnehmen(y);
        return;
    }

    const int k = w->xWerte.size() + 1;
    const QString xText = measurement::messText(aktuellesX);
    const QString yText = measurement::messText(y);
    const double x = numbers::zahlOderNull(xText);
    if (grossanzeigeAn)
        grossanzeigeKanal1(xText, yText);
    const bool zweiKanalTasten = w->taste && w->taste->zweiKanalTasten;
    if (!zweiKanalTasten) {
        // The live list of an earlier recording does not go on.
        if (k == 1)
            delete w->messListe.data();
        w->messzeilenZeigen({measurement::messzeile(k, xText, yText)}, k);
        w->messpanel.lE_Xaktuell->setText(xText);
        w->messpanel.lE_Yaktuell->setText(yText);
    }
    const QString xEinheit = (w->gleichlaufBuerette || zweiKanalTasten) ? QStringLiteral("ml") : QStringLiteral("sec");
    w->messwertEintragen(x, y, xEinheit, yEinheit());
    w->pB_rechteYachse->hide();
}

void MyMess::mywidget_fuer_Messung_vorbereiten()
{
    MyWidget *w = mainwin;
    w->messungLaeuft = true;
    for (QWidget *x : {static_cast<QWidget *>(w->messpanel.l_Xaktuell), static_cast<QWidget *>(w->messpanel.lE_Xaktuell),
                       static_cast<QWidget *>(w->messpanel.l_Yaktuell), static_cast<QWidget *>(w->messpanel.lE_Yaktuell)})
        x->show();
    w->fuerMessungSperren();
}

// ---- End and cancel ----

void MyMess::beende_Messung()
{
    if (m_beendet || vorStart)
        return;
    MyWidget *w = mainwin;
    if (w->zweiKanalModus || w->zweiKanalLaden) {
        zweiKanalBeenden();
        return;
    }
    anhalten();
    dialoge::information(w, QStringLiteral("Ende der Messung"),
                         w->xWerte.isEmpty() ? QStringLiteral("<b>Es liegen keine Messwerte vor!</b>")
                                             : QStringLiteral("<b>Die Messung wurde beendet!</b>"));
    w->messkurveNeuAufbauen(yEinheit());
    w->werteListeZeigen(m_listeWarSichtbar);
    w->urXWerte = w->xWerte;
    w->urYWerte = w->yWerte;
    w->messungAbgeschlossen();
    aktiviere_verborgenes();
    abloesen();
    // Saving needs values; with none the end message has said so already.
    if (!w->xWerte.isEmpty())
        w->messendeSpeichern();
    w->messungVergessen(this);
}

void MyMess::anhalten()
{
    MyWidget *w = mainwin;
    m_beendet = true;
    delete grossanzeigeFrame;
    grossanzeigeFrame = nullptr;
    lcdY1 = lcdX1 = lcdY2 = lcdX2 = nullptr;
    einheitY1 = einheitX1 = einheitY2 = einheitX2 = nullptr;
    kalibriert = false;
    referenzWerte.clear();
    anzeigeWerte.clear();
    stillegen();
    // The recording is complete: the journal is finished before the end
    // rebuilds the store from the rows.
    w->journalBeenden();
    if (beendenKnopf)
        beendenKnopf->hide();
    w->messsperreAufheben();
}

void MyMess::zeitgeberAnhalten()
{
    if (messTimer)
        messTimer->stop();
    if (abfrageTimer)
        abfrageTimer->stop();
}

void MyMess::stillegen()
{
    zeitgeberAnhalten();
    setzePort(nullptr);
}

void MyMess::aktiviere_verborgenes()
{
    MyWidget *w = mainwin;
    w->messpanel.lE_Xaktuell->clear();
    w->messpanel.lE_Yaktuell->clear();
    w->messpanel.l_aepSchaetzung->clear();
    for (QWidget *x : {static_cast<QWidget *>(w->messpanel.lE_Xaktuell), static_cast<QWidget *>(w->messpanel.lE_Yaktuell),
                       static_cast<QWidget *>(w->messpanel.l_Xaktuell), static_cast<QWidget *>(w->messpanel.l_Yaktuell),
                       static_cast<QWidget *>(w->messpanel.pB_grossanzeige), static_cast<QWidget *>(w->messpanel.l_aepSchaetzung)})
        x->hide();
    w->messpanel.tE_ADWwerte->clear();
    w->messpanel.tE_param->clear();
    w->messpanel.lE_sendEdit_usb->clear();
    w->messpanel.lE_Wandler->clear();
    w->hauptknoepfeZeigen(true);
    // The recording allowed only the line style; the finished curve may be
    // drawn in every style again.
    w->messsperreAufheben();
}

void MyMess::abbruch_parameter()
{
    MyWidget *w = mainwin;
    if (w->zweiKanalModus) {
        // The setup of a two-channel measurement is cancelled as a whole:
        // the first meter must not stay behind with its port open.
        w->zweiKanalModus = false;
        for (MyMess *m : w->findChildren<MyMess *>(QString(), Qt::FindDirectChildrenOnly))
            if (m != this && m->vorStart && !m->m_beendet)
                m->abbruch_parameter();
    }
    m_beendet = true;
    delete kalibrierDialog.data();
    stillegen();
    w->gleichlaufBuerette = false;
    grossanzeigeAn = false;
    if (knopfListe.size() == 2 || knopfListe.size() == 3) {
        if (kalibrierKnopf)
            kalibrierKnopf->hide();
    }
    knopfListe.clear();
    w->zweiKanalAngefordert = false;
    w->zweiKanalModus = false;
    w->tastenMessung = false;
    kalibrierModus = false;
    w->messungLaeuft = false;
    delete grossanzeigeFrame;
    grossanzeigeFrame = nullptr;
    // The button may be the one whose click runs this slot.
    if (abbrechenKnopf) {
        abbrechenKnopf->hide();
        abbrechenKnopf->deleteLater();
    }
    verbergen();
    w->kanal2FelderEntfernen();
    w->hauptknoepfeZeigen(true);
    w->messsperreAufheben();
    abloesen();
    w->messungVergessen(this);
}

void MyMess::abloesen()
{
    // The form's buttons outlive this object; until its deferred deletion
    // they must no longer reach it. Its timers and port are stopped already
    // (every caller ends or cancels through stillegen() first).
    MyWidget *w = mainwin;
    for (QObject *sender : {static_cast<QObject *>(w->messpanel.pB_messstart), static_cast<QObject *>(w->messpanel.pB_messparam),
                            static_cast<QObject *>(w->messpanel.pB_openttyusb), static_cast<QObject *>(w->messpanel.pB_zeigeUSB),
                            static_cast<QObject *>(w->messpanel.cB_portBox), static_cast<QObject *>(w->messpanel.cB_portBox->lineEdit())})
        disconnect(sender, nullptr, this, nullptr);
}

void MyMess::verbergen()
{
    MyWidget *w = mainwin;
    // A search for the meter that was still under way is given up.
    sucheVorbei();
    w->messpanel.pB_zeigeUSB->setGeometry(221, 326, 206, 31);
    w->messpanel.pB_zeigeUSB->setText(QStringLiteral("Schnittstelle auswählen"));
    w->messpanel.pB_zeigeUSB->setFlat(false);
    w->messpanel.pB_openttyusb->setGeometry(221, 376, 206, 31);
    w->messpanel.pB_openttyusb->setText(QStringLiteral("Schnittstelle öffnen"));
    for (QWidget *x : {static_cast<QWidget *>(w->messpanel.pB_messstart), static_cast<QWidget *>(w->messpanel.pB_openttyusb),
                       static_cast<QWidget *>(w->pB_rechteYachse), static_cast<QWidget *>(w->messpanel.mess_group_frame),
                       static_cast<QWidget *>(w->messpanel.l_messwerte), static_cast<QWidget *>(w->messpanel.l_messparam),
                       static_cast<QWidget *>(w->messpanel.l_wandlerdaten), static_cast<QWidget *>(w->messpanel.l_sendezeichen),
                       static_cast<QWidget *>(w->messpanel.cB_portBox), static_cast<QWidget *>(w->messpanel.lE_Wandler)})
        x->hide();
    w->messpanel.tE_ADWwerte->clear();
    w->messpanel.tE_ADWwerte->hide();
    w->messpanel.tE_param->clear();
    w->messpanel.tE_param->hide();
    for (QWidget *x : {static_cast<QWidget *>(w->messpanel.lE_sendEdit_usb), static_cast<QWidget *>(w->messpanel.pB_messparam),
                       static_cast<QWidget *>(w->messpanel.pB_secml), static_cast<QWidget *>(w->messpanel.pB_zeigeUSB)})
        x->hide();
}
