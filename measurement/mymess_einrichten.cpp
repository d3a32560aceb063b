// The measurement object's setup: parameters from the parameter file or
// the converter dialog, the measuring parameters, listing and opening the
// port, and the live readings before and during the measurement.
#include "measurement/mymess.h"

#include "app/mywidget.h"
#include "app/programmordner.h"
#include "measurement/framereader.h"
#include "measurement/messablauf.h"
#include "measurement/messparameter.h"
#include "measurement/mytaste.h"
#include "measurement/protocols.h"
#include "measurement/qtserialport.h"
#include "measurement/readingtext.h"
#include "measurement/sigrokquelle.h"
#include "measurement/sigrokwahl.h"
#include "ui/dialoge.h"
#include "ui/myframe.h"
#include "ui/mylabel.h"
#include "ui/wertliste.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

const QString kSucheLaeuft = QStringLiteral("Das Messgerät wird gesucht …");

QFont schrift(const QWidget *w, int punkt, bool fett)
{
    QFont f = w->font();
    f.setPointSize(punkt);
    f.setBold(fett);
    return f;
}

// The port box is narrow, port names are long ("/dev/serial/by-id/usb-…"):
// its drop-down is made as wide as its longest entry.
void portListeAnpassen(QComboBox *box)
{
    int breite = box->width();
    for (int i = 0; i < box->count(); ++i)
        breite = qMax(breite, box->fontMetrics().horizontalAdvance(box->itemText(i)) + 40);
    box->view()->setMinimumWidth(breite);
}

// Its tool tip names the port shown, which the box may cut off.
void portTippSetzen(QComboBox *box, const QString &name)
{
    const QString tipp = QStringLiteral("Aufklappliste der Schnittstellen");
    box->setToolTip(name.trimmed().isEmpty() ? tipp : tipp + QLatin1Char('\n') + name.trimmed());
}

} // namespace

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
    // A libsigrok meter has its own source; its driver talks to the port.
    if (const auto treiber = measurement::sigrokTreiberAus(geraetName)) {
        setzePort(new measurement::SigrokQuelle(*treiber, this));
        return;
    }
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
    // The user's own copy (written by the parameter dialog) before the shipped file.
    const QString pfad = programmordner::parameterdateiLesen(mainwin->datenOrdner, programmordner::benutzerOrdner(),
                                                             geraetSchluessel);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        dialoge::warnung(mainwin, QStringLiteral("Wandlerparameter"),
                         QStringLiteral("<b>Die Parameterdatei '%1'\nist nicht vorhanden!</b>")
                             .arg(programmordner::anzeigePfad(pfad)));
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
    w->hauptknoepfeZeigen(false);
    w->messpanel.lE_sendEdit_usb->setText(sendezeichen.toUpper());
    if (measurement::sendefelderVerbergen(wandlerparameter())) {
        w->messpanel.lE_sendEdit_usb->hide();
        w->messpanel.l_sendezeichen->hide();
    }
    portAnlegen();
    wandlerDaten = measurement::wandlerText(wandlerparameter());
    w->messpanel.lE_Wandler->setText(wandlerDaten);
    w->messpanel.tE_param->setHtml(measurement::startParamText(w->gleichlaufBuerette, w->zeit100ml));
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
    w->messpanel.pB_openttyusb->setFont(schrift(w->messpanel.pB_openttyusb, w->messpanel.pB_openttyusb->font().pointSize(), true));
    w->messpanel.pB_zeigeUSB->setFont(schrift(w->messpanel.pB_zeigeUSB, w->messpanel.pB_zeigeUSB->font().pointSize(), true));
    w->messpanel.pB_messstart->hide();
    w->messpanel.pB_openttyusb->hide();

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

    // The shipped data folder may be read-only (installed program): the
    // parameters go to the user's data folder, which is read first.
    const QString pfad = programmordner::parameterdateiSchreiben(programmordner::benutzerOrdner(),
                                                                 QStringLiteral("myadw"));
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    // The parameters apply to this measurement either way; only a file that
    // was written completely is reported as saved.
    const data::Meldung fehler = measurement::speichereMyadw(pfad, p);
    if (!fehler.text.isEmpty())
        dialoge::warnung(w, QStringLiteral("Wandlerparameter"), fehler.text);
    else
        dialoge::information(w, QStringLiteral("Wandlerparameter"),
                             QStringLiteral("<b>Die Wandlerdaten wurden in '") + programmordner::anzeigePfad(pfad)
                                 + QStringLiteral("'\nim aktuellen Verzeichnis gespeichert!</b>"));

    w->messpanel.lE_Wandler->setText(wandlerDaten);
    if (m_wandlerDialog)
        m_wandlerDialog->deleteLater();
    m_wandlerFelder.clear();

    w->hauptknoepfeZeigen(false);
    w->messpanel.lE_sendEdit_usb->setText(sendezeichen);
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
    // The fields show what applies now, so that "übernehmen" without an
    // edit changes nothing.
    m_intervallEdit = new QLineEdit(QString::number(messintervall), f);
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
    m_faktorBox->setCurrentText(QString::number(wandlerfaktor));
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
        connect(mainwin->messpanel.tE_param, &QTextEdit::textChanged, f, &QWidget::close);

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

    QTextEdit *t = mainwin->messpanel.tE_param;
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
    w->messpanel.cB_portBox->addItems(namen);
    portListeAnpassen(w->messpanel.cB_portBox);
    // A port that the system does not list (a pseudo-terminal, a symbolic
    // link) can be typed.
    w->messpanel.cB_portBox->setEditable(true);
    w->messpanel.pB_openttyusb->setToolTip(QStringLiteral("LMT-Klick öffnet die angezeigte Schnittstelle"));
    w->messpanel.pB_openttyusb->show();
    w->messpanel.pB_zeigeUSB->setGeometry(221, 326, 206, 31);
    w->messpanel.pB_zeigeUSB->setText(QStringLiteral("Schnittstelle auswählen --->"));
    w->messpanel.pB_zeigeUSB->setToolTip(QStringLiteral("rechts steht meistens\ndie aktive Schnittstelle"));
    w->messpanel.cB_portBox->setFocus();
}

void MyMess::portboxEinrichten()
{
    // The port name can be typed at once; typing offers "Schnittstelle öffnen".
    QComboBox *box = mainwin->messpanel.cB_portBox;
    box->setEditable(true);
    portTippSetzen(box, box->currentText());
    connect(box, &QComboBox::editTextChanged, this, [box](const QString &name) { portTippSetzen(box, name); });
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &name) {
        MyWidget *w = mainwin;
        if (vorStart && !(port && port->isOpen()) && !name.trimmed().isEmpty()) {
            w->messpanel.pB_openttyusb->setToolTip(QStringLiteral("LMT-Klick öffnet die angezeigte Schnittstelle"));
            w->messpanel.pB_openttyusb->show();
        }
    });
}

void MyMess::openusbport()
{
    MyWidget *w = mainwin;
    portAnlegen();
    delete m_leser;
    m_leser = nullptr;
    if (auto *quelle = qobject_cast<measurement::Messquelle *>(port)) {
        // A source decodes its meter itself: its readings take the way of
        // decoded frames.
        connect(quelle, &measurement::Messquelle::readingReceived, this, &MyMess::portDaten, Qt::UniqueConnection);
        connect(quelle, &measurement::Messquelle::overloadReceived, this, &MyMess::portUeberlauf, Qt::UniqueConnection);
        connect(quelle, &measurement::Messquelle::einheitErkannt, this, &MyMess::einheitErkannt, Qt::UniqueConnection);
        connect(quelle, &measurement::Messquelle::geoeffnet, this, &MyMess::portGeoeffnet, Qt::UniqueConnection);
        connect(quelle, &measurement::Messquelle::nichtGeoeffnet, this, &MyMess::portNichtGeoeffnet,
                Qt::UniqueConnection);
    } else {
        m_leser = new measurement::FrameReader(port, measurement::protocolFor(geraetName), this);
        connect(m_leser, &measurement::FrameReader::readingReceived, this, &MyMess::portDaten);
        connect(m_leser, &measurement::FrameReader::overloadReceived, this, &MyMess::portUeberlauf);
    }

    m_portName = w->messpanel.cB_portBox->currentText().trimmed();
    m_verbindungVerloren = false;
    if (m_portName.isEmpty() || !port->open(measurement::portSettings(wandlerparameter(), m_portName))) {
        portNichtGeoeffnet();
        return;
    }
    // A source that looks for its meter in the background says later
    // whether it opened; the window goes on meanwhile.
    if (!port->isOpen()) {
        w->messpanel.pB_openttyusb->setEnabled(false);
        w->statusMelden(kSucheLaeuft);
        return;
    }
    portGeoeffnet();
}

void MyMess::portGeoeffnet()
{
    MyWidget *w = mainwin;
    sucheVorbei();
    // A typed name that opened joins the list, whose drop-down shows it whole.
    if (w->messpanel.cB_portBox->findText(m_portName) < 0) {
        w->messpanel.cB_portBox->addItem(m_portName);
        w->messpanel.cB_portBox->setCurrentIndex(w->messpanel.cB_portBox->count() - 1);
        portListeAnpassen(w->messpanel.cB_portBox);
    }
    m_wertErhalten = false;
    m_ueberlauf = false;
    m_seitLetztemRahmen.start();
    if (measurement::isDauersender(geraetName)) {
        w->messpanel.pB_messstart->setFocus();
        w->messpanel.lE_sendEdit_usb->hide();
    }

    kalibrierKnopf = new QPushButton(QStringLiteral("Kalibriermessung"), w);
    kalibrierKnopf->setGeometry(221, 326, 206, 31);
    kalibrierKnopf->setFont(schrift(kalibrierKnopf, kalibrierKnopf->font().pointSize(), true));
    kalibrierKnopf->setToolTip(QStringLiteral("Festlegung der Werte für eine 2-Punktkalibrierung"));
    knopfListe.append(kalibrierKnopf);
    kalibrierKnopf->show();
    connect(kalibrierKnopf.data(), &QPushButton::clicked, this, &MyMess::kalibrierFrame);

    w->messpanel.pB_openttyusb->setFont(w->font());
    w->messpanel.pB_messstart->show();
    w->messpanel.pB_zeigeUSB->hide();
    w->messpanel.pB_openttyusb->hide();
    w->messpanel.lE_sendEdit_usb->clearFocus();

    if (!measurement::isDauersender(geraetName))
        send2usb();
    if (w->zweiKanalAngefordert)
        zweiKanalmessung();
}

void MyMess::sucheVorbei()
{
    // The port button works again and the status line no longer says that
    // a meter is looked for.
    MyWidget *w = mainwin;
    w->messpanel.pB_openttyusb->setEnabled(true);
    if (w->statusBar()->currentMessage() == kSucheLaeuft)
        w->statusBar()->clearMessage();
}

void MyMess::portNichtGeoeffnet()
{
    // Said at once, while the port buttons are still there for a second try.
    MyWidget *w = mainwin;
    sucheVorbei();
    const QString text = m_portName.isEmpty()
                             ? QStringLiteral("<b>Es ist keine Schnittstelle angegeben!</b><br>"
                                              "Bitte eine Schnittstelle auswählen oder ihren Namen eingeben.")
                             : QStringLiteral("<b>Die Schnittstelle '%1' lässt sich nicht öffnen!</b><br>%2")
                                   .arg(m_portName.toHtmlEscaped(), port->errorString().toHtmlEscaped());
    dialoge::warnung(w, QStringLiteral("Schnittstelle öffnen"), text);
    w->messpanel.pB_openttyusb->show();
    w->messpanel.cB_portBox->setFocus();
    if (w->messpanel.cB_portBox->lineEdit())
        w->messpanel.cB_portBox->lineEdit()->selectAll();
}

void MyMess::portVerloren(const QString &)
{
    // The device is gone: record nothing more, keep what was recorded, and
    // let the user end and save as usual.
    m_verbindungVerloren = true;
    zeitgeberAnhalten();
    if (port)
        port->close();
    if (mainwin->zweiKanalModus && !vorStart) {
        kanalVerlorenZeigen();
        return;
    }
    mainwin->statusMelden(
        QStringLiteral("Verbindung zum Messgerät unterbrochen – die bisherigen Messwerte bleiben erhalten."));
}

void MyMess::portDaten(double wert, const QString &)
{
    // A reading that the converter factor carries past the largest number
    // is shown and treated like an overload of the display.
    if (!std::isfinite(wandlerfaktor * wert)) {
        portUeberlauf();
        return;
    }
    m_wertErhalten = true;
    m_ueberlauf = false;
    m_seitLetztemRahmen.restart();
    aktuellerWert = wandlerfaktor * wert;
    if (!kalibrierModus) {
        anzeigeAnhaengen(measurement::readingText(aktuellerWert));
        return;
    }
    schreibe_werte2list();
    if (kalibriert)
        anzeigeAnhaengen(measurement::readingText(kalibrierterWert(aktuellerWert)));
}

void MyMess::einheitErkannt(const QString &einheit)
{
    // The meter's unit fills an empty unit; one the user entered stays.
    if (!messeinheit.isEmpty() || einheit.isEmpty() || !vorStart)
        return;
    messeinheit = einheit;
    // An open "Messparameter" gets the unit in its field and writes the list
    // when it is taken; otherwise the list of parameters shows it now.
    if (m_messparamFrame) {
        if (m_einheitEdit && m_einheitEdit->text().isEmpty())
            m_einheitEdit->setText(einheit);
        return;
    }
    QTextEdit *t = mainwin->messpanel.tE_param;
    t->clear();
    t->insertHtml(measurement::messparameterText(measurement::Messparameter{messintervall, messeinheit, wandlerfaktor},
                                                 mainwin->gleichlaufBuerette, mainwin->zeit100ml));
}

void MyMess::portUeberlauf()
{
    // The meter is there but shows no value: the reading before stays in
    // aktuellerWert, and no tick records it while the overload lasts.
    m_ueberlauf = true;
    m_seitLetztemRahmen.restart();
    if (!kalibrierModus)
        anzeigeAnhaengen(measurement::overloadText());
}

void MyMess::anzeigeAnhaengen(const QString &zeile)
{
    QTextEdit *t = mainwin->messpanel.tE_ADWwerte;
    QTextCursor c(t->document());
    c.movePosition(QTextCursor::End);
    c.insertText(zeile + QLatin1Char('\n'));
    t->moveCursor(QTextCursor::End);
}

// ---- Start, ticks, recording ----
