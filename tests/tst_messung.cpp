// The live measurement in the main window with a fake port: meter choice and
// parameter files, the converter dialog and "myadw.dat", the measuring
// parameters, cancelling, a port that does not open, garbage and overloads
// from the meter, a lost port, the locking of the main window, the lists
// while recording, the burette choice and the Return-key recording with the
// equivalence point estimated while titrating.
#include "messtest.h"
#include "data/journal.h"
#include "data/journalschreiber.h"

#include <QDirIterator>
#include "kleinerdatentraeger.h"

#include "app/programmordner.h"
#include "evaluation/aepschaetzung.h"
#include "numbers/zahllesen.h"
#include "titration.h"
#include "measurement/encoders.h"
#include "measurement/mytaste.h"
#include "ui/mylabel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QToolButton>

#include <limits>

using dialoge::Art;
using measurement::SerialPort;
using namespace messtest;

// Both enums are column types in geraeteParameter_data. Qt Test stores its rows by meta type, so
// they are declared here, at global scope and ahead of their first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(SerialPort::Parity)
Q_DECLARE_METATYPE(SerialPort::StopBits)

class TestMessung : public QObject
{
    Q_OBJECT
private slots:
    // Each test function builds a Messumgebung of its own, with its own main window and script of
    // dialog answers. None relies on what an earlier one left behind, so they can be run singly.
    void geraetewahlBleibtBestehen();
    void einfuehrungHatFlachenKnopf();
    void geraeteParameter_data();
    void geraeteParameter();
    void fehlendeParameterdatei();
    void wandlerDialogSchreibtMyadw();
    void wandlerDialogVollerDatentraeger();
    void wandlerNameMitKomma();
    void messparameter_data();
    void messparameter();
    void messparameterOhneAenderung();
    void abbrechenLaesstNichtsZurueck_data();
    void abbrechenLaesstNichtsZurueck();
    void startOhneOffeneSchnittstelle();
    void falscherPortname();
    void portnameOhneAuswahlTippen();
    void muellIstKeinMesswert_data();
    void muellIstKeinMesswert();
    void ueberlaufZeigtOL_data();
    void ueberlaufZeigtOL();
    void faktorUeberlaufIstKeinMesswert();
    void aufnahmeSperrtUndEndeGibtFrei();
    void journalHaeltJedenWert();
    void messungIstEinSchritt();
    void journalSynctNachgezogen();
    void journalBeimStart_data();
    void journalBeimStart();
    void journalAufraeumen_data();
    void journalAufraeumen();
    void listenWaehrendDerAufnahme_data();
    void listenWaehrendDerAufnahme();
    void endeOhneMesswerte();
    void verbindungVerloren();
    void abfrageWiederholtSichVorDemStart();
    void buerettenWahl_data();
    void buerettenWahl();
    void zeit100ml_data();
    void zeit100ml();
    void tastenmessung();
    void aepSchaetzungBeimTitrieren();
    void keineSchaetzungGegenDieZeit();
    void messenMitGeladenerKurve();
};

// Goes through the choice window by hand instead of calling einrichten, because the radio buttons
// have to be looked at between the opening of the window and "Ok".
void TestMessung::geraetewahlBleibtBestehen()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    // The answer is laid down before the clicks, because the dialog it is meant for turns up in
    // the course of them and must find its answer waiting.
    u.t->skript.knopf("weiter");
    QVERIFY(klick(w->pB_messen));
    QVERIFY(klick(knopf(fenster("Messung mit/ohne Bürette"), "ohne Volumenerfassung")));
    QWidget *auswahl = fenster("AD-Wandler-Auswahl");
    QVERIFY(auswahl);
    auto *adw = knopf<QRadioButton>(auswahl, "Steiber ADW-16");
    auto *vc = knopf<QRadioButton>(auswahl, "Voltcraft VC-820");
    auto *ja = knopf<QRadioButton>(auswahl, "ja");
    auto *nein = knopf<QRadioButton>(auswahl, "nein");
    QVERIFY(adw && vc && ja && nein);
    // Collects the texts of the checked meters and leaves out "ja" and "nein", which are radio
    // buttons of the same window. Comparing the whole list catches both faults at once: no meter
    // checked, and two meters checked.
    const auto geraete = [&] {
        QStringList g;
        for (QRadioButton *r : auswahl->findChildren<QRadioButton *>())
            if (r->isChecked() && r != ja && r != nein)
                g << r->text();
        return g;
    };
    QCOMPARE(geraete(), QStringList{"Steiber ADW-16"});
    // The preselected meter clicked twice stays the one checked meter.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(ankreuzen(adw));
        QCOMPARE(geraete(), QStringList{"Steiber ADW-16"});
        QVERIFY(nein->isChecked());
    }
    // Another meter takes the check, and keeps it when clicked again.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(ankreuzen(vc));
        QCOMPARE(geraete(), QStringList{"Voltcraft VC-820"});
    }
    QVERIFY(ankreuzen(adw));
    QCOMPARE(geraete(), QStringList{"Steiber ADW-16"});
    // "ja"/"nein" is a group of its own.
    QVERIFY(ankreuzen(ja));
    QVERIFY(!nein->isChecked());
    QCOMPARE(geraete(), QStringList{"Steiber ADW-16"});
    for (int i = 0; i < 2; ++i) {
        QVERIFY(ankreuzen(nein));
        QVERIFY(nein->isChecked() && !ja->isChecked());
        QCOMPARE(geraete(), QStringList{"Steiber ADW-16"});
    }

    QVERIFY(klick(knopf(auswahl, "Ok")));
    QVERIFY(w->aktuelleMessung);
    // The line lists name, baud rate, parity, data bits, stop bits, send character, Dtr and Rts. A
    // "-" in the sixth place means that nothing is sent to the meter. A listed meter brings these
    // values along, so the entry dialog checked next stays away.
    QCOMPARE(w->messpanel.lE_Wandler->text(), QString("Steiber ADW-16, 9600, keine (none), 8, 1, -, Dtr: true, Rts: false"));
    QVERIFY(!fenster("AD-Wandler: Parametereingabe"));
}

void TestMessung::einfuehrungHatFlachenKnopf()
{
    Messumgebung u(true);
    QVERIFY(u.einrichten("Voltcraft VC-820"));
    // Without this flag the test would pass when the introduction is never shown, since the loop
    // skips all dialogs with another title.
    bool gefunden = false;
    for (const dialoge::Aufruf &a : u.t->skript.aufrufe()) {
        if (a.titel != "Messung mit AD-Wandler")
            continue;
        gefunden = true;
        QCOMPARE(a.knoepfe.size(), 3);
        QCOMPARE(a.knoepfe[0].text, QString("abbrechen"));
        QVERIFY(!a.knoepfe[0].flach);
        QCOMPARE(a.knoepfe[1].text, QString("weiter"));
        QVERIFY(!a.knoepfe[1].flach);
        QVERIFY(a.knoepfe[2].text.isEmpty());
        QVERIFY(a.knoepfe[2].flach);
    }
    QVERIFY(gefunden);
}

void TestMessung::geraeteParameter_data()
{
    // The text puts parity before the data bits, the columns have it the other way round. The
    // ME-42 text "600, keine (none), 7, 2, D" thus stands for baud 600, 7 data bits, Parity::None,
    // StopBits::Two and the request "D".
    QTest::addColumn<QString>("geraet");
    QTest::addColumn<QString>("wandlerText");
    QTest::addColumn<bool>("sendefelder");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("datenbits");
    QTest::addColumn<SerialPort::Parity>("paritaet");
    QTest::addColumn<SerialPort::StopBits>("stoppbits");
    QTest::addColumn<QByteArray>("anfrage");   // written when the port opens

    QTest::newRow("VC-820 sendet selbst")
        << "Voltcraft VC-820" << "Voltcraft VC-820, 2400, keine (none), 8, 1, -, Dtr: true, Rts: false"
        << false << 2400 << 8 << SerialPort::Parity::None << SerialPort::StopBits::One << QByteArray();
    QTest::newRow("UT70B ungerade Parität")
        << "UNI-T UT70B" << "UNI-T UT70B, 2400, ungerade (odd), 7, 1, -, Dtr: true, Rts: false"
        << false << 2400 << 7 << SerialPort::Parity::Odd << SerialPort::StopBits::One << QByteArray();
    // The one row with a send character: the two send fields are shown for it, and opening the
    // port writes "D" at once. In the other rows the fields stay hidden and nothing is written.
    QTest::newRow("ME-42 auf Anfrage")
        << "Voltcraft ME-42" << "Voltcraft ME-42, 600, keine (none), 7, 2, D, Dtr: true, Rts: false"
        << true << 600 << 7 << SerialPort::Parity::None << SerialPort::StopBits::Two << QByteArray("D");
    QTest::newRow("ADW-16 ohne Sendezeichen")
        << "Steiber ADW-16" << "Steiber ADW-16, 9600, keine (none), 8, 1, -, Dtr: true, Rts: false"
        << false << 9600 << 8 << SerialPort::Parity::None << SerialPort::StopBits::One << QByteArray();
}

// Follows the parameters of a meter over both halves of the setup: first what the panel shows
// while no port is open, then what arrives at the fake port when it is opened.
void TestMessung::geraeteParameter()
{
    QFETCH(QString, geraet);
    QFETCH(QString, wandlerText);
    QFETCH(bool, sendefelder);
    QFETCH(int, baud);
    QFETCH(int, datenbits);
    QFETCH(SerialPort::Parity, paritaet);
    QFETCH(SerialPort::StopBits, stoppbits);
    QFETCH(QByteArray, anfrage);
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten(geraet);
    QVERIFY(m);
    QCOMPARE(w->messpanel.lE_Wandler->text(), wandlerText);
    QCOMPARE(w->messpanel.lE_sendEdit_usb->isVisible(), sendefelder);
    QCOMPARE(w->messpanel.l_sendezeichen->isVisible(), sendefelder);
    QVERIFY(w->messpanel.mess_group_frame->isVisible());
    QCOMPARE(w->messpanel.mess_group_frame->title(), QString("Messen: Messparameter"));
    QVERIFY(w->messpanel.tE_param->toPlainText().contains("Messintervall: 1"));
    // During the setup the main buttons are away, and so are the buttons for opening the port and
    // for starting. The start button may appear only once a port is open, which is checked further
    // down.
    QVERIFY(!w->pB_messen->isVisible());
    QVERIFY(!w->pB_beenden->isVisible());
    QVERIFY(!w->messpanel.pB_openttyusb->isVisible());
    QVERIFY(!w->messpanel.pB_messstart->isVisible());

    QVERIFY(u.portOeffnen("ttyFAKE0"));
    QVERIFY(u.fake);
    QVERIFY(u.fake->isOpen());
    QCOMPARE(u.fake->lastSettings.name, QString("ttyFAKE0"));
    QCOMPARE(u.fake->lastSettings.baud, baud);
    QCOMPARE(u.fake->lastSettings.dataBits, datenbits);
    QCOMPARE(u.fake->lastSettings.parity, paritaet);
    QCOMPARE(u.fake->lastSettings.stopBits, stoppbits);
    // Dtr and Rts are no columns because the texts of all four rows say "Dtr: true, Rts: false". A
    // row with other values would need columns for them.
    QVERIFY(u.fake->lastSettings.dtr);
    QVERIFY(!u.fake->lastSettings.rts);
    // Compares all bytes written so far, so a request sent twice at the opening would fail as well
    // as a missing one.
    QCOMPARE(u.fake->written, anfrage);
    QVERIFY(w->messpanel.pB_messstart->isVisible());
    QVERIFY(!w->messpanel.pB_zeigeUSB->isVisible());
    QVERIFY(knopf(w, "Kalibriermessung") && knopf(w, "Kalibriermessung")->isVisible());
}

void TestMessung::fehlendeParameterdatei()
{
    Messumgebung u(true);
    // Has to stand between the two steps around it: the environment must have laid out its folder,
    // and the setup must not have read the file yet. The check on remove makes sure that there was
    // a file to take away.
    QVERIFY(QFile::remove(u.ordner.filePath("datfiles/vc820.dat")));
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Warnung, "Wandlerparameter", &text));
    QCOMPARE(text, QString("<b>Die Parameterdatei './datfiles/vc820.dat'\nist nicht vorhanden!</b>"));
    // A missing file does not stop the setup. The measurement object exists, the entry dialog
    // opens in place of the file, and the parameter line stays empty until something has been
    // entered.
    QVERIFY(fenster("AD-Wandler: Parametereingabe"));
    QVERIFY(u.w->messpanel.lE_Wandler->text().isEmpty());
}

// "myadw.dat" on a full disk: the old parameters stay, the warning says the
// disk is full, and the parameters entered still apply to this measurement.
void TestMessung::wandlerDialogVollerDatentraeger()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    KleinerDatentraeger d;
    QVERIFY(d.gueltig());
    // Must be set before benutzerOrdner() is asked for the path. The check on the start of the
    // path then proves that the file lies on the small disk and not in a real user folder.
    qputenv("XDG_DATA_HOME", d.pfad().toLocal8Bit());     // Messumgebung restores it
    const QString datei = programmordner::benutzerOrdner() + "/datfiles/myadw.dat";
    QVERIFY(datei.startsWith(d.pfad()));
    QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
    // The file holds one parameter per line: name, baud rate, parity, data bits, stop bits, send
    // character, Dtr, Rts. The name "Alt" and 9600 differ from the "Neu" and 2400 entered later,
    // so old and new can be told apart.
    const QByteArray alt = "Alt\n9600\nkeine (none)\n8\n1\nD\nDtr:true\nRts:false";
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(alt) == alt.size());
    }
    MyMess *m = u.einrichten("eigene Eingaben");
    QVERIFY(m);
    QWidget *dialog = fenster("AD-Wandler: Parametereingabe");
    QVERIFY(dialog);
    const QList<QComboBox *> felder = dialog->findChildren<QComboBox *>();
    QCOMPARE(felder.size(), 8);
    felder[0]->setEditText("Neu");
    felder[1]->setCurrentText("2400");
    // Forgets the dialogs of the setup, so that the checks below see only what the click on "Werte
    // übernehmen" brings up.
    u.t->skript.leeren();
    // The disk is filled as late as possible: the old file and the setup come before it, only the
    // saving itself is to run out of space.
    QVERIFY(d.fuellen(0));
    // The result is kept and checked only after freigeben(). A failing QVERIFY leaves the function
    // at once, and the disk would then still be full.
    const bool geklickt = klick(knopf(dialog, "Werte übernehmen"));
    d.freigeben();
    QVERIFY(geklickt);

    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Warnung, "Wandlerparameter", &text));
    // The exact wording is compared only where echt() holds. Elsewhere it is enough that a warning
    // with this title came.
    if (d.echt())
        QCOMPARE(text, QString::fromUtf8("Auf dem Datenträger ist nicht genug Platz für die Datei 'myadw.dat'. "
                                         "Bitte an einem anderen Ort speichern oder Platz schaffen."));
    QVERIFY(!dialogGezeigt(u.t->skript, Art::Information, "Wandlerparameter"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old content must be there byte for byte. Opening the file itself for writing would
    // already have emptied it before the lack of space shows, so a failed save may not touch it.
    QCOMPARE(f.readAll(), alt);
    QVERIFY2(w->messpanel.lE_Wandler->text().startsWith("Neu, 2400"), qPrintable(w->messpanel.lE_Wandler->text()));
}

// A round trip: the entries go through the dialog into the file, from there into the panel and the
// port settings, and are read back from the file by a second measurement.
void TestMessung::wandlerDialogSchreibtMyadw()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    // The shipped data folder of an installed program is read-only: the
    // parameters are stored in the user's data folder and read from there.
    const QString benutzerDatei = programmordner::benutzerOrdner() + "/datfiles/myadw.dat";
    // Guards the surroundings of the test: the path must lie in the temporary folder, or the test
    // would overwrite a real "myadw.dat".
    QVERIFY(benutzerDatei.startsWith(u.ordner.path()));
    MyMess *m = u.einrichten("eigene Eingaben");
    QVERIFY(m);
    // Own input has no file to miss: no warning, straight to the dialog.
    QVERIFY(!dialogGezeigt(u.t->skript, Art::Warnung, "Wandlerparameter"));
    QWidget *d = fenster("AD-Wandler: Parametereingabe");
    QVERIFY(d);
    // The boxes have no names to go by and are reached by position: 0 name, 1 baud rate, 2 data
    // bits, 3 parity, 4 stop bits, 5 send character, 6 Dtr, 7 Rts. The count is checked before the
    // first index is used; a box added to the dialog shows there.
    const QList<QComboBox *> felder = d->findChildren<QComboBox *>();
    QCOMPARE(felder.size(), 8);
    // The blanks are typed on purpose: the file and the panel below have "Test" without them. In
    // the same way the small "d" of the send character is stored as "D".
    felder[0]->setEditText(" Test ");
    felder[1]->setCurrentText("2400");
    felder[2]->setCurrentText("7");
    felder[3]->setCurrentText("ungerade (odd)");
    felder[4]->setCurrentText("2");
    felder[5]->setEditText("d");
    felder[6]->setCurrentText("true");
    felder[7]->setCurrentText("false");
    QVERIFY(klick(knopf(d, "Werte übernehmen")));

    QVERIFY(!QFile::exists(u.ordner.filePath("datfiles/myadw.dat")));
    QFile datei(benutzerDatei);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(datei.readAll()),
             QString("Test\n2400\nungerade (odd)\n7\n2\nD\nDtr:true\nRts:false"));
    // Straight from the dialog the line has "Dtr:true" without a blank, just as in the file. Read
    // back from the file at the end of this test, it has "Dtr: true" with one. Both spellings are
    // expected.
    QCOMPARE(w->messpanel.lE_Wandler->text(), QString("Test, 2400, ungerade (odd), 7, 2, D, Dtr:true, Rts:false"));
    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Information, "Wandlerparameter", &text));
    QCOMPARE(text, QString("<b>Die Wandlerdaten wurden in './benutzer/tst_messung/datfiles/myadw.dat'\nim aktuellen Verzeichnis gespeichert!</b>"));
    // A closing window can still be found until the event loop has run, hence the repeated look
    // instead of a single one.
    QTRY_VERIFY(!fenster("AD-Wandler: Parametereingabe"));

    // The port buttons are used again from "Schnittstelle auswählen".
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    QCOMPARE(u.fake->lastSettings.baud, 2400);
    QCOMPARE(u.fake->lastSettings.dataBits, 7);
    QCOMPARE(u.fake->lastSettings.parity, SerialPort::Parity::Odd);
    QCOMPARE(u.fake->lastSettings.stopBits, SerialPort::StopBits::Two);
    QCOMPARE(u.fake->written, QByteArray("D"));   // "Test" is asked for its readings

    // The stored parameters come back through "gespeicherte Wandlerdaten".
    QVERIFY(klick(m->abbrechenKnopf));
    QVERIFY(u.einrichten("gespeicherte Wandlerdaten"));
    QCOMPARE(w->messpanel.lE_Wandler->text(), QString("Test, 2400, ungerade (odd), 7, 2, D, Dtr: true, Rts: false"));
}

void TestMessung::wandlerNameMitKomma()
{
    // A name with ", " is saved and read back whole: the decoder is chosen by
    // it and the serial settings stay on their lines.
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("eigene Eingaben");
    QVERIFY(m);
    QWidget *d = fenster("AD-Wandler: Parametereingabe");
    QVERIFY(d);
    const QList<QComboBox *> felder = d->findChildren<QComboBox *>();
    QCOMPARE(felder.size(), 8);
    // Typed key by key into the line edit, not set as a whole, so that the box has to let the
    // comma through while the user types.
    QTest::keyClicks(felder[0]->lineEdit(), "Voltcraft, VC-820");
    felder[1]->setCurrentText("2400");
    felder[2]->setCurrentText("7");
    felder[3]->setCurrentText("ungerade (odd)");
    felder[4]->setCurrentText("2");
    // The send character starts with "-" and has a comma as well. It is stored in capitals as "-,
    // X", and the meter still counts as one that sends by itself.
    QTest::keyClicks(felder[5]->lineEdit(), "-, x");
    felder[6]->setCurrentText("false");
    felder[7]->setCurrentText("true");
    QVERIFY(klick(knopf(d, "Werte übernehmen")));
    // Split at ", " this line has ten parts instead of eight, and "VC-820" would stand where the
    // baud rate belongs. It is therefore good for showing only; the values read back below have to
    // come from the separate lines of the file.
    QCOMPARE(w->messpanel.lE_Wandler->text(), QString("Voltcraft, VC-820, 2400, ungerade (odd), 7, 2, -, X, Dtr:false, Rts:true"));
    QVERIFY(klick(m->abbrechenKnopf));

    m = u.einrichten("gespeicherte Wandlerdaten");
    QVERIFY(m);
    QCOMPARE(m->geraetName, QString("Voltcraft, VC-820"));
    QCOMPARE(m->sendezeichen, QString("-, X"));
    QCOMPARE(w->messpanel.lE_Wandler->text(), QString("Voltcraft, VC-820, 2400, ungerade (odd), 7, 2, -, X, Dtr: false, Rts: true"));
    QVERIFY(!w->messpanel.lE_sendEdit_usb->isVisible());   // a meter that sends by itself
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    QCOMPARE(u.fake->lastSettings.baud, 2400);
    QCOMPARE(u.fake->lastSettings.dataBits, 7);
    QCOMPARE(u.fake->lastSettings.parity, SerialPort::Parity::Odd);
    QCOMPARE(u.fake->lastSettings.stopBits, SerialPort::StopBits::Two);
    QVERIFY(!u.fake->lastSettings.dtr);
    QVERIFY(u.fake->lastSettings.rts);
    QVERIFY(u.fake->written.isEmpty());
    // The frame is understood only if the decoder for the VC-820 was picked, so the value 1.25
    // proves that the name with the comma was recognised.
    u.fake->feed(vc820(1.25));
    QCOMPARE(m->aktuellerWert, 1.25);
    QVERIFY(klick(m->abbrechenKnopf));
}

void TestMessung::messparameter_data()
{
    // feld is what the input shows after "übernehmen"; the comma becomes a point there even in the
    // refused "0,5". sollIntervall is 3 in the refused rows, the interval entered beforehand.
    // "2,7" gives 2: the fraction is cut off, and rounding to 3 could not be told from a refusal.
    QTest::addColumn<QString>("intervall");
    QTest::addColumn<QString>("faktor");
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("sollIntervall");
    QTest::newRow("Dezimalkomma") << "2,7" << "10" << true << "2.7" << 2;
    QTest::newRow("ganze Sekunden") << "5" << "1000" << true << "5" << 5;
    QTest::newRow("null") << "0" << "10" << false << "0" << 3;
    QTest::newRow("negativ") << "-4" << "10" << false << "-4" << 3;
    QTest::newRow("keine Zahl") << "schnell" << "10" << false << "schnell" << 3;
    QTest::newRow("unter einer Sekunde") << "0,5" << "10" << false << "0.5" << 3;
}

void TestMessung::messparameter()
{
    QFETCH(QString, intervall);
    QFETCH(QString, faktor);
    QFETCH(bool, angenommen);
    QFETCH(QString, feld);
    QFETCH(int, sollIntervall);
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);

    // Fills in the dialog and hands it back, so that the caller can see what became of it. Null
    // means that the button or the window was not there. The first line edit is the interval, the
    // second the unit; the only combo box is the factor.
    auto eingeben = [&](const QString &iv, const QString &einheit, const QString &f) -> QWidget * {
        if (!klick(w->messpanel.pB_messparam))
            return nullptr;
        QWidget *d = fenster("Messparameter");
        if (!d)
            return nullptr;
        const QList<QLineEdit *> edits = d->findChildren<QLineEdit *>();
        edits[0]->setText(iv);
        edits[1]->setText(einheit);
        d->findChild<QComboBox *>()->setCurrentText(f);
        klick(knopf(d, "übernehmen"));
        return d;
    };
    // A valid interval first, so that a refused entry has one to keep.
    QVERIFY(eingeben("3", "mV", "1"));
    QTRY_VERIFY(!fenster("Messparameter"));
    QCOMPARE(m->messintervall, 3);

    QWidget *d = eingeben(intervall, "pH", faktor);
    QVERIFY(d);
    // Read directly after the click. In the accepted rows the dialog is closing, and the next
    // QTRY_VERIFY runs the event loop, after which d may no longer exist.
    QCOMPARE(d->findChildren<QLineEdit *>().at(0)->text(), feld);
    QCOMPARE(m->messintervall, sollIntervall);
    QString text;
    // The warning and the acceptance exclude each other: an accepted entry shows no warning, a
    // refused one must show it.
    QCOMPARE(dialogGezeigt(u.t->skript, Art::Warnung, "Messparameter", &text), !angenommen);
    if (angenommen) {
        QTRY_VERIFY(!fenster("Messparameter"));
        QCOMPARE(m->messeinheit, QString("pH"));
        QCOMPARE(m->wandlerfaktor, faktor.toInt());
        const QString p = w->messpanel.tE_param->toPlainText();
        QVERIFY2(p.contains(QString("Messintervall: %1").arg(sollIntervall)), qPrintable(p));
        QVERIFY(p.contains("Messwerteinheit: pH"));
        QVERIFY(p.contains(QString("Wandlerfaktor: %1").arg(faktor)));
    } else {
        QVERIFY(text.contains("mindestens 1 Sekunde"));
        QVERIFY(fenster("Messparameter"));   // still open for a correction
        // "pH" was typed together with the bad interval but is not taken: a refused dialog changes
        // none of the values, not even those that were fine by themselves.
        QCOMPARE(m->messeinheit, QString("mV"));
    }

    // The tick timer runs with the interval taken.
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    u.fake->feed(vc820(1.5));
    QVERIFY(klick(w->messpanel.pB_messstart));
    QVERIFY(m->messTimer);
    // The timer counts milliseconds. "2,7" gives 2 s and thus 2000; after a refused entry it runs
    // with the 3000 of the interval entered before.
    QCOMPARE(m->messTimer->interval(), sollIntervall * 1000);
    QVERIFY(klick(m->beendenKnopf));
}

// Saving a dialog that nobody changed must not put the values back to the start values. The first
// round therefore moves all three away from them, for example the interval from 1 to 4.
void TestMessung::messparameterOhneAenderung()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(klick(w->messpanel.pB_messparam));
    QWidget *d = fenster("Messparameter");
    QVERIFY(d);
    QCOMPARE(d->findChildren<QLineEdit *>().at(0)->text(), QString("1"));
    d->findChildren<QLineEdit *>().at(0)->setText("4");
    d->findChildren<QLineEdit *>().at(1)->setText("pH");
    d->findChild<QComboBox *>()->setCurrentText("100");
    QVERIFY(klick(knopf(d, "übernehmen")));
    QTRY_VERIFY(!fenster("Messparameter"));

    // Opened again, the fields show what applies; "übernehmen" keeps it.
    QVERIFY(klick(w->messpanel.pB_messparam));
    d = fenster("Messparameter");
    QVERIFY(d);
    QCOMPARE(d->findChildren<QLineEdit *>().at(0)->text(), QString("4"));
    QCOMPARE(d->findChildren<QLineEdit *>().at(1)->text(), QString("pH"));
    QCOMPARE(d->findChild<QComboBox *>()->currentText(), QString("100"));
    // Pressed without touching a field. If the dialog filled its fields with start values or
    // misread its own text, the interval would no longer be 4 here.
    QVERIFY(klick(knopf(d, "übernehmen")));
    QTRY_VERIFY(!fenster("Messparameter"));
    QCOMPARE(m->messintervall, 4);
    QCOMPARE(m->messeinheit, QString("pH"));
    QCOMPARE(m->wandlerfaktor, 100);
    QVERIFY(w->messpanel.tE_param->toPlainText().contains("Messintervall: 4"));
    QVERIFY(klick(m->abbrechenKnopf));
}

void TestMessung::abbrechenLaesstNichtsZurueck_data()
{
    // The word names the stage at which the setup is given up; the test function branches on it:
    // "auswahl" after the choice of the meter, "dialog" in the entry dialog, "offen" with an open
    // port, "tasten" in the mode with the Return key.
    QTest::addColumn<QString>("wann");
    QTest::newRow("nach der Geräteauswahl") << "auswahl";
    QTest::newRow("im Wandlerdialog") << "dialog";
    QTest::newRow("nach dem Öffnen") << "offen";
    QTest::newRow("Return-Tastenmessung eingerichtet") << "tasten";
}

void TestMessung::abbrechenLaesstNichtsZurueck()
{
    QFETCH(QString, wann);
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = nullptr;
    // The mode with the Return key is reached through another button of the burette window and has
    // a window of its own in between, so it cannot use einrichten.
    if (wann == "tasten") {
        QVERIFY(klick(w->pB_messen));
        QVERIFY(klick(knopf(fenster("Messung mit/ohne Bürette"), "gewöhnliche Bürette")));
        u.t->skript.knopf("weiter");
        QVERIFY(klick(knopf(fenster("Return-Tastenmessung"), "ok")));
        m = u.waehlen("Voltcraft VC-820");
    } else {
        m = u.einrichten(wann == "dialog" ? "eigene Eingaben" : "Voltcraft VC-820");
    }
    QVERIFY(m);
    // A QPointer becomes null when its object is destroyed. Only that way can the test see later
    // that the measurement, and in the stage "offen" its port, are really gone; a plain pointer
    // would keep its old value.
    QPointer<MyMess> messung = m;
    QPointer<FakeSerialPort> port;
    if (wann == "offen") {
        QVERIFY(u.portOeffnen("ttyFAKE0"));
        port = u.fake;
        QVERIFY(port->isOpen());
    }
    // In this stage the way out is the button of the dialog itself; elsewhere it is the cancel
    // button that belongs to the measurement. Both have to end in the same state.
    if (wann == "dialog")
        QVERIFY(klick(knopf(fenster("AD-Wandler: Parametereingabe"), "abbrechen")));
    else
        QVERIFY(klick(m->abbrechenKnopf));

    // The main window lets go of the measurement at once, while the object is destroyed only when
    // the event loop runs. Hence a plain check here and a repeated one in the next line.
    QVERIFY(!w->aktuelleMessung);
    QTRY_VERIFY(messung.isNull());
    QVERIFY(w->findChildren<MyMess *>().isEmpty());
    QVERIFY(!port || port.isNull());
    QVERIFY(!fenster("AD-Wandler: Parametereingabe"));
    QVERIFY(!knopf(w, "abbrechen"));
    QVERIFY(!knopf(w, "Kalibriermessung") || !knopf(w, "Kalibriermessung")->isVisible());
    // The casts give the entries one common type, which a list in braces needs in a range-based
    // loop. The five buttons are the ones of the idle main window and must all be back.
    for (QWidget *k : {static_cast<QWidget *>(w->pB_messen), static_cast<QWidget *>(w->pB_beenden),
                       static_cast<QWidget *>(w->pB_einlesen), static_cast<QWidget *>(w->pB_zeichnen),
                       static_cast<QWidget *>(w->pB_loeschen)})
        QVERIFY(k->isVisible());
    QVERIFY(!w->messpanel.mess_group_frame->isVisible());
    QVERIFY(!w->messpanel.pB_zeigeUSB->isVisible());
    QVERIFY(!w->tastenMessung);
    QVERIFY(!w->messungLaeuft);

    // A new measurement can be set up afterwards.
    QVERIFY(u.einrichten("Voltcraft VC-820"));
}

// The port is opened in the normal way and then closed directly at the fake, without the panel
// hearing of it. The start therefore has to look at the port itself and must not rely on the
// opening having worked.
void TestMessung::startOhneOffeneSchnittstelle()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    u.fake->close();
    QVERIFY(klick(w->messpanel.pB_messstart));
    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Information, "Messung nicht möglich", &text));
    QCOMPARE(text, QString("<b>Die Schnittstelle 'ttyFAKE0'\nist nicht geöffnet!</b>"));
    QVERIFY(!w->messungLaeuft);
    // The refused start leaves the measurement in the state before the start, so it can still be
    // cancelled with the button used next.
    QVERIFY(m->vorStart);
    QVERIFY(klick(m->abbrechenKnopf));
}

// Three tries with the same measurement: no name, a name that fails, and a name that works. The
// first two must leave everything ready for the next one.
void TestMessung::falscherPortname()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    // The port object exists before a port has been opened. That is what lets the test count the
    // openings and set failOpen in advance.
    QVERIFY(u.fake);
    // The state in which a port can still be chosen: the list and both port buttons are shown,
    // starting and calibrating are not offered. It has to hold after each failed try.
    const auto portKnoepfeDa = [w] {
        return w->messpanel.pB_zeigeUSB->isVisible() && w->messpanel.pB_openttyusb->isVisible() && w->messpanel.cB_portBox->isVisible()
               && !w->messpanel.pB_messstart->isVisible() && !knopf(w, "Kalibriermessung");
    };

    // No name at all.
    QVERIFY(klick(w->messpanel.pB_zeigeUSB));
    w->messpanel.cB_portBox->setEditText(QString());
    QVERIFY(klick(w->messpanel.pB_openttyusb));
    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Warnung, "Schnittstelle öffnen", &text));
    QCOMPARE(text, QString("<b>Es ist keine Schnittstelle angegeben!</b><br>"
                           "Bitte eine Schnittstelle auswählen oder ihren Namen eingeben."));
    // An empty name is turned away before the port is asked at all; the warning does not come from
    // a failed opening.
    QCOMPARE(u.fake->openCalls, 0);
    QVERIFY(portKnoepfeDa());

    // A name that does not open: said at the opening, in German, with the
    // name as typed; the port buttons stay for a second try.
    u.t->skript.leeren();
    u.fake->failOpen = true;
    QVERIFY(u.portEintippen("/dev/ttyUSB7"));
    QVERIFY(dialogGezeigt(u.t->skript, Art::Warnung, "Schnittstelle öffnen", &text));
    QCOMPARE(text, QString("<b>Die Schnittstelle '/dev/ttyUSB7' lässt sich nicht öffnen!</b><br>Gerät nicht gefunden"));
    QVERIFY(portKnoepfeDa());
    QVERIFY(m->vorStart);
    // The tool tip carries the typed name even though it did not open, so a long name can be
    // checked for a typing error.
    QVERIFY(w->messpanel.cB_portBox->toolTip().endsWith("\n/dev/ttyUSB7"));
    QCOMPARE(w->messpanel.cB_portBox->findText("/dev/ttyUSB7"), -1);   // only names that opened join the list

    u.t->skript.leeren();
    u.fake->failOpen = false;
    QVERIFY(u.portEintippen("ttyFAKE0"));
    QVERIFY(u.fake->isOpen());
    QCOMPARE(u.fake->lastSettings.name, QString("ttyFAKE0"));
    // The script was emptied before this try, so 0 means that a successful opening shows no dialog
    // whatsoever.
    QCOMPARE(u.t->skript.anzahl(), 0);
    QVERIFY(w->messpanel.pB_messstart->isVisible());
    QVERIFY(!w->messpanel.pB_openttyusb->isVisible());
    u.fake->feed(vc820(2.5));
    QVERIFY(klick(w->messpanel.pB_messstart));
    // The start itself already records a value, the latest reading before it. No tick has to pass
    // for the first row.
    QCOMPARE(w->yWerte, QVector<double>{2.5});
    QVERIFY(klick(m->beendenKnopf));
}

void TestMessung::portnameOhneAuswahlTippen()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(!w->messpanel.pB_openttyusb->isVisible());
    // Typed at once, without "Schnittstelle auswählen" first.
    const QString lang = "/tmp/vexolab-messgeraet-im-chemieraum-links";
    QVERIFY(u.portEintippen(lang));
    QVERIFY(u.fake->isOpen());
    QCOMPARE(u.fake->lastSettings.name, lang);
    // The name can be read whole: in the tool tip and in the drop-down.
    QVERIFY2(w->messpanel.cB_portBox->toolTip().contains(lang), qPrintable(w->messpanel.cB_portBox->toolTip()));
    QVERIFY(w->messpanel.cB_portBox->findText(lang) >= 0);
    // The width of the name in pixels is the least width of the drop-down list; with less, the
    // list would shorten the entry.
    QVERIFY(w->messpanel.cB_portBox->view()->minimumWidth() >= w->messpanel.cB_portBox->fontMetrics().horizontalAdvance(lang));
    QVERIFY(klick(m->abbrechenKnopf));
}

void TestMessung::muellIstKeinMesswert_data()
{
    // gut holds a whole message with the value 1.5 in the format of the meter, muell holds bytes
    // that are no reading for it. The test sends muell both before the first good message and
    // after it.
    QTest::addColumn<QString>("geraet");
    QTest::addColumn<QByteArray>("gut");
    QTest::addColumn<QByteArray>("muell");
    const QByteArray vc = vc820(1.5);
    const QByteArray ut = measurement::encodeFrame(measurement::ProtocolId::Ut70b, 1.5);
    const QByteArray ms = measurement::encodeFrame(measurement::ProtocolId::Ms8250d, 1.5);
    QTest::newRow("VC-820 lauter 0xFF") << "Voltcraft VC-820" << vc << QByteArray(14, char(0xFF));
    QTest::newRow("VC-820 Bruchstück") << "Voltcraft VC-820" << vc << QByteArray::fromHex("17aa");
    QTest::newRow("VC-820 Zufall mit großer Zahl")
        << "Voltcraft VC-820" << vc << QByteArray::fromHex("4a7d3e0f5b27993fa203b4c1d2e5");
    QTest::newRow("UT70B Buchstaben") << "UNI-T UT70B" << ut << QByteArray("xyzxyzxyz\r\n");
    // The meter sends each frame twice; the second one is whole again.
    QTest::newRow("UT70B einzelnes CR") << "UNI-T UT70B" << ut + ut << QByteArray("\r");
    QTest::newRow("MS8250D Nullbytes") << "Mastech MS8250D" << ms << QByteArray(18, '\0');
    QTest::newRow("MS8250D lauter 0xFF") << "Mastech MS8250D" << ms << QByteArray(18, char(0xFF));
    QTest::newRow("ADW-16 Text") << "Steiber ADW-16" << QByteArray("  1.5000\r\n") << QByteArray("ERR?!\r\n");
    // The length is given because the bytes contain a zero. Taken as a plain C string, the array
    // would end after the first three.
    QTest::newRow("ME-42 Binärmüll") << "Voltcraft ME-42" << QByteArray("DC  1.500   V\r")
                                     << QByteArray("\x01\x80\xfe\x00\xff\x7f\x02\r", 8);
    QTest::newRow("ME-42 Text ohne Zahl") << "Voltcraft ME-42" << QByteArray("DC  1.500   V\r") << QByteArray("Hallo\r");
}

void TestMessung::muellIstKeinMesswert()
{
    QFETCH(QString, geraet);
    QFETCH(QByteArray, gut);
    QFETCH(QByteArray, muell);
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten(geraet);
    QVERIFY(m);
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    u.fake->feed(muell);
    // Frames cut by their time window end a little later.
    QTest::qWait(250);
    QVERIFY(!m->wertErhalten());
    QVERIFY(w->messpanel.tE_ADWwerte->toPlainText().isEmpty());
    // Starting is possible without a reading. The tick at the start then has nothing to record,
    // and the lists stay empty until a good message has come.
    QVERIFY(klick(w->messpanel.pB_messstart));
    QVERIFY(w->xWerte.isEmpty());   // nothing to record yet

    u.fake->feed(gut);
    QTRY_VERIFY(m->wertErhalten());
    // The tick is called by hand, so the test does not wait for the timer. The timer has an
    // interval of 1 s, and the waiting time of 250 ms below ends before its first own tick;
    // otherwise there would be more values than expected.
    m->send2usb();
    QCOMPARE(w->yWerte, QVector<double>{1.5});
    // Garbage between two ticks leaves the latest reading as it was.
    u.fake->feed(muell);
    QTest::qWait(250);
    m->send2usb();
    // The second tick records the same reading once more. Garbage neither replaces the value nor
    // keeps the tick from recording: 1.5 twice, not once.
    QCOMPARE(w->yWerte, (QVector<double>{1.5, 1.5}));
    QCOMPARE(m->aktuellerWert, 1.5);
    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->yWerte, (QVector<double>{1.5, 1.5}));
}

void TestMessung::ueberlaufZeigtOL_data()
{
    QTest::addColumn<QString>("geraet");
    // The protocol travels as a plain int, for which Qt Test needs no declaration of its own. The
    // test function turns it back into a ProtocolId.
    QTest::addColumn<int>("protokoll");
    QTest::addColumn<QByteArray>("ueberlauf");
    // Given infinity, encodeFrame builds the frame with which a meter reports an overload. The two
    // rows with text meters write that message out instead.
    const double inf = std::numeric_limits<double>::infinity();
    using measurement::ProtocolId;
    QTest::newRow("VC-820") << "Voltcraft VC-820" << int(ProtocolId::Vc820)
                            << measurement::encodeFrame(ProtocolId::Vc820, inf);
    QTest::newRow("UT70B") << "UNI-T UT70B" << int(ProtocolId::Ut70b) << measurement::encodeFrame(ProtocolId::Ut70b, inf);
    QTest::newRow("MS8250D") << "Mastech MS8250D" << int(ProtocolId::Ms8250d)
                             << measurement::encodeFrame(ProtocolId::Ms8250d, inf);
    QTest::newRow("ADW-16") << "Steiber ADW-16" << int(ProtocolId::Adw16) << QByteArray("OVER\r\n");
    QTest::newRow("ME-42") << "Voltcraft ME-42" << int(ProtocolId::TextMeter) << QByteArray("DC   OL     V\r");
}

// An overload is a state of its own beside the value: it is shown as "OL", but it neither replaces
// the latest number nor gets into the recorded lists.
void TestMessung::ueberlaufZeigtOL()
{
    QFETCH(QString, geraet);
    QFETCH(int, protokoll);
    QFETCH(QByteArray, ueberlauf);
    const auto wert = [&](double v) { return measurement::encodeFrame(measurement::ProtocolId(protokoll), v); };
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten(geraet);
    QVERIFY(m);
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    u.fake->feed(wert(2.5));
    QTRY_VERIFY(m->wertErhalten());
    u.fake->feed(ueberlauf);
    QTRY_VERIFY(m->ueberlauf());
    // The overload adds a line to the display of the incoming readings, it does not replace the
    // 2.5 above it.
    QCOMPARE(textZeilen(w->messpanel.tE_ADWwerte), (QStringList{"2.5", "OL"}));
    QCOMPARE(m->aktuellerWert, 2.5);   // an overload is no 0

    // A tick whose latest reading is an overload records nothing.
    QVERIFY(klick(w->messpanel.pB_messstart));
    QVERIFY(w->xWerte.isEmpty());
    QCOMPARE(w->messpanel.lE_Yaktuell->text(), QString("OL"));
    // The next normal reading ends the overload. The tick after it records 3, the tick after the
    // second overload records nothing, so a single value is left at the end.
    u.fake->feed(wert(3.0));
    QTRY_VERIFY(!m->ueberlauf());
    m->send2usb();
    u.fake->feed(ueberlauf);
    QTRY_VERIFY(m->ueberlauf());
    m->send2usb();
    QCOMPARE(w->messpanel.lE_Yaktuell->text(), QString("OL"));
    QCOMPARE(w->yWerte, QVector<double>{3.0});
    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->yWerte, QVector<double>{3.0});
    QCOMPARE(zeilen(w->listWidget).size(), 1);
    // The x of this row depends on the time the test has taken, so only the part after the slash
    // is compared.
    QVERIFY(zeilen(w->listWidget).first().endsWith("/3"));
}

void TestMessung::faktorUeberlaufIstKeinMesswert()
{
    // 1e307 times the converter factor 100 is past the largest number: it is
    // shown and treated as an overload, never recorded as "inf".
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Steiber ADW-16");
    QVERIFY(m);
    // Set directly at the measurement, since the dialog for it has tests of its own. From here
    // each reading counts a hundredfold: 2.5 becomes 250.
    m->wandlerfaktor = 100;
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    u.fake->feed("2.5\r\n");
    QTRY_VERIFY(m->wertErhalten());
    // 1e307 is itself still a valid double; only the product 1e309 is beyond the limit of about
    // 1.8e308. The check therefore has to follow the multiplication, one on the received number
    // would find nothing.
    u.fake->feed("1e307\r\n");
    QTRY_VERIFY(m->ueberlauf());
    QCOMPARE(textZeilen(w->messpanel.tE_ADWwerte), (QStringList{"250", "OL"}));
    QCOMPARE(m->aktuellerWert, 250.0);
    QVERIFY(klick(w->messpanel.pB_messstart));
    QVERIFY(w->xWerte.isEmpty());
    u.fake->feed("3\r\n");
    QTRY_VERIFY(!m->ueberlauf());
    m->send2usb();
    u.fake->feed("1e307\r\n");
    QTRY_VERIFY(m->ueberlauf());
    m->send2usb();
    QCOMPARE(w->yWerte, QVector<double>{300.0});
    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->yWerte, QVector<double>{300.0});
}

// Walks through a whole recording and looks at the window three times: while values are coming in,
// directly after the end, and when a second measurement is tried with the curve still there.
void TestMessung::aufnahmeSperrtUndEndeGibtFrei()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.vc820Offen(1.234);
    QVERIFY(m);
    QCOMPARE(textZeilen(w->messpanel.tE_ADWwerte), QStringList{"1.234"});
    QVERIFY(klick(w->messpanel.pB_messstart));

    // Recording: the panel is away, the current values and the end button are there.
    QVERIFY(w->messungLaeuft);
    QCOMPARE(u.t->status(), QString("Aufnahme von Messwerten"));
    QVERIFY(!w->messpanel.mess_group_frame->isVisible());
    QVERIFY(!w->messpanel.pB_messstart->isVisible());
    QVERIFY(w->messpanel.lE_Xaktuell->isVisible() && w->messpanel.lE_Yaktuell->isVisible());
    QVERIFY(w->messpanel.pB_grossanzeige->isVisible());
    QVERIFY(m->beendenKnopf->isVisible());
    QCOMPARE(m->beendenKnopf->geometry(), QRect(197, 508, 140, 26));
    QVERIFY(!knopf(w, "abbrechen"));
    QVERIFY(!knopf(w, "Kalibriermessung"));
    QCOMPARE(w->messpanel.lE_Yaktuell->text(), QString("1.234"));
    // The first value belongs to x = 0, whatever time has passed between the opening of the port
    // and the start.
    QCOMPARE(w->messpanel.lE_Xaktuell->text(), QString("0"));
    QCOMPARE(zeilen(w->messListe), QStringList{"1. 0/1.234"});
    QCOMPARE(w->xEinheiten, QStringList{"sec"});
    // Without an entry in the parameter dialog the unit is "---". It is stored with the curve and
    // stands at the axis after the end.
    QCOMPARE(w->yEinheiten, QStringList{"---"});

    // Of all menu entries only the two that show or hide the values stay usable.
    QStringList frei;
    int gesperrt = 0;
    // The lock works through blocked signals: an entry looks as usual, but triggering it reaches
    // nobody. Checking isEnabled() would therefore say nothing. Separators are left out, they do
    // nothing anyway.
    for (QAction *mm : w->menuBar()->actions())
        if (mm->menu())
            for (QAction *a : mm->menu()->actions())
                if (!a->isSeparator()) {
                    if (a->signalsBlocked())
                        ++gesperrt;
                    else
                        frei << a->text();
                }
    QCOMPARE(frei, (QStringList{"alle Werte &anzeigen", "&keine Werte anzeigen"}));
    // The menu entries, "Datei öffnen" and the three of the undo steps, but the two above.
    QCOMPARE(gesperrt, w->menuAktionen.size() + 1 + 3 - 2);
    for (QAction *a : {w->rueckgaengigAktion, w->wiederholenAktion, w->schritteAktion})
        QVERIFY(a->signalsBlocked());
    QAction *oeffnen = w->oeffnenAktion;
    QVERIFY(oeffnen && oeffnen->text() == "Datei &öffnen..." && oeffnen->signalsBlocked());
    QVERIFY(w->listWidget->signalsBlocked());
    // The info button is the one tool button that stays usable during the recording. In the check
    // after the end it must be as free as the others.
    for (QToolButton *b : w->werkzeugKnoepfe)
        QCOMPARE(b->signalsBlocked(), b != w->infosKnopf);

    // Readings arriving between ticks change what the next tick records.
    u.fake->feed(vc820(-2.5));
    m->send2usb();
    QCOMPARE(w->yWerte, (QVector<double>{1.234, -2.5}));
    QCOMPARE(w->label->text(), QString("2 Messwerte"));

    // Escape on the main window ends the measurement.
    QTest::keyClick(w, Qt::Key_Escape);
    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Information, "Ende der Messung", &text));
    QCOMPARE(text, QString("<b>Die Messung wurde beendet!</b>"));
    QVERIFY(!w->messungLaeuft);
    QVERIFY(!w->aktuelleMessung);
    QCOMPARE(u.t->status(), QString("Die Aufnahme von Messwerten ist abgeschlossen"));
    // Each lock checked above has its counterpart here. Something newly locked at the start must
    // also be released at the end, or it stays dead until the program is closed.
    for (QAction *a : w->menuAktionen)
        QVERIFY(!a->signalsBlocked());
    QVERIFY(!oeffnen->signalsBlocked());
    QVERIFY(!w->listWidget->signalsBlocked());
    for (QToolButton *b : w->werkzeugKnoepfe)
        QVERIFY(!b->signalsBlocked());
    for (QWidget *k : {static_cast<QWidget *>(w->pB_messen), static_cast<QWidget *>(w->pB_beenden),
                       static_cast<QWidget *>(w->pB_einlesen)})
        QVERIFY(k->isVisible());
    QVERIFY(!w->messpanel.lE_Xaktuell->isVisible());
    QVERIFY(!w->messpanel.pB_grossanzeige->isVisible());
    QVERIFY(w->rB_PunkteKurve->isEnabled());

    // The curve is rebuilt from the recorded rows.
    QVERIFY(!w->messListe);
    QCOMPARE(w->yWerte, (QVector<double>{1.234, -2.5}));
    // After a measurement the ur lists hold the same numbers as the working lists, since nothing
    // has been changed in the curve yet.
    QCOMPARE(w->urYWerte, w->yWerte);
    QCOMPARE(w->urXWerte, w->xWerte);
    QCOMPARE(w->kurvenAnzahl, 1);
    QCOMPARE(w->wertAnzahl, 2);
    // One curve with two values: the end is the index after its last value, 2. The ranges hold
    // start and end as a pair, 0 and 2.
    QCOMPARE(w->kurvenEnden, QVector<int>{2});
    QCOMPARE(w->kurvenBereiche, (QVector<int>{0, 2}));
    QCOMPARE(w->xEinheiten, QStringList{"sec"});
    QCOMPARE(w->yEinheitLabel->text(), QString("---"));
    QCOMPARE(zeilen(w->listWidget).size(), 2);
    QVERIFY(w->messInfos.startsWith("Messreihe vom "));
    QVERIFY(w->messInfos.endsWith(", 2 Messwerte"));
    QCOMPARE(w->kurvenInfos, QStringList{w->messInfos});
    QTRY_VERIFY(w->findChildren<MyMess *>().isEmpty());

    // With a curve in the store a new measurement is refused.
    u.t->skript.leeren();
    // The lists are not empty now, so the same button leads to a refusal. Recording into them
    // would mix two series.
    QVERIFY(klick(w->pB_messen));
    QVERIFY(klick(knopf(fenster("Messung mit/ohne Bürette"), "ohne Volumenerfassung")));
    QVERIFY(dialogGezeigt(u.t->skript, Art::Warnung, "Messung nicht möglich!", &text));
}

void TestMessung::listenWaehrendDerAufnahme_data()
{
    QTest::addColumn<bool>("vorher");
    QTest::newRow("Liste vorher verborgen") << false;
    QTest::newRow("Liste vorher sichtbar") << true;
}

// The large list is hidden for the time of the recording, and its earlier state has to come back
// afterwards. Always showing it at the end would fail the first row, always hiding it the second.
void TestMessung::listenWaehrendDerAufnahme()
{
    QFETCH(bool, vorher);
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    // Set before the start, since the state at that moment is the one to be restored.
    w->listWidget->setVisible(vorher);
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    u.fake->feed(vc820(1.0));
    QVERIFY(klick(w->messpanel.pB_messstart));
    u.fake->feed(vc820(2.0));
    m->send2usb();
    // Only the small live list shows the rows while recording.
    QVERIFY(w->messListe && w->messListe->isVisibleTo(w));
    QCOMPARE(zeilen(w->messListe).size(), 2);
    QVERIFY(!w->listWidget->isVisibleTo(w));
    QVERIFY(klick(m->beendenKnopf));
    QVERIFY(!w->messListe);
    QCOMPARE(w->listWidget->isVisibleTo(w), vorher);
    QCOMPARE(w->label->isVisibleTo(w), vorher);
    QCOMPARE(zeilen(w->listWidget).size(), 2);
}

void TestMessung::endeOhneMesswerte()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    QVERIFY(klick(w->messpanel.pB_messstart));
    m->send2usb();
    QVERIFY(w->xWerte.isEmpty());   // no reading yet: nothing recorded
    // Emptied right before the end, so that the count of 1 below covers just the dialogs that the
    // end itself shows.
    u.t->skript.leeren();
    QVERIFY(klick(m->beendenKnopf));
    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Information, "Ende der Messung", &text));
    QCOMPARE(text, QString("<b>Es liegen keine Messwerte vor!</b>"));
    QCOMPARE(u.t->skript.anzahl(), 1);   // no save dialog for nothing
    QVERIFY(w->xWerte.isEmpty());
    QCOMPARE(w->listWidget->count(), 0);
    QVERIFY(w->pB_messen->isVisible());
}

// A lost port stops the recording but does not end the measurement. Ending stays with the user,
// and until then the values must neither grow nor vanish.
void TestMessung::verbindungVerloren()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.vc820Offen(3.5);
    QVERIFY(m);
    QVERIFY(klick(w->messpanel.pB_messstart));
    u.fake->feed(vc820(3.75));
    m->send2usb();
    QCOMPARE(w->yWerte.size(), 2);

    u.fake->fail("Gerät entfernt");
    QCOMPARE(u.t->status(), QString("Verbindung zum Messgerät unterbrochen – die bisherigen Messwerte bleiben erhalten."));
    QVERIFY(m->verbindungVerloren());
    // With the timer at rest no further ticks come. Otherwise each one would record the last
    // reading again, as if the meter were still there.
    QVERIFY(!m->messTimer->isActive());
    // Nothing more is recorded, neither by a stray tick nor by late bytes.
    u.fake->feed(vc820(9.0));
    // The call by hand stands for a tick that was already on its way. Stopping the timer alone
    // would not be enough; send2usb has to check for the lost connection too. Both lists are
    // counted, as they must stay of equal length.
    m->send2usb();
    QCOMPARE(w->xWerte.size(), 2);
    QCOMPARE(w->yWerte.size(), 2);
    QVERIFY(w->messungLaeuft);
    QVERIFY(m->beendenKnopf->isVisible());

    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->yWerte, (QVector<double>{3.5, 3.75}));
    QCOMPARE(zeilen(w->listWidget).size(), 2);
    QVERIFY(!w->messungLaeuft);
    QVERIFY(w->pB_messen->isVisible());
}

// A meter that sends only on request has to be asked again and again. Before the start a timer of
// its own does that, afterwards the ticks do.
void TestMessung::abfrageWiederholtSichVorDemStart()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft ME-42");
    QVERIFY(m);
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    // The first request goes out with the opening. writes keeps each write apart, so the number of
    // requests can be counted.
    QCOMPARE(u.fake->writes, QList<QByteArray>{"D"});
    // Before the start the request repeats once per interval.
    QTRY_COMPARE_WITH_TIMEOUT(u.fake->writes.size(), 2, 3000);
    u.fake->feed("DC -1.234   V\r");
    QCOMPARE(m->aktuellerWert, -1.234);
    QVERIFY(klick(w->messpanel.pB_messstart));
    // The timer for asking must be gone once the recording runs, since the ticks now send the
    // request. With both there would be more requests than ticks.
    QVERIFY(!m->abfrageTimer);
    QCOMPARE(u.fake->writes.size(), 3);   // the tick at the start asks again
    QCOMPARE(w->yWerte, QVector<double>{-1.234});   // and records the answer before
    u.fake->feed("DC  2.000   V\r");
    m->send2usb();
    QCOMPARE(u.fake->writes.size(), 4);
    // Each tick asks and records the latest answer so far. The 2.0 came in reply to the third
    // request and is recorded by the tick that sends the fourth.
    QCOMPARE(w->yWerte, (QVector<double>{-1.234, 2.0}));
    QVERIFY(klick(m->beendenKnopf));
}

// "ohne" gives way whenever another choice is set with it: the rows with two choices expect the
// window of the second one.
void TestMessung::buerettenWahl_data()
{
    QTest::addColumn<bool>("ohne");
    QTest::addColumn<bool>("tasten");
    QTest::addColumn<bool>("gleichlauf");
    QTest::addColumn<QString>("folgt");   // window that follows "ok"; empty: none
    QTest::newRow("nichts gewählt") << false << false << false << "Messung mit/ohne Bürette";
    QTest::newRow("ohne Volumen") << true << false << false << "AD-Wandler-Auswahl";
    QTest::newRow("Gleichlauf") << false << false << true << "Gleichlaufbürette: Maßlösung";
    QTest::newRow("Returntaste") << false << true << false << "Return-Tastenmessung";
    QTest::newRow("ohne und Returntaste") << true << true << false << "Return-Tastenmessung";
    QTest::newRow("ohne und Gleichlauf") << true << false << true << "Gleichlaufbürette: Maßlösung";
}

void TestMessung::buerettenWahl()
{
    QFETCH(bool, ohne);
    QFETCH(bool, tasten);
    QFETCH(bool, gleichlauf);
    QFETCH(QString, folgt);
    Messumgebung u(true);
    MyWidget *w = u.w;
    u.t->skript.knopf("weiter");
    QVERIFY(klick(w->pB_messen));
    QWidget *f = fenster("Messung mit/ohne Bürette");
    QVERIFY(f);
    auto *rOhne = knopf<QRadioButton>(f, "ohne Vol.-Erfassung");
    auto *rTasten = knopf<QRadioButton>(f, "ja mit Returntaste");
    auto *rGleich = knopf<QRadioButton>(f, "nein ohne Returntaste");
    QVERIFY(rOhne && rTasten && rGleich);
    QVERIFY(!rOhne->isChecked() && !rTasten->isChecked() && !rGleich->isChecked());
    // The buttons are set directly, because two of the rows ask for a combination of choices, and
    // the handling of "ok" has to cope with it.
    rOhne->setChecked(ohne);
    rTasten->setChecked(tasten);
    rGleich->setChecked(gleichlauf);
    QVERIFY(klick(knopf(f, "ok")));
    // If nothing is chosen, the awaited window is the burette window itself. It stays open, and
    // the count of 0 further down shows that no message comes either.
    QTRY_VERIFY(fenster(folgt));
    QCOMPARE(w->tastenMessung, tasten);
    if (folgt == "Messung mit/ohne Bürette")
        QCOMPARE(u.t->skript.anzahl(), 0);
    else
        QTRY_VERIFY(!fenster("Messung mit/ohne Bürette"));
}

void TestMessung::zeit100ml_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<double>("zeit");   // 0: refused
    QTest::newRow("Dezimalkomma zählt") << "120,5" << 120.5;
    QTest::newRow("Vorgabetext") << "Zeit in sec" << 0.0;
    QTest::newRow("null") << "0" << 0.0;
    QTest::newRow("negativ") << "-5" << 0.0;
}

void TestMessung::zeit100ml()
{
    QFETCH(QString, eingabe);
    QFETCH(double, zeit);
    Messumgebung u(true);
    MyWidget *w = u.w;
    u.t->skript.knopf("weiter");
    QVERIFY(klick(w->pB_messen));
    QVERIFY(klick(knopf(fenster("Messung mit/ohne Bürette"), "Gleichlaufbürette")));
    QWidget *f = fenster("Gleichlaufbürette: Maßlösung");
    QVERIFY(f);
    auto *e = f->findChild<QLineEdit *>();
    QCOMPARE(e->text(), QString("Zeit in sec"));
    e->setText(eingabe);
    // Return in the input field confirms the entry; the test uses no button for it.
    QTest::keyClick(e, Qt::Key_Return);
    QTRY_VERIFY(!fenster("Gleichlaufbürette: Maßlösung"));
    // These three checks belong together. A refused time also drops the burette mode, shows the
    // message and does not go on to the meter; an accepted one does the opposite in all three.
    QCOMPARE(w->gleichlaufBuerette, zeit > 0);
    QCOMPARE(bool(fenster("AD-Wandler-Auswahl")), zeit > 0);
    QCOMPARE(dialogGezeigt(u.t->skript, Art::Information, "Zeit für 100 ml Maßlösung"), zeit == 0);
    if (zeit == 0)
        return;
    QCOMPARE(w->zeit100ml, zeit);
    MyMess *m = u.waehlen("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(!w->messpanel.pB_secml->isVisible());
    // The number can be written out here because "120,5" is the one row that gets past the return
    // above. A further accepted row would need its own text.
    QVERIFY(w->messpanel.tE_param->toPlainText().contains("100ml-Zeit: 120.5 [sec]"));
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    u.fake->feed(vc820(4.0));
    QVERIFY(klick(w->messpanel.pB_messstart));
    // The time counts as volume in this mode: with 120.5 s for 100 ml each second stands for 100 /
    // 120.5, or about 0.83 ml.
    QCOMPARE(w->xEinheiten, QStringList{"ml"});
    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->xEinheitLabel->text(), QString("ml"));
}

void TestMessung::tastenmessung()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    QVERIFY(klick(w->pB_messen));
    QVERIFY(klick(knopf(fenster("Messung mit/ohne Bürette"), "gewöhnliche Bürette")));
    QVERIFY(w->tastenMessung);
    QWidget *f = fenster("Return-Tastenmessung");
    QVERIFY(f);
    auto *spin = f->findChild<QDoubleSpinBox *>();
    QCOMPARE(spin->value(), 1.0);
    QCOMPARE(spin->minimum(), 0.5);
    QCOMPARE(spin->maximum(), 4.0);
    // A step other than the preset 1.0, so that the x values below prove that the input was read
    // and not just the preset used.
    spin->setValue(0.5);
    u.t->skript.knopf("weiter");
    QVERIFY(klick(knopf(f, "ok")));
    MyMess *m = u.waehlen("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(!w->messpanel.pB_secml->isVisible());
    QVERIFY(u.portOeffnen("ttyFAKE0"));
    u.fake->feed(vc820(2.0));

    QTest::keyClick(w, Qt::Key_Return);   // no measurement yet: nothing happens
    QVERIFY(w->xWerte.isEmpty());

    QVERIFY(klick(w->messpanel.pB_messstart));
    // The start records the first row at 0 ml. Return is needed only from the second value on.
    QCOMPARE(zeilen(w->listWidget), QStringList{"1. 0/2"});
    QCOMPARE(w->messpanel.lE_Xaktuell->text(), QString("0"));
    QCOMPARE(w->messpanel.lE_Yaktuell->text(), QString("2"));
    // Ticks record nothing in this mode.
    m->send2usb();
    QCOMPARE(w->xWerte.size(), 1);

    u.fake->feed(vc820(2.25));
    QTest::keyClick(w, Qt::Key_Return);
    spin->setValue(2.0);   // the step was taken at the first press
    u.fake->feed(vc820(3.5));
    // Key_Enter is the key of the number pad and Key_Return the one of the main block. Qt reports
    // them as different keys, so both are tried.
    QTest::keyClick(w, Qt::Key_Enter);
    // The x values grow by the step: 0, then 0.5, then 1. Had the change to 2.0 counted, the third
    // row would begin with 2.5.
    QCOMPARE(zeilen(w->messListe), (QStringList{"1. 0/2", "2. 0.5/2.25", "3. 1/3.5"}));
    QCOMPARE(zeilen(w->listWidget), zeilen(w->messListe));
    QCOMPARE(w->xEinheitLabel->text(), QString("ml"));
    QCOMPARE(w->messpanel.lE_Xaktuell->text(), QString("1"));
    QCOMPARE(w->messpanel.lE_Yaktuell->text(), QString("3.5"));
    QCOMPARE(w->xWerte, (QVector<double>{0, 0.5, 1.0}));

    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->messungLaeuft);
    // The mode ends with the measurement. If it stayed on, the Return key would go on being taken
    // for a recording, which the last check here rules out.
    QVERIFY(!w->tastenMessung);
    QCOMPARE(w->xWerte, (QVector<double>{0, 0.5, 1.0}));
    QCOMPARE(w->yWerte, (QVector<double>{2.0, 2.25, 3.5}));
    QCOMPARE(w->xEinheiten, QStringList{"ml"});
    QCOMPARE(w->xEinheitLabel->text(), QString("ml"));

    // Return after the end records nothing.
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(w->xWerte.size(), 3);
}

void TestMessung::aepSchaetzungBeimTitrieren()
{
    // Acetic acid (10 ml, 0.1 mol/l) titrated with 1 ml per Return press:
    // the estimate appears once the jump at 10 ml has passed, in the status
    // bar and below the current values, and follows every further value.
    const auto ph = [](int ml) { return titration::phEssigsaeure(ml); };
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.tastenmessungEinrichten(ph(0));
    QVERIFY(m);
    // Set directly, since the estimate names pH in its text and the expression below looks for it.
    m->messeinheit = "pH";
    QVERIFY(klick(w->messpanel.pB_messstart));
    QLabel *anzeige = w->messpanel.l_aepSchaetzung;
    QString vorher;
    for (int ml = 1; ml <= 14; ++ml) {
        u.fake->feed(vc820(ph(ml)));
        QTest::keyClick(w, Qt::Key_Return);
        // One more than the ml added, because the start has already recorded the value at 0 ml.
        QCOMPARE(w->xWerte.size(), ml + 1);
        const QString wo = QString("nach %1 ml: ").arg(ml);
        // Up to and including 10 ml the jump is not over. Neither the panel nor the status bar may
        // name a point yet, not even a provisional one.
        if (ml <= 10) {
            QVERIFY2(!anzeige->isVisible(), qPrintable(wo + anzeige->text()));
            QVERIFY2(!u.t->status().contains("Äquivalenzpunkt"), qPrintable(wo + u.t->status()));
            continue;
        }
        if (!anzeige->isVisible()) {
            // The derivative has not yet fallen to half; once shown, the estimate stays.
            QVERIFY2(vorher.isEmpty(), qPrintable(wo + "nicht mehr da"));
            continue;
        }
        const QString text = anzeige->text();
        QCOMPARE(u.t->status(), text);
        // The text shown uses a decimal comma and two decimals, as in "10,02 ml". The brackets
        // pick out the volume and the pH, so that both can be compared as numbers.
        const QRegularExpressionMatch treffer =
            QRegularExpression("^Äquivalenzpunkt ≈ (\\d+,\\d\\d) ml \\(pH (\\d+,\\d\\d)\\)$").match(text);
        QVERIFY2(treffer.hasMatch(), qPrintable(wo + text));
        const double x = numbers::zahlOderNull(treffer.captured(1)), y = numbers::zahlOderNull(treffer.captured(2));
        // 1 ml steps: the derivative's vertex lies within half a step.
        QVERIFY2(qAbs(x - 10) <= 0.5, qPrintable(wo + text));
        // The pH changes steeply around the jump, so its bounds are the values 1 ml before and 1
        // ml after it instead of a fixed distance.
        QVERIFY2(y > ph(9) && y < ph(11), qPrintable(wo + text));
        // The estimate may be missing at 11 ml but not at 12 ml. If it never came, this line would
        // not be reached; the check after the loop covers that case.
        if (vorher.isEmpty())
            QVERIFY2(ml <= 12, qPrintable(wo + "erst jetzt"));
        vorher = text;
    }
    QVERIFY2(!vorher.isEmpty(), "keine Schätzung");

    // The end offers the method comparison beside saving.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!anzeige->isVisible());
    QWidget *frage = fenster("Speicherung der Messreihe");
    QVERIFY(frage);
    QVERIFY(klick(knopf(frage, "Methodenvergleich")));
    QWidget *vergleich = fenster("Äquivalenzpunkt: Methodenvergleich");
    QVERIFY(vergleich);
    auto *tabelle = vergleich->findChild<QTableWidget *>();
    QVERIFY(tabelle);
    const double ersteAbleitung = numbers::zahlOderNull(tabelle->item(1, 1)->text());
    QVERIFY2(qAbs(ersteAbleitung - 10) <= 0.5, qPrintable(tabelle->item(1, 1)->text()));
    // The comparison opens beside the question about saving and must not use it up, or the series
    // could no longer be saved from there.
    QVERIFY(fenster("Speicherung der Messreihe"));
}

void TestMessung::keineSchaetzungGegenDieZeit()
{
    // The same jump against the time: no volume, no estimate, nothing to
    // compare at the end.
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.vc820Offen(3.0);
    QVERIFY(m);
    m->messeinheit = "pH";
    QVERIFY(klick(w->messpanel.pB_messstart));
    for (double y : {3.0, 3.4, 9.0, 10.6, 10.8}) {
        const int n = w->xWerte.size();
        u.fake->feed(vc820(y));
        // Waits for the real timer instead of calling send2usb. The ticks must lie apart in time,
        // because the x values have to rise for the check below; ticks by hand would follow each
        // other almost at once.
        QTRY_COMPARE_WITH_TIMEOUT(w->xWerte.size(), n + 1, 3000);
    }
    QCOMPARE(w->xEinheiten, QStringList{"sec"});
    // Five values from the loop and the one recorded at the start, which also was 3.0.
    QCOMPARE(w->xWerte.size(), 6);
    for (int i = 1; i < 6; ++i)
        QVERIFY(w->xWerte[i] > w->xWerte[i - 1]);
    // Over a volume these values would give an estimate.
    QVERIFY(evaluation::aepSchaetzen(w->xWerte, w->yWerte));
    QVERIFY(!w->messpanel.l_aepSchaetzung->isVisible());
    QVERIFY(!u.t->status().contains("Äquivalenzpunkt"));
    QVERIFY(klick(m->beendenKnopf));
    QWidget *frage = fenster("Speicherung der Messreihe");
    QVERIFY(frage);
    QVERIFY(!knopf(frage, "Methodenvergleich"));
}

void TestMessung::messenMitGeladenerKurve()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    // The curve is put into the store directly, and the number of curves and the list rows are
    // filled in by hand, so the window is as after reading a file without there being one.
    w->kurveAnhaengen({1, 2}, {3, 4}, "ml", "pH", "Datei");
    w->kurvenAnzahl = 1;
    w->listWidget->addItems({"1.  1/3", "2.  2/4"});
    QVERIFY(klick(w->pB_messen));
    QVERIFY(klick(knopf(fenster("Messung mit/ohne Bürette"), "ohne Volumenerfassung")));
    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Warnung, "Messung nicht möglich!", &text));
    QCOMPARE(text, QString("<b>Eine Messung ist erst möglich, wenn\ndie aktuelle Messkurve gelöscht wird!</b>"));
    QVERIFY(!fenster("AD-Wandler-Auswahl"));
    // The refusal must leave the present curve as it is; the values from above are still in the
    // store.
    QCOMPARE(w->xWerte, (QVector<double>{1, 2}));
    QVERIFY(!w->aktuelleMessung);
}


void TestMessung::journalHaeltJedenWert()
{
    // Every recorded value is in the journal as soon as it is recorded; the
    // end marks the journal finished with exactly the values of the curve.
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.vc820Offen(1.234);
    QVERIFY(m);
    QVERIFY(klick(w->messpanel.pB_messstart));
    u.fake->feed(vc820(-2.5));
    m->send2usb();
    u.fake->feed(vc820(7.125));
    m->send2usb();
    // Looks through the whole test folder, so the journal is found wherever it is put, and a
    // second one would show in the count. If there is none, value(0) yields an empty name instead
    // of reading past the list, and the count of 0 then fails the check.
    const auto lesen = [&u] {
        QDirIterator it(u.ordner.path(), {"*.vxj"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList pfade;
        while (it.hasNext())
            pfade << it.next();
        QFile f(pfade.value(0));
        f.open(QIODevice::ReadOnly);
        return std::make_pair(int(pfade.size()), data::journalLesen(f.readAll()));
    };
    // Reads the file while the measurement is still running. Values kept back in a buffer would be
    // missing here, just as they would be after a crash.
    auto [anzahl, j] = lesen();
    QCOMPARE(anzahl, 1);
    QVERIFY(j.kopfGueltig);
    QVERIFY(!j.beendet);
    QCOMPARE(j.kopf.geraete, QStringList{"Voltcraft VC-820"});
    QCOMPARE(j.kopf.xEinheit, QString("sec"));
    QCOMPARE(j.werte.size(), w->yWerte.size());
    QCOMPARE(j.werte.last().y, w->yWerte.last());
    QCOMPARE(j.werte.size(), 3);
    QVERIFY(klick(m->beendenKnopf));
    const auto [anzahlDanach, fertig] = lesen();
    // Still one file: the end completes the journal of this measurement and neither removes it nor
    // begins another.
    QCOMPARE(anzahlDanach, 1);
    QVERIFY(fertig.beendet);
    QVector<double> ys;
    for (const data::JournalWert &v : fertig.werte)
        ys << v.y;
    QCOMPARE(ys, w->yWerte);
}



void TestMessung::messungIstEinSchritt()
{
    // A finished recording is one undo step: undone, the window is empty as
    // before the measurement; redone, the curve is back value for value.
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = u.vc820Offen(1.5);
    QVERIFY(m);
    // The position in the undo stack is remembered, since the end is to move it by exactly one,
    // however many values were recorded.
    const int vorher = w->schritte->index();
    QVERIFY(klick(w->messpanel.pB_messstart));
    u.fake->feed(vc820(-2.5));
    m->send2usb();
    // Triggered in the middle of the recording. The two values so far must stay, since undoing now
    // would pull the lists away from under the running measurement.
    w->rueckgaengigAktion->trigger();                   // off while recording
    QCOMPARE(w->yWerte.size(), 2);
    u.fake->feed(vc820(7.125));
    m->send2usb();
    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->schritte->index(), vorher + 1);
    QCOMPARE(w->rueckgaengigAktion->text(), QString("Rückgängig: Messung"));
    // Copies, because undoing empties the lists of the window. Afterwards there would be nothing
    // left to compare the redone curve with.
    const QVector<double> xs = w->xWerte, ys = w->yWerte;
    QCOMPARE(ys.size(), 3);
    w->rueckgaengigAktion->trigger();
    QVERIFY(w->yWerte.isEmpty());
    QCOMPARE(w->wertAnzahl, 0);
    w->wiederholenAktion->trigger();
    QCOMPARE(w->xWerte, xs);
    QCOMPARE(w->yWerte, ys);
}

void TestMessung::journalSynctNachgezogen()
{
    // Return-key values come faster than the journal syncs the disk; the
    // last of them reaches the disk a moment later without a next value.
    Messumgebung u(true);
    MyWidget *w = u.w;
    QVERIFY(u.tastenmessungEinrichten(4.5));
    QVERIFY(klick(w->messpanel.pB_messstart));
    QVERIFY(w->journal);
    // The value after a sync is written at once but synced only later.
    for (int i = 0; i < 20 && !w->journal->ungesichert(); ++i)
        QTest::keyClick(w, Qt::Key_Return);
    QVERIFY(w->journal->ungesichert());
    const int werte = w->journal->anzahl();
    QCOMPARE(werte, w->yWerte.size());
    // No key is pressed from here on. The sync has to come by itself within a second, and the
    // unchanged count after it shows that no value was added to bring it about.
    QTRY_VERIFY_WITH_TIMEOUT(!w->journal->ungesichert(), 1000);
    QCOMPARE(w->journal->anzahl(), werte);
}

void TestMessung::journalBeimStart_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("kurven");        // curves in the store afterwards
    QTest::addColumn<bool>("nochOffen");    // asked again at the next start
    QTest::addColumn<bool>("verworfen");    // moved to "verworfen/"
    // Two curves come back because the journal below has two channels, each of which becomes a
    // curve. A restored measurement is not asked about again.
    QTest::newRow("wiederherstellen") << "wiederherstellen" << 2 << false << false;
    QTest::newRow("verwerfen") << "verwerfen" << 0 << false << true;
    QTest::newRow("später") << "später" << 0 << true << false;
}

void TestMessung::journalBeimStart()
{
    // An unfinished two-channel journal with a line cut by the crash.
    QFETCH(QString, antwort);
    QFETCH(int, kurven);
    QFETCH(bool, nochOffen);
    QFETCH(bool, verworfen);
    Messumgebung u(false);
    MyWidget *w = u.w;
    data::JournalKopf k;
    // A fixed time, because it turns up again in the file name, in the question and in the info
    // line.
    k.start = QDateTime(QDate(2026, 12, 16), QTime(10, 42));
    k.modus = "ohneVolumen";
    k.xEinheit = "sec";
    k.geraete = QStringList{"Voltcraft VC-820", "Voltcraft ME-42"};
    k.yEinheiten = QStringList{"pH", "mS/cm"};
    k.info = "Titration";
    QByteArray inhalt = data::journalKopfText(k);
    // The six lines take turns between the channels: (i - 1) % 2 gives channel 1, 2, 1, 2 and so
    // on. The whole-number division (i - 1) / 2 gives both lines of a pair the same x: 0, 0, 1, 1,
    // 2, 2. The y values run from 8 to 13.
    for (int i = 1; i <= 6; ++i)
        inhalt += data::journalWertZeile(i, {1 + (i - 1) % 2, double((i - 1) / 2), 7.0 + i});
    inhalt += "w 7 1 3 1";   // cut while it was written
    QDir().mkpath(MyWidget::journalOrdner());
    const QString pfad = QDir(MyWidget::journalOrdner()).filePath("2026-12-16_10-42-00.vxj");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();

    u.t->skript.knopf(antwort);
    w->journalePruefen();
    QString text;
    QVERIFY(dialogGezeigt(u.t->skript, Art::Frage, "Messung wiederherstellen", &text));
    QCOMPARE(text, QString("Eine Messung vom 16.12.2026, 10:42 Uhr (6 Werte) wurde nicht beendet. Wiederherstellen?"));
    QCOMPARE(u.t->skript.aufrufe().first().infoText, QString("1 beschädigte Zeilen am Ende wurden übersprungen."));
    QCOMPARE(w->kurvenAnzahl, kurven);
    if (kurven == 2) {
        QCOMPARE(w->yEinheiten, (QStringList{"pH", "mS/cm"}));
        QCOMPARE(w->xEinheiten, (QStringList{"sec", "sec"}));
        // The store holds one curve after the other, not the order of the file: 8, 10, 12 from
        // channel 1, then 9, 11, 13 from channel 2. The cut seventh line adds nothing.
        QCOMPARE(w->yWerte, (QVector<double>{8, 10, 12, 9, 11, 13}));
        QCOMPARE(w->listWidget->count(), 6);
        // the save question offers the info line the end would have given
        QCOMPARE(w->kurvenInfos.size(), 2);
        QCOMPARE(w->messInfos, QString("2-Kanalmessung vom 16.12.2026 10:42, 3 Messwerte: 2. Messreihe (Titration)"));
        // saving is offered at once
        QVERIFY(fenster("Speicherung der Messreihe"));
    }
    // Only "verwerfen" takes the file out of the folder, and it is moved, not deleted. After
    // restoring it stays where it is, yet the second look at the journals below no longer asks
    // about it.
    QCOMPARE(QFile::exists(pfad), !verworfen);
    QCOMPARE(QFile::exists(QDir(MyWidget::journalOrdner()).filePath("verworfen/2026-12-16_10-42-00.vxj")), verworfen);
    // the next start asks only when the user chose "später"
    u.t->skript.leeren();
    w->journalePruefen();
    QCOMPARE(dialogGezeigt(u.t->skript, Art::Frage, "Messung wiederherstellen"), nochOffen);
}

void TestMessung::journalAufraeumen_data()
{
    QTest::addColumn<int>("werte");
    QTest::addColumn<bool>("beendet");
    QTest::addColumn<int>("alterTage");
    QTest::addColumn<QString>("bleibt");   // "journal", "verworfen" or "" (removed)
    QTest::addColumn<bool>("gefragt");
    // The first two rows lie on either side of the limit of seven days. Age counts for finished
    // journals only: the unfinished one is kept after 30 days. The last row has a header and no
    // value, so there is nothing to restore and nothing to ask.
    QTest::newRow("beendet, 8 Tage") << 3 << true << 8 << "" << false;
    QTest::newRow("beendet, 6 Tage") << 3 << true << 6 << "journal" << false;
    QTest::newRow("offen, 30 Tage") << 3 << false << 30 << "journal" << true;
    QTest::newRow("offen, nur Kopf") << 0 << false << 0 << "verworfen" << false;
}

void TestMessung::journalAufraeumen()
{
    // At the start: finished journals go after seven days, unfinished ones
    // are asked about however old, and one without values is put aside.
    QFETCH(int, werte);
    QFETCH(bool, beendet);
    QFETCH(int, alterTage);
    QFETCH(QString, bleibt);
    QFETCH(bool, gefragt);
    Messumgebung u(false);
    data::JournalKopf k;
    k.start = QDateTime::currentDateTime().addDays(-alterTage);
    k.modus = "ohneVolumen";
    k.xEinheit = "sec";
    k.geraete = QStringList{"Voltcraft VC-820"};
    k.yEinheiten = QStringList{"pH"};
    QByteArray inhalt = data::journalKopfText(k);
    for (int i = 1; i <= werte; ++i)
        inhalt += data::journalWertZeile(i, {1, double(i), 7.0});
    if (beendet)
        inhalt += data::journalEndeZeile(k.start.addSecs(600));
    // The folder is made by the test because the journal has to be there before the program looks
    // for it.
    QDir ordner(MyWidget::journalOrdner());
    QVERIFY(ordner.mkpath("."));
    QFile f(ordner.filePath("j.vxj"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    // Must come before the file time is set. Bytes still in the buffer would be written at
    // close(), and that would set the modification time back to now.
    QVERIFY(f.flush());
    // The same moment as in the end line, ten minutes after the start. The age of the journal is
    // therefore the same whether it is taken from the content or from the file.
    QVERIFY(f.setFileTime(k.start.addSecs(600), QFileDevice::FileModificationTime));
    f.close();
    // The answer that leaves the file alone, so that an unfinished journal found in its place
    // afterwards was not moved by the answer. In the rows without a question it is not used.
    u.t->skript.knopf("später");
    u.w->journalePruefen();
    QCOMPARE(dialogGezeigt(u.t->skript, Art::Frage, "Messung wiederherstellen"), gefragt);
    // The two checks cover three outcomes. With an empty bleibt both expect false, which means
    // that the journal is neither in the folder nor among the discarded ones.
    QCOMPARE(QFile::exists(ordner.filePath("j.vxj")), bleibt == "journal");
    QCOMPARE(QFile::exists(ordner.filePath("verworfen/j.vxj")), bleibt == "verworfen");
}

// Unlike the test of the arithmetic, this one clicks through real windows and needs the full
// widget application. The .moc file is included for the class with Q_OBJECT defined above.
QTEST_MAIN(TestMessung)
#include "tst_messung.moc"
