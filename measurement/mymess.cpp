// The measurement object: setup from the parameter file or the converter
// dialog, port listing and opening, live readings, start, ticks, recording,
// end with the rebuilt curve, and cancelling the setup.
#include "measurement/mymess.h"

#include "app/mywidget.h"
#include "measurement/framereader.h"
#include "measurement/messablauf.h"
#include "measurement/messparameter.h"
#include "measurement/mytaste.h"
#include "measurement/protocols.h"
#include "measurement/qtserialport.h"
#include "measurement/readingtext.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// The live display keeps only the latest readings; a long measurement would
// otherwise grow it without end.
constexpr int kAnzeigeZeilen = 500;

QString hinweisNochNicht()
{
    return QStringLiteral("<b>Diese Funktion ist in dieser Version noch nicht verfügbar.</b>");
}

QFont schrift(const QWidget *w, int punkt, bool fett)
{
    QFont f = w->font();
    f.setPointSize(punkt);
    f.setBold(fett);
    return f;
}

} // namespace

MyMess::MyMess(MyWidget *mainWindow)
    : QFrame(mainWindow), mainwin(mainWindow)
{
    hide();
    setWindowTitle(QStringLiteral("Messen"));
    grossanzeigeAnlegen();

    MyWidget *w = mainwin;
    w->tE_ADWwerte->document()->setMaximumBlockCount(kAnzeigeZeilen);

    beendenKnopf = new QPushButton(QStringLiteral("Messung beenden"), w);
    beendenKnopf->hide();
    beendenKnopf->setToolTip(QStringLiteral("Messung durch LMT-Klick oder\nmit ESC-Taste beenden"));
    // Return must reach the main window (one value per press), so this
    // button never takes the keyboard focus.
    beendenKnopf->setFocusPolicy(Qt::NoFocus);

    connect(w->pB_messstart, &QPushButton::clicked, this, &MyMess::mess_start);
    connect(w->pB_messparam, &QPushButton::clicked, this, &MyMess::messparam);
    connect(w->pB_openttyusb, &QPushButton::clicked, this, &MyMess::openusbport);
    connect(w->pB_zeigeUSB, &QPushButton::clicked, this, &MyMess::get_usbport);
    connect(beendenKnopf, &QPushButton::clicked, this, &MyMess::beende_Messung);

    w->pB_messparam->setToolTip(QStringLiteral("Festlegung von Messintervall, Mess-\nwerteinheit und Wandlerfaktor"));
    w->tE_ADWwerte->setToolTip(QStringLiteral("Fortlaufende Messwertanzeige bei geöff-\nneter Schnittstelle und ankommender\nDaten vom Messgerät/Wandler"));
    w->tE_param->setToolTip(QStringLiteral("Auflistung der eingestellten\nMessparameter"));
    w->pB_zeigeUSB->setToolTip(QStringLiteral("Ein LMT-Klick öffnet die Auswahl-\nliste der Schnittstellen"));
    w->cB_portBox->setToolTip(QStringLiteral("Aufklappliste der Schnittstellen"));
    w->lE_Wandler->setToolTip(QStringLiteral("Parameterauflistung des gewählten\nAD-Wandlers/Multimeters"));
    w->lE_sendEdit_usb->setToolTip(QStringLiteral("Sendezeichen zur Datenanforderung\nvom Messgerät/Wandler"));
    w->pB_grossanzeige->setText(QStringLiteral("Großanzeige"));
    w->pB_grossanzeige->setToolTip(QStringLiteral("LMT-Klick: Großanzeige der Messwerte\nbei überdeckter Messkurve"));

    // While a measurement object is being set up no second one may be
    // started, and nothing may be loaded into the store it will fill.
    for (QWidget *k : {static_cast<QWidget *>(w->pB_beenden), static_cast<QWidget *>(w->pB_loeschen),
                       static_cast<QWidget *>(w->pB_zeichnen), static_cast<QWidget *>(w->pB_einlesen),
                       static_cast<QWidget *>(w->pB_messen)})
        k->hide();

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
    if (messTimer)
        messTimer->stop();
    if (abfrageTimer)
        abfrageTimer->stop();
    if (port)
        port->close();
    delete beendenKnopf.data();
    delete abbrechenKnopf.data();
    delete kalibrierKnopf.data();
    delete grossanzeigeFrame;
}

measurement::Wandlerparameter MyMess::wandlerparameter() const
{
    measurement::Wandlerparameter p;
    p.geraetName = geraetName;
    p.baudrate = baudrate;
    p.paritaet = paritaet;
    p.datenbits = datenbits;
    p.stoppbits = stoppbits;
    p.sendezeichen = sendezeichen;
    p.dtr = dtr;
    p.rts = rts;
    return p;
}

void MyMess::setzeWandlerparameter(const measurement::Wandlerparameter &p)
{
    geraetName = p.geraetName;
    baudrate = p.baudrate;
    paritaet = p.paritaet;
    datenbits = p.datenbits;
    stoppbits = p.stoppbits;
    sendezeichen = p.sendezeichen;
    dtr = p.dtr;
    rts = p.rts;
}

bool MyMess::istDauersender() const
{
    return measurement::isDauersender(geraetName);
}

double MyMess::kalibrierterWert(double y) const
{
    if (!kalibriert || anzeigeWerte.size() < 2 || referenzWerte.size() < 2
        || anzeigeWerte[1] == anzeigeWerte[0])
        return y;
    const double steigung = (referenzWerte[1] - referenzWerte[0]) / (anzeigeWerte[1] - anzeigeWerte[0]);
    const double offset = referenzWerte[1] - steigung * anzeigeWerte[1];
    return steigung * y + offset;
}

void MyMess::setzePort(measurement::SerialPort *neuerPort)
{
    if (port == neuerPort)
        return;
    delete m_leser;
    m_leser = nullptr;
    if (port) {
        port->close();
        port->deleteLater();
    }
    port = neuerPort;
    if (!port)
        return;
    port->setParent(this);
    connect(port, &measurement::SerialPort::failed, this, &MyMess::portVerloren);
}

void MyMess::portAnlegen()
{
    if (port)
        return;
    setzePort(mainwin->portFabrik ? mainwin->portFabrik(this) : new measurement::QtSerialPort(this));
}

// ---- Parameters ----

bool MyMess::parameterdateiLaden(const QString &geraetSchluessel)
{
    if (QDir::currentPath() != mainwin->startVerzeichnis)
        QDir::setCurrent(mainwin->startVerzeichnis);
    // "eigene Eingaben" has no file: the dialog follows without a warning.
    if (geraetSchluessel.isEmpty())
        return false;
    const QString pfad = measurement::parameterdateiPfad(geraetSchluessel);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        dialoge::warnung(mainwin, QStringLiteral("Wandlerparameter"),
                         QStringLiteral("<b>Die Parameterdatei '%1'\nist nicht vorhanden!</b>").arg(pfad));
        return false;
    }
    setzeWandlerparameter(measurement::parseParameterdatei(datei.readAll()));
    datei.close();
    parameterAnwenden();
    return true;
}

void MyMess::parameterAnwenden()
{
    MyWidget *w = mainwin;
    for (QWidget *k : {static_cast<QWidget *>(w->pB_beenden), static_cast<QWidget *>(w->pB_loeschen),
                       static_cast<QWidget *>(w->pB_zeichnen), static_cast<QWidget *>(w->pB_einlesen),
                       static_cast<QWidget *>(w->pB_messen)})
        k->hide();
    w->lE_sendEdit_usb->setText(sendezeichen.toUpper());
    if (measurement::sendefelderVerbergen(wandlerparameter())) {
        w->lE_sendEdit_usb->hide();
        w->l_sendezeichen->hide();
    }
    portAnlegen();
    wandlerDaten = measurement::wandlerText(wandlerparameter());
    w->lE_Wandler->setText(wandlerDaten);
    w->tE_param->setHtml(measurement::startParamText(w->gleichlaufBuerette, w->zeit100ml));
}

void MyMess::wandlerDialog()
{
    if (m_wandlerDialog && m_wandlerDialog->isVisible()) {
        m_wandlerDialog->activateWindow();
        return;
    }
    auto *d = new QFrame(this, Qt::Dialog);
    m_wandlerDialog = d;
    d->setWindowTitle(QStringLiteral("AD-Wandler: Parametereingabe"));
    d->setFont(mainwin->font());
    d->setFixedSize(350, 365);
    d->move(mainwin->zentriertFuer(350, 365));

    struct Feld {
        const char *label;
        QStringList eintraege;
        bool editierbar;
    };
    const Feld felder[] = {
        {"Bezeichnung:", {}, true},
        {"Baudrate: ", {"600", "1200", "2400", "4800", "9600", "19200"}, false},
        {"Datenbits: ", {"5", "6", "7", "8"}, false},
        {"Parität: ", {"keine (none)", "ungerade (odd)", "gerade (even)"}, false},
        {"Stoppbits: ", {"1", "2", "1.5"}, false},
        {"Sendezeichen: ", {}, true},
        {"Dtr-Signal: ", {"true", "false"}, false},
        {"Rts-Signal: ", {"false", "true"}, false},
    };
    m_wandlerFelder.clear();
    int y = 15;
    for (const Feld &f : felder) {
        auto *l = new QLabel(QString::fromUtf8(f.label), d);
        l->setGeometry(20, y, 120, 28);
        auto *c = new QComboBox(d);
        c->setGeometry(150, y, 180, 28);
        c->addItems(f.eintraege);
        c->setEditable(f.editierbar);
        m_wandlerFelder.append(c);
        y += 38;
    }
    m_wandlerFelder.first()->setFocus();

    auto *ok = new QPushButton(QStringLiteral("Werte übernehmen"), d);
    ok->setGeometry(20, 322, 160, 30);
    ok->setDefault(true);
    auto *ab = new QPushButton(QStringLiteral("abbrechen"), d);
    ab->setGeometry(210, 322, 120, 30);
    connect(ok, &QPushButton::clicked, this, &MyMess::my_adwparam);
    connect(ab, &QPushButton::clicked, this, [this] {
        myadw_close();
        // Cancelling the converter input cancels the whole setup.
        abbruch_parameter();
    });
    d->show();
}

void MyMess::my_adwparam()
{
    MyWidget *w = mainwin;
    if (m_wandlerFelder.size() < 8)
        return;
    w->pB_openttyusb->setFont(schrift(w->pB_openttyusb, w->pB_openttyusb->font().pointSize(), true));
    w->pB_zeigeUSB->setFont(schrift(w->pB_zeigeUSB, w->pB_zeigeUSB->font().pointSize(), true));
    w->pB_messstart->hide();
    w->pB_openttyusb->hide();

    measurement::Wandlerparameter roh;
    roh.geraetName = m_wandlerFelder[0]->currentText();
    roh.baudrate = m_wandlerFelder[1]->currentText();
    roh.datenbits = m_wandlerFelder[2]->currentText();
    roh.paritaet = m_wandlerFelder[3]->currentText();
    roh.stoppbits = m_wandlerFelder[4]->currentText();
    roh.sendezeichen = m_wandlerFelder[5]->currentText();
    roh.dtr = m_wandlerFelder[6]->currentText();
    roh.rts = m_wandlerFelder[7]->currentText();
    const measurement::Wandlerparameter p = measurement::dialogEingabe(roh);
    setzeWandlerparameter(p);
    wandlerDaten = measurement::dialogWandlerText(p);

    const QString pfad = QStringLiteral("./datfiles/") + QStringLiteral("myadw.dat");
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        datei.write(measurement::myadwDateiText(p).toUtf8());
    datei.close();
    dialoge::information(w, QStringLiteral("Wandlerparameter"),
                         QStringLiteral("<b>Die Wandlerdaten wurden in '") + pfad
                             + QStringLiteral("'\nim aktuellen Verzeichnis gespeichert!</b>"));

    w->lE_Wandler->setText(wandlerDaten);
    if (m_wandlerDialog)
        m_wandlerDialog->deleteLater();
    m_wandlerFelder.clear();

    for (QWidget *k : {static_cast<QWidget *>(w->pB_beenden), static_cast<QWidget *>(w->pB_loeschen),
                       static_cast<QWidget *>(w->pB_zeichnen), static_cast<QWidget *>(w->pB_einlesen),
                       static_cast<QWidget *>(w->pB_messen)})
        k->hide();
    w->lE_sendEdit_usb->setText(sendezeichen);
    portAnlegen();
}

void MyMess::myadw_close()
{
    if (abbrechenKnopf)
        abbrechenKnopf->hide();
    mainwin->pB_beenden->show();
}

void MyMess::messparam()
{
    if (m_messparamFrame && m_messparamFrame->isVisible()) {
        m_messparamFrame->activateWindow();
        return;
    }
    auto *f = new QFrame(this, Qt::Window);
    m_messparamFrame = f;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("Messparameter"));
    f->setFont(mainwin->font());
    f->setFixedSize(320, 280);
    f->move(mainwin->zentriertFuer(320, 280));

    auto *l1 = new QLabel(QStringLiteral("Messintervall  [sec]:"), f);
    l1->setGeometry(20, 20, 170, 26);
    m_intervallEdit = new QLineEdit(QStringLiteral("1"), f);
    m_intervallEdit->setGeometry(200, 20, 100, 26);
    auto *l2 = new QLabel(QStringLiteral("Messwerteinheit:"), f);
    l2->setGeometry(20, 60, 170, 26);
    m_einheitEdit = new QLineEdit(messeinheit, f);
    m_einheitEdit->setGeometry(200, 60, 100, 26);
    auto *l3 = new QLabel(QStringLiteral("Wandlerfaktor zur korrekten Mess-\nwertanzeige [1, 10, 100, 1000]:"), f);
    l3->setGeometry(20, 100, 280, 40);
    auto *l4 = new QLabel(QStringLiteral("Faktor: "), f);
    l4->setGeometry(20, 150, 170, 26);
    m_faktorBox = new QComboBox(f);
    m_faktorBox->setGeometry(200, 150, 100, 26);
    m_faktorBox->addItems({QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1000")});
    auto *l5 = new QLabel(QStringLiteral("(1 für VC-Multimeter)"), f);
    l5->setGeometry(20, 180, 200, 22);
    l5->setFont(schrift(l5, 9, false));

    auto *ok = new QPushButton(QStringLiteral("übernehmen"), f);
    ok->setGeometry(40, 232, 110, 30);
    ok->setDefault(true);
    auto *ab = new QPushButton(QStringLiteral("abbrechen"), f);
    ab->setGeometry(170, 232, 110, 30);
    connect(ok, &QPushButton::clicked, this, &MyMess::ok_messparam);
    connect(ab, &QPushButton::clicked, f, &QWidget::close);
    connect(m_einheitEdit, &QLineEdit::returnPressed, ok, &QPushButton::click);
    if (mainwin->zweiKanalModus)
        connect(mainwin->tE_param, &QTextEdit::textChanged, f, &QWidget::close);

    m_einheitEdit->selectAll();
    f->show();
    m_einheitEdit->setFocus();
}

void MyMess::ok_messparam()
{
    if (!m_messparamFrame)
        return;
    const auto pruefung = measurement::checkMessparameter(
        m_intervallEdit->text(), m_einheitEdit->text(), m_faktorBox->currentText());
    m_intervallEdit->setText(pruefung.intervallText);
    if (!pruefung.werte) {
        // An interval below one second would let the tick timer fire without
        // pause: the entry is refused and the interval set before stays.
        dialoge::warnung(m_messparamFrame, QStringLiteral("Messparameter"),
                         QStringLiteral("<b>") + pruefung.fehler + QStringLiteral("</b>"));
        m_intervallEdit->selectAll();
        m_intervallEdit->setFocus();
        return;
    }
    messintervall = pruefung.werte->messintervall;
    messeinheit = pruefung.werte->messeinheit;
    wandlerfaktor = pruefung.werte->wandlerfaktor;

    QTextEdit *t = mainwin->tE_param;
    t->setStyleSheet(QStringLiteral("color:red"));
    if (!t->toPlainText().isEmpty())
        t->clear();
    t->insertHtml(measurement::messparameterText(*pruefung.werte, mainwin->gleichlaufBuerette, mainwin->zeit100ml));
    // A running tick timer takes the new interval at once.
    if (messTimer && messTimer->isActive())
        messTimer->start(messintervall * 1000);
    m_messparamFrame->close();
}

// ---- Port ----

void MyMess::get_usbport()
{
    MyWidget *w = mainwin;
    const QStringList namen = w->portNamenQuelle ? w->portNamenQuelle() : measurement::QtSerialPort::portNamen();
    w->cB_portBox->addItems(namen);
    // A port that the system does not list (a pseudo-terminal, a symbolic
    // link) can be typed.
    w->cB_portBox->setEditable(true);
    w->pB_openttyusb->setToolTip(QStringLiteral("LMT-Klick öffnet die angezeigte Schnittstelle"));
    w->pB_openttyusb->show();
    w->pB_zeigeUSB->setGeometry(221, 326, 206, 31);
    w->pB_zeigeUSB->setText(QStringLiteral("Schnittstelle auswählen --->"));
    w->pB_zeigeUSB->setToolTip(QStringLiteral("rechts steht meistens\ndie aktive Schnittstelle"));
    w->cB_portBox->setFocus();
}

void MyMess::openusbport()
{
    MyWidget *w = mainwin;
    portAnlegen();
    delete m_leser;
    m_leser = new measurement::FrameReader(port, measurement::protocolFor(geraetName), this);
    connect(m_leser, &measurement::FrameReader::readingReceived, this, &MyMess::portDaten);

    m_portName = w->cB_portBox->currentText().trimmed();
    if (istDauersender()) {
        w->pB_messstart->setFocus();
        w->lE_sendEdit_usb->hide();
    }
    m_verbindungVerloren = false;
    if (!port->open(measurement::portSettings(wandlerparameter(), m_portName))) {
        // The start names the port that is not open; the status bar says why.
        w->statusBar()->showMessage(QStringLiteral("Die Schnittstelle '%1' konnte nicht geöffnet werden: %2")
                                        .arg(m_portName, port->errorString()));
    }

    kalibrierKnopf = new QPushButton(QStringLiteral("Kalibriermessung"), w);
    kalibrierKnopf->setGeometry(221, 326, 206, 31);
    kalibrierKnopf->setFont(schrift(kalibrierKnopf, kalibrierKnopf->font().pointSize(), true));
    kalibrierKnopf->setToolTip(QStringLiteral("Festlegung der Werte für eine 2-Punktkalibrierung"));
    knopfListe.append(kalibrierKnopf);
    kalibrierKnopf->show();
    connect(kalibrierKnopf.data(), &QPushButton::clicked, this, &MyMess::kalibrierFrame);

    w->pB_openttyusb->setFont(w->font());
    w->pB_messstart->show();
    w->pB_zeigeUSB->hide();
    w->pB_openttyusb->hide();
    w->lE_sendEdit_usb->clearFocus();

    if (!istDauersender())
        send2usb();
    if (w->zweiKanalAngefordert)
        zweiKanalmessung();
}

void MyMess::portVerloren(const QString &)
{
    // The device is gone: record nothing more, keep what was recorded, and
    // let the user end and save as usual.
    m_verbindungVerloren = true;
    if (messTimer)
        messTimer->stop();
    if (abfrageTimer)
        abfrageTimer->stop();
    if (port)
        port->close();
    mainwin->statusBar()->showMessage(
        QStringLiteral("Verbindung zum Messgerät unterbrochen – die bisherigen Messwerte bleiben erhalten."));
}

void MyMess::portDaten(double wert, const QString &)
{
    m_wertErhalten = true;
    aktuellerWert = wandlerfaktor * wert;
    if (!kalibrierModus) {
        anzeigeAnhaengen(aktuellerWert);
        return;
    }
    schreibe_werte2list();
    if (kalibriert)
        anzeigeAnhaengen(kalibrierterWert(aktuellerWert));
}

void MyMess::anzeigeAnhaengen(double wert)
{
    QTextEdit *t = mainwin->tE_ADWwerte;
    QTextCursor c(t->document());
    c.movePosition(QTextCursor::End);
    c.insertText(measurement::readingText(wert) + QLatin1Char('\n'));
    t->moveCursor(QTextCursor::End);
}

// ---- Start, ticks, recording ----

void MyMess::mess_start()
{
    MyWidget *w = mainwin;
    if (!vorStart)
        return;
    if (!port || !port->isOpen()) {
        const QString name = m_portName.isEmpty() ? w->cB_portBox->currentText() : m_portName;
        dialoge::information(w, QStringLiteral("Messung nicht möglich"),
                             QStringLiteral("<b>Die Schnittstelle '") + name
                                 + QStringLiteral("\n' ist nicht geöffnet!</b>"));
        return;
    }
    w->kurvenEnden.clear();
    w->beendeteKanaele = 0;
    delete kalibrierKnopf.data();
    delete abbrechenKnopf.data();
    knopfListe.clear();
    if (w->zweiKanalAngefordert) {
        w->xWerte.clear();
        w->kanal1X.clear();
        w->kanal2X.clear();
        w->yWerte.clear();
        w->kanal1Y.clear();
        w->kanal2Y.clear();
    }
    kalibrierModus = false;
    w->statusBar()->showMessage(QStringLiteral("Aufnahme von Messwerten"));
    if (abfrageTimer) {
        abfrageTimer->stop();
        abfrageTimer->deleteLater();
        abfrageTimer = nullptr;
    }
    vorStart = false;

    if (w->tastenMessung && w->xWerte.isEmpty()) {
        // The starting point of a Return-key measurement: no volume yet.
        const double y = measurement::sechsStellen(kalibrierterWert(aktuellerWert));
        const QString yText = measurement::messText(y);
        w->lE_Xaktuell->setText(QStringLiteral("0"));
        w->lE_Yaktuell->setText(yText);
        w->listWidget->addItem(measurement::messzeile(1, QStringLiteral("0"), yText));
        w->messwertEintragen(0.0, y, QStringLiteral("ml"),
                             messeinheit.isEmpty() ? QStringLiteral("---") : messeinheit);
    }

    beendenKnopf->setGeometry(197, 508, 140, 26);
    beendenKnopf->setDefault(true);
    beendenKnopf->show();
    verbergen();
    w->pB_rechteYachse->hide();
    w->pB_grossanzeige->show();

    messuhr.start();
    messTimer = new QTimer(this);
    // The ticks give the X values: a coarse timer could fire 5 % early.
    messTimer->setTimerType(Qt::PreciseTimer);
    send2usb();
    connect(messTimer, &QTimer::timeout, this, &MyMess::send2usb);
    messTimer->start(messintervall * 1000);
    mywidget_fuer_Messung_vorbereiten();
}

void MyMess::send2usb()
{
    MyWidget *w = mainwin;
    // A closed port records nothing: no X without its Y.
    if (!port || !port->isOpen())
        return;
    if (m_wertErhalten && !vorStart)
        aktuellesX = measurement::tickX(messuhr.elapsed(), messintervall, w->gleichlaufBuerette, w->zeit100ml);
    if (!istDauersender()) {
        const QString zeichen = w->lE_sendEdit_usb->text();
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
    if (!vorStart && m_wertErhalten && !w->tastenMessung)
        schreibe_werte2list();
}

void MyMess::schreibe_werte2list()
{
    MyWidget *w = mainwin;
    double y = measurement::sechsStellen(aktuellerWert);
    if (kalibrierModus)
        return;     // the calibration dialog takes the reading
    if (kalibriert)
        y = measurement::sechsStellen(kalibrierterWert(y));
    if (w->zweiKanalModus)
        return;     // two channels record differently

    const int k = w->xWerte.size() + 1;
    const QString xText = measurement::messText(aktuellesX);
    const QString yText = measurement::messText(y);
    const double x = measurement::parseReading(xText);
    const bool zweiKanalTasten = w->taste && w->taste->zweiKanalTasten;
    if (!zweiKanalTasten) {
        if (k == 1 || !w->messListe) {
            delete w->messListe.data();
            w->messListe = new QListWidget(w);
            w->messListe->setGeometry(50, 60, 120, 240);
            w->messListe->show();
        }
        const QString zeile = measurement::messzeile(k, xText, yText);
        w->listWidget->addItem(zeile);
        w->messListe->addItem(zeile);
        w->messListe->scrollToBottom();
        w->label->setText(QStringLiteral("%1 Messwerte").arg(k));
        w->lE_Xaktuell->setText(xText);
        w->lE_Yaktuell->setText(yText);
    }
    const QString xEinheit = (w->gleichlaufBuerette || zweiKanalTasten) ? QStringLiteral("ml") : QStringLiteral("sec");
    w->messwertEintragen(x, y, xEinheit, messeinheit.isEmpty() ? QStringLiteral("---") : messeinheit);
    w->pB_rechteYachse->hide();
    w->listWidget->scrollToBottom();
}

void MyMess::mywidget_fuer_Messung_vorbereiten()
{
    MyWidget *w = mainwin;
    w->messungLaeuft = true;
    for (QWidget *x : {static_cast<QWidget *>(w->l_Xaktuell), static_cast<QWidget *>(w->lE_Xaktuell),
                       static_cast<QWidget *>(w->l_Yaktuell), static_cast<QWidget *>(w->lE_Yaktuell)})
        x->show();

    QList<QObject *> sperren;
    for (int i = 0; i < w->menuAktionen.size(); ++i) {
        if (i != 4 && i != 5)    // "alle Werte anzeigen", "keine Werte anzeigen" stay
            sperren << w->menuAktionen[i];
    }
    // Opening a file into the store that is being recorded would mix the
    // file's values into the measurement.
    for (QAction *m : w->menuBar()->actions()) {
        if (!m->menu())
            continue;
        for (QAction *a : m->menu()->actions())
            if (a->text() == QStringLiteral("Datei &öffnen..."))
                sperren << a;
    }
    sperren << w->listWidget;
    for (int i = 0; i < w->werkzeugKnoepfe.size(); ++i) {
        if (w->werkzeugKnoepfe[i] != w->infosKnopf)
            sperren << w->werkzeugKnoepfe[i];
    }
    for (QObject *o : sperren) {
        if (!o->signalsBlocked() && !w->messSperre.contains(o)) {
            o->blockSignals(true);
            w->messSperre << o;
        }
    }
    // Return and Escape go to the main window from now on.
    w->activateWindow();
    w->setFocus();
}

// ---- End and cancel ----

void MyMess::beende_Messung()
{
    if (m_beendet || vorStart)
        return;
    m_beendet = true;
    MyWidget *w = mainwin;

    delete grossanzeigeFrame;
    grossanzeigeFrame = nullptr;
    lcdY1 = lcdX1 = lcdY2 = lcdX2 = nullptr;
    einheitY1 = einheitX1 = einheitY2 = einheitX2 = nullptr;
    kalibriert = false;
    referenzWerte.clear();
    anzeigeWerte.clear();
    if (messTimer)
        messTimer->stop();

    const bool zweiKanal = w->zweiKanalModus || w->zweiKanalLaden;
    if (port)
        port->close();
    if (zweiKanal) {
        ++w->beendeteKanaele;
        w->zweiKanalLaden = true;
    } else {
        w->zweiKanalLaden = false;
    }
    if (beendenKnopf)
        beendenKnopf->hide();
    setzePort(nullptr);
    for (QObject *o : qAsConst(w->messSperre))
        o->blockSignals(false);
    w->messSperre.clear();

    const QString text = w->xWerte.isEmpty() ? QStringLiteral("<b>Es liegen keine Messwerte vor!</b>")
                                             : QStringLiteral("<b>Die Messung wurde beendet!</b>");
    if (!zweiKanal) {
        dialoge::information(w, QStringLiteral("Ende der Messung"), text);
        kurveNeuAufbauen();
    }

    w->messungLaeuft = false;
    w->pB_beenden->show();
    w->statusBar()->showMessage(QStringLiteral("Die Aufnahme von Messwerten ist abgeschlossen"));
    w->kurvenEnden.append(w->wertAnzahl);
    if (!zweiKanal) {
        w->urXWerte = w->xWerte;
        w->urYWerte = w->yWerte;
    }
    aktiviere_verborgenes();
    abloesen();
    // Saving needs values; with none the end message has said so already.
    if (!zweiKanal && !w->zweiKanalLaden && !w->xWerte.isEmpty())
        w->infos_speichern();
    w->messungVergessen(this);
}

void MyMess::kurveNeuAufbauen()
{
    // The curve is rebuilt from the rows recorded, so that it holds exactly
    // what the list shows. Without a row list (no Return press after the
    // start) the list of values holds the starting point.
    MyWidget *w = mainwin;
    QStringList zeilen;
    QListWidget *quelle = w->messListe ? w->messListe.data() : w->listWidget;
    for (int i = 0; i < quelle->count(); ++i)
        zeilen << quelle->item(i)->text();
    const QString xLabel = w->xEinheitLabel->text();
    const QString yLabel = w->yEinheitLabel->text();
    w->alleKurvenLoeschen();
    const QString xEinheit = (w->gleichlaufBuerette || w->tastenMessung) ? QStringLiteral("ml") : QStringLiteral("sec");
    const QString yEinheit = messeinheit.isEmpty() ? QStringLiteral("---") : messeinheit;
    for (const QString &zeile : qAsConst(zeilen)) {
        if (const auto p = measurement::zeileLesen(zeile)) {
            w->listWidget->addItem(zeile);
            w->messwertEintragen(p->x, p->y, xEinheit, yEinheit, false);
        }
    }
    delete w->messListe.data();
    w->xEinheitLabel->setText(xLabel);
    w->yEinheitLabel->setText(yLabel);
    w->pB_rechteYachse->hide();
    if (!w->xWerte.isEmpty())
        w->pB_zeichnenClicked();

    w->messInfos = QStringLiteral("Messreihe vom ")
                   + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                   + QStringLiteral(", ") + QString::number(w->xWerte.size()) + QStringLiteral(" Messwerte");
    w->kurvenInfos.append(w->messInfos);
}

void MyMess::aktiviere_verborgenes()
{
    MyWidget *w = mainwin;
    w->lE_Xaktuell->clear();
    w->lE_Yaktuell->clear();
    for (QWidget *x : {static_cast<QWidget *>(w->lE_Xaktuell), static_cast<QWidget *>(w->lE_Yaktuell),
                       static_cast<QWidget *>(w->l_Xaktuell), static_cast<QWidget *>(w->l_Yaktuell),
                       static_cast<QWidget *>(w->pB_grossanzeige)})
        x->hide();
    w->tE_ADWwerte->clear();
    w->tE_param->clear();
    w->lE_sendEdit_usb->clear();
    w->lE_Wandler->clear();
    for (QWidget *k : {static_cast<QWidget *>(w->pB_beenden), static_cast<QWidget *>(w->pB_loeschen),
                       static_cast<QWidget *>(w->pB_zeichnen), static_cast<QWidget *>(w->pB_einlesen),
                       static_cast<QWidget *>(w->pB_messen)})
        k->show();
    // The recording allowed only the line style; the finished curve may be
    // drawn in every style again.
    w->rB_PunkteKurve->setEnabled(true);
    w->rB_PunkteLinienKurve->setEnabled(true);
    for (QObject *o : qAsConst(w->messSperre))
        o->blockSignals(false);
    w->messSperre.clear();
}

void MyMess::abbruch_parameter()
{
    MyWidget *w = mainwin;
    if (messTimer)
        messTimer->stop();
    if (abfrageTimer)
        abfrageTimer->stop();
    setzePort(nullptr);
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
    for (QWidget *k : {static_cast<QWidget *>(w->pB_beenden), static_cast<QWidget *>(w->pB_loeschen),
                       static_cast<QWidget *>(w->pB_zeichnen), static_cast<QWidget *>(w->pB_einlesen),
                       static_cast<QWidget *>(w->pB_messen)})
        k->show();
    for (QObject *o : qAsConst(w->messSperre))
        o->blockSignals(false);
    w->messSperre.clear();
    abloesen();
    w->messungVergessen(this);
}

void MyMess::abloesen()
{
    // The form's buttons outlive this object; until its deferred deletion
    // they must no longer reach it.
    MyWidget *w = mainwin;
    for (QObject *sender : {static_cast<QObject *>(w->pB_messstart), static_cast<QObject *>(w->pB_messparam),
                            static_cast<QObject *>(w->pB_openttyusb), static_cast<QObject *>(w->pB_zeigeUSB)})
        disconnect(sender, nullptr, this, nullptr);
    if (messTimer)
        messTimer->stop();
    if (abfrageTimer)
        abfrageTimer->stop();
}

void MyMess::verbergen()
{
    MyWidget *w = mainwin;
    w->pB_zeigeUSB->setGeometry(221, 326, 206, 31);
    w->pB_zeigeUSB->setText(QStringLiteral("Schnittstelle auswählen"));
    w->pB_zeigeUSB->setFlat(false);
    w->pB_openttyusb->setGeometry(221, 376, 206, 31);
    w->pB_openttyusb->setText(QStringLiteral("Schnittstelle öffnen"));
    for (QWidget *x : {static_cast<QWidget *>(w->pB_messstart), static_cast<QWidget *>(w->pB_openttyusb),
                       static_cast<QWidget *>(w->pB_rechteYachse), static_cast<QWidget *>(w->mess_group_frame),
                       static_cast<QWidget *>(w->l_messwerte), static_cast<QWidget *>(w->l_messparam),
                       static_cast<QWidget *>(w->l_wandlerdaten), static_cast<QWidget *>(w->l_sendezeichen),
                       static_cast<QWidget *>(w->cB_portBox), static_cast<QWidget *>(w->lE_Wandler)})
        x->hide();
    w->tE_ADWwerte->clear();
    w->tE_ADWwerte->hide();
    w->tE_param->clear();
    w->tE_param->hide();
    for (QWidget *x : {static_cast<QWidget *>(w->lE_sendEdit_usb), static_cast<QWidget *>(w->pB_messparam),
                       static_cast<QWidget *>(w->pB_secml), static_cast<QWidget *>(w->pB_zeigeUSB)})
        x->hide();
}

// ---- Large display, calibration, second channel: later versions ----

void MyMess::grossanzeigeAnlegen()
{
    grossanzeigeFrame = new MyFrame(QString(), mainwin);
    grossanzeigeFrame->hide();
    lcdY1 = new QLCDNumber(grossanzeigeFrame);
    lcdX1 = new QLCDNumber(grossanzeigeFrame);
    lcdY2 = new QLCDNumber(grossanzeigeFrame);
    lcdX2 = new QLCDNumber(grossanzeigeFrame);
    einheitY1 = new QLabel(grossanzeigeFrame);
    einheitX1 = new QLabel(grossanzeigeFrame);
    einheitY2 = new QLabel(grossanzeigeFrame);
    einheitX2 = new QLabel(grossanzeigeFrame);
}

void MyMess::Mess_Grossanzeige()
{
    dialoge::information(mainwin, QStringLiteral("Messwert - Großanzeige"), hinweisNochNicht());
}

void MyMess::show_in_mywidget()
{
    if (grossanzeigeFrame)
        grossanzeigeFrame->hide();
}

void MyMess::kalibrierFrame()
{
    dialoge::information(mainwin, QStringLiteral("Kalibrierung der Messwerte "), hinweisNochNicht());
}

void MyMess::input_Eichwert() {}

void MyMess::set_Eichwert() {}

void MyMess::zweiKanalmessung()
{
    // Without the second channel the first meter is measured on its own.
    dialoge::information(mainwin, QStringLiteral("2-Kanalmessung"), hinweisNochNicht());
    mainwin->zweiKanalAngefordert = false;
}
