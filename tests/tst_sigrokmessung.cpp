// A meter driven by libsigrok in the main window: the dialog's driver list,
// search and errors, and recordings from libsigrok's demo device (one analog
// channel, a sawtooth of five values a second) through the real measurement
// path: what is recorded is what the device sent, in order, with its unit;
// a session that ends keeps the values and says so.
#include "messtest.h"

#include "data/nativdatei.h"
#include "measurement/messablauf.h"
#include "measurement/sigrokquelle.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

using namespace messtest;

namespace {

const QString kAuswahl = QStringLiteral("weiteres Messgerät (libsigrok) …");
const QString kDialog = QStringLiteral("weiteres Messgerät (libsigrok)");
const QString kDemo = QStringLiteral("Demo driver and pattern generator");

QListWidget *liste(QWidget *d)
{
    return d ? d->findChild<QListWidget *>() : nullptr;
}

QStringList sichtbare(QWidget *d)
{
    QStringList namen;
    if (QListWidget *l = liste(d))
        for (int i = 0; i < l->count(); ++i)
            if (!l->item(i)->isHidden())
                namen << l->item(i)->text();
    return namen;
}

QString ergebnis(QWidget *d)
{
    // The result line is the last label of the dialog.
    const QList<QLabel *> labels = d->findChildren<QLabel *>();
    return labels.isEmpty() ? QString() : labels.last()->text();
}

/// Types @p filter, selects the first entry shown and sets the connection.
bool waehle(QWidget *d, const QString &filter, const QString &verbindung)
{
    if (!d)
        return false;
    QLineEdit *suche = d->findChild<QLineEdit *>();
    suche->clear();
    QTest::keyClicks(suche, filter);
    QListWidget *l = liste(d);
    for (int i = 0; i < l->count(); ++i)
        if (!l->item(i)->isHidden()) {
            l->setCurrentRow(i);
            d->findChild<QComboBox *>()->setCurrentText(verbindung);
            return true;
        }
    return false;
}

/// Whether @p aufgenommen, in order, is one of the values the device sent:
/// each one as the recording keeps it (six digits), after the one before.
QString inReihenfolgeGesendet(const QVector<double> &aufgenommen, const QVector<measurement::SigrokAblesung> &gesendet)
{
    int j = 0;
    for (int i = 0; i < aufgenommen.size(); ++i) {
        while (j < gesendet.size()
               && !(gesendet[j].pruefung == measurement::FrameCheck::Reading
                    && measurement::sechsStellen(gesendet[j].wert) == aufgenommen[i]))
            ++j;
        if (j == gesendet.size())
            return QStringLiteral("Wert %1 (%2) wurde nicht (in dieser Reihenfolge) gesendet").arg(i + 1).arg(aufgenommen[i]);
    }
    return QString();
}

/// A serial port with nothing connected: a meter that is switched off.
/// Empty when the machine has none this process may open.
QString stummerPort()
{
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "/dev/ttyS" + QByteArray::number(i);
        const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
            return QString::fromLatin1(name);
        }
    }
    return QString();
}

/// A source whose readings the test hands in, as the libsigrok session
/// hands them over.
class TestQuelle : public measurement::Messquelle
{
public:
    using Messquelle::Messquelle;
    bool open(const Settings &) override { return m_offen = true; }
    void close() override { m_offen = false; }
    bool isOpen() const override { return m_offen; }
    qint64 write(const QByteArray &data) override { return data.size(); }
    QString errorString() const override { return QString(); }

    /// One reading as libsigrok gives it (quantity, unit, flags, value).
    void senden(int mq, int unit, quint64 flags, double wert)
    {
        const measurement::SigrokAblesung a = measurement::sigrokAblesung(mq, unit, flags, wert);
        emit einheitErkannt(a.einheit);
        if (a.pruefung == measurement::FrameCheck::Reading)
            emit readingReceived(a.wert, a.text);
        else if (a.pruefung == measurement::FrameCheck::Overload)
            emit overloadReceived();
    }

private:
    bool m_offen = false;
};

} // namespace

class TestSigrokMessung : public QObject
{
    Q_OBJECT
private slots:
    void treiberliste();
    void suchfehler_data();
    void suchfehler();
    void demoGefunden();
    void abbrechenBeendetEinrichtung();
    void demoAufnahme();
    void sitzungEndet();
    void wahlBleibt();
    void ueberlaufUndNegativ();
    void oeffnenScheitert();
    void suchenBlockiertNicht();
    void abbrechenWaehrendSuche();
    void zweiKanal_data();
    void zweiKanal();

private:
    /// "Messen", no burette, the libsigrok choice: its dialog.
    QWidget *dialogOeffnen(Messumgebung &u);
    /// The demo device chosen, opened, with readings arrived.
    MyMess *demoOffen(Messumgebung &u);
    /// A Fluke 18x/28x (a serial driver) chosen at a file in the test folder,
    /// whose path goes to @p port; nothing opened yet.
    MyMess *flukeAnDatei(Messumgebung &u, QString *port);
    /// A Fluke 18x/28x chosen at @p port.
    MyMess *flukeAn(Messumgebung &u, const QString &port);
};

QWidget *TestSigrokMessung::dialogOeffnen(Messumgebung &u)
{
    if (!u.einrichten(kAuswahl))
        return nullptr;
    return fenster(kDialog);
}

MyMess *TestSigrokMessung::demoOffen(Messumgebung &u)
{
    QWidget *d = dialogOeffnen(u);
    MyMess *m = u.w->aktuelleMessung;
    if (!m || !waehle(d, QStringLiteral("demo"), QStringLiteral("USB")) || !klick(knopf(d, QStringLiteral("übernehmen"))))
        return nullptr;
    // The connection stands in the port box, "Schnittstelle öffnen" opens it.
    if (u.w->messpanel.cB_portBox->currentText() != QLatin1String("USB") || !klick(u.w->messpanel.pB_openttyusb))
        return nullptr;
    if (!QTest::qWaitFor([m] { return m->wertErhalten(); }, 5000))
        return nullptr;
    return m;
}

MyMess *TestSigrokMessung::flukeAnDatei(Messumgebung &u, QString *port)
{
    *port = u.ordner.filePath(QStringLiteral("ttyMESSGERAET"));
    QFile f(*port);
    if (!f.open(QIODevice::WriteOnly))
        return nullptr;
    return flukeAn(u, *port);
}

MyMess *TestSigrokMessung::flukeAn(Messumgebung &u, const QString &port)
{
    QWidget *d = dialogOeffnen(u);
    if (!waehle(d, QStringLiteral("Fluke 18x"), port) || !klick(knopf(d, QStringLiteral("übernehmen"))))
        return nullptr;
    return u.w->aktuelleMessung;
}

void TestSigrokMessung::treiberliste()
{
    Messumgebung u(true);
    QWidget *d = dialogOeffnen(u);
    QVERIFY(d);
    const QStringList alle = sichtbare(d);
    // libsigrok 0.5 has about a hundred multimeter drivers; the demo device
    // is listed beside them, the logic analysers and scopes are not.
    QVERIFY2(alle.size() > 50, qPrintable(QString::number(alle.size())));
    QVERIFY(alle.contains(kDemo));
    QVERIFY(alle.contains(QStringLiteral("UNI-T UT61E")));
    QVERIFY(alle.filter(QStringLiteral("Saleae")).isEmpty());
    QVERIFY(std::is_sorted(alle.begin(), alle.end(),
                           [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; }));

    // The search keeps what contains all words, in either case, of the long
    // name or the driver name.
    QLineEdit *suche = d->findChild<QLineEdit *>();
    QTest::keyClicks(suche, QStringLiteral("ut61"));
    const QStringList ut61 = sichtbare(d);
    QVERIFY(!ut61.isEmpty());
    for (const QString &n : ut61)
        QVERIFY2(n.contains(QStringLiteral("UT61")), qPrintable(n));
    QVERIFY(ut61.contains(QStringLiteral("UNI-T UT61E")));
    suche->clear();
    QTest::keyClicks(suche, QStringLiteral("voltcraft 820"));
    QCOMPARE(sichtbare(d), (QStringList{QStringLiteral("Voltcraft VC-820"), QStringLiteral("Voltcraft VC-820 (UT-D02 cable)")}));
    suche->clear();
    QTest::keyClicks(suche, QStringLiteral("gibtesnicht"));
    QVERIFY(sichtbare(d).isEmpty());
    QCOMPARE(ergebnis(d), QStringLiteral("Kein Messgerät passt zu „gibtesnicht“."));
    // Nothing selected: "übernehmen" asks for a meter.
    QVERIFY(klick(knopf(d, QStringLiteral("übernehmen"))));
    QCOMPARE(u.t->skript.letzter().titel, kDialog);
    QVERIFY(u.t->skript.letzter().text.contains(QStringLiteral("Bitte ein Messgerät in der Liste auswählen.")));
    QVERIFY(fenster(kDialog));
}

void TestSigrokMessung::suchfehler_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("verbindung");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Port gibt es nicht") << "Fluke 18x" << "/dev/ttyGIBTESNICHT"
                                        << "Die Schnittstelle „/dev/ttyGIBTESNICHT“ gibt es nicht.";
    QTest::newRow("serieller Treiber ohne Port") << "Fluke 18x" << "USB" << "braucht eine serielle Schnittstelle.";
    QTest::newRow("serieller Treiber, kein Gerät") << "Fluke 18x" << "DATEI"
                                                   << "wurde kein Messgerät „Fluke 18x/28x series DMMs“ gefunden.";
    QTest::newRow("USB-Treiber, kein Gerät") << "UNI-T UT61E" << "USB"
                                             << "Es wurde kein Messgerät „UNI-T UT61E“ gefunden.";
}

void TestSigrokMessung::suchfehler()
{
    QFETCH(QString, filter);
    QFETCH(QString, verbindung);
    QFETCH(QString, meldung);
    Messumgebung u(true);
    QWidget *d = dialogOeffnen(u);
    QVERIFY(d);
    // A file that is no serial port: the driver finds no meter there.
    if (verbindung == QLatin1String("DATEI")) {
        verbindung = u.ordner.filePath(QStringLiteral("keinport"));
        QFile f(verbindung);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(waehle(d, filter, verbindung));
    const int vorher = u.t->skript.anzahl();
    QVERIFY(klick(knopf(d, QStringLiteral("Suchen"))));
    QTRY_VERIFY_WITH_TIMEOUT(u.t->skript.anzahl() > vorher, 20000);
    const dialoge::Aufruf a = u.t->skript.letzter();
    QCOMPARE(a.art, dialoge::Art::Warnung);
    QCOMPARE(a.titel, kDialog);
    QVERIFY2(a.text.contains(meldung), qPrintable(a.text));
    // The dialog stays for another try; the search button is back.
    QVERIFY(fenster(kDialog));
    QTRY_VERIFY(knopf(d, QStringLiteral("Suchen"))->isEnabled());
}

void TestSigrokMessung::demoGefunden()
{
    Messumgebung u(true);
    QWidget *d = dialogOeffnen(u);
    QVERIFY(waehle(d, QStringLiteral("demo"), QStringLiteral("USB")));
    QCOMPARE(liste(d)->currentItem()->text(), kDemo);
    const int vorher = u.t->skript.anzahl();
    QVERIFY(klick(knopf(d, QStringLiteral("Suchen"))));
    QTRY_COMPARE_WITH_TIMEOUT(ergebnis(d), QStringLiteral("Gefunden: Demo device"), 10000);
    QCOMPARE(u.t->skript.anzahl(), vorher);
}

void TestSigrokMessung::abbrechenBeendetEinrichtung()
{
    Messumgebung u(true);
    QWidget *d = dialogOeffnen(u);
    QVERIFY(d);
    QVERIFY(klick(knopf(d, QStringLiteral("abbrechen"))));
    QTRY_VERIFY(!fenster(kDialog));
    QTRY_VERIFY(u.w->findChildren<MyMess *>().isEmpty());
    QVERIFY(u.w->pB_messen->isVisible());
}

void TestSigrokMessung::demoAufnahme()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = demoOffen(u);
    QVERIFY(m);
    auto *quelle = qobject_cast<measurement::SigrokQuelle *>(m->port);
    QVERIFY(quelle);
    QCOMPARE(quelle->treiber(), QStringLiteral("demo"));
    QVERIFY(w->messpanel.lE_Wandler->text().startsWith(kDemo + QStringLiteral(" (libsigrok: demo)")));

    // The list of parameters and the unit field of "Messparameter" show the
    // meter's unit.
    QCOMPARE(m->messeinheit, QStringLiteral("V"));
    QVERIFY2(w->messpanel.tE_param->toPlainText().contains(QStringLiteral("Messwerteinheit: V")),
             qPrintable(w->messpanel.tE_param->toPlainText()));
    QVERIFY(klick(w->messpanel.pB_messparam));
    QWidget *p = fenster(QStringLiteral("Messparameter"));
    QVERIFY(p);
    QCOMPARE(p->findChildren<QLineEdit *>().at(1)->text(), QStringLiteral("V"));
    QVERIFY(klick(knopf(p, QStringLiteral("übernehmen"))));

    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->xWerte.size() >= 4, 10000);
    QVERIFY(klick(m->beendenKnopf));
    const QVector<double> y = w->yWerte;
    QVERIFY(y.size() >= 4);
    const QString fehler = inReihenfolgeGesendet(y, quelle ? quelle->gesendet() : QVector<measurement::SigrokAblesung>());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    // The sawtooth moves by 1 V five times a second: the ticks see it move.
    QVERIFY(std::any_of(y.begin(), y.end(), [&y](double v) { return v != y.first(); }));
    for (double v : y)
        QVERIFY2(v >= -10 && v <= 9 && v == std::round(v), qPrintable(QString::number(v)));
    QCOMPARE(w->yEinheiten, QStringList{QStringLiteral("V")});

    // Saved and read back: the same values with their unit.
    QWidget *frage = fenster(QStringLiteral("Speicherung der Messreihe"));
    auto *nein = knopf<QRadioButton>(frage, QStringLiteral("nein"));
    QVERIFY(nein);
    nein->setChecked(true);
    const QString pfad = u.ordner.filePath(QStringLiteral("demo.vxl"));
    u.t->skript.datei(pfad);
    QVERIFY(klick(knopf(frage, QStringLiteral("weiter"))));
    const data::NativDatei datei = data::ladeNativDatei(pfad);
    QVERIFY2(datei.ok(), qPrintable(datei.fehler.text));
    QCOMPARE(datei.y, y);
    QCOMPARE(datei.yEinheit, QStringLiteral("V"));
    QCOMPARE(datei.xEinheit, QStringLiteral("sec"));
}

void TestSigrokMessung::sitzungEndet()
{
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = demoOffen(u);
    QVERIFY(m);
    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->xWerte.size() >= 2, 8000);
    auto *quelle = qobject_cast<measurement::SigrokQuelle *>(m->port);
    QVERIFY(quelle);

    // The session ends as it does when the meter is pulled out.
    quelle->sitzungAbbrechen();
    QTRY_VERIFY_WITH_TIMEOUT(m->verbindungVerloren(), 5000);
    QCOMPARE(u.t->status(),
             QStringLiteral("Verbindung zum Messgerät unterbrochen – die bisherigen Messwerte bleiben erhalten."));
    QVERIFY(!m->port->isOpen());
    const QVector<double> bisher = w->yWerte;
    QVERIFY(bisher.size() >= 2);
    QTest::qWait(1500);
    QCOMPARE(w->yWerte, bisher);

    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->yWerte, bisher);
    QCOMPARE(zeilen(w->listWidget).size(), bisher.size());
    QVERIFY(!w->messungLaeuft);
}

void TestSigrokMessung::wahlBleibt()
{
    // A serial driver on a path that exists (a file: nothing is opened yet).
    Messumgebung u(true);
    QString port;
    MyMess *m = flukeAnDatei(u, &port);
    QVERIFY(m);
    QCOMPARE(m->geraetName, QStringLiteral("Fluke 18x/28x series DMMs (libsigrok: fluke-dmm)"));
    QCOMPARE(u.w->messpanel.cB_portBox->currentText(), port);
    // The setup cancelled, the next one offers the same meter and port.
    QVERIFY(klick(m->abbrechenKnopf));
    QTRY_VERIFY(u.w->findChildren<MyMess *>().isEmpty());
    QWidget *d = dialogOeffnen(u);
    QVERIFY(d && liste(d)->currentItem());
    QCOMPARE(liste(d)->currentItem()->text(), QStringLiteral("Fluke 18x/28x series DMMs"));
    QCOMPARE(d->findChild<QComboBox *>()->currentText(), port);
}

void TestSigrokMessung::ueberlaufUndNegativ()
{
    // A conductivity meter whose readings the test sends: a negative value
    // is recorded, an overload shows "OL" and records nothing.
    Messumgebung u(true);
    MyWidget *w = u.w;
    QWidget *d = dialogOeffnen(u);
    QVERIFY(waehle(d, QStringLiteral("demo"), QStringLiteral("USB")));
    QVERIFY(klick(knopf(d, QStringLiteral("übernehmen"))));
    MyMess *m = w->aktuelleMessung;
    QVERIFY(m);
    auto *q = new TestQuelle;
    m->setzePort(q);
    QVERIFY(klick(w->messpanel.pB_openttyusb));
    QVERIFY(m->port->isOpen());
    q->senden(measurement::sigrokmq::kConductance, measurement::sigrokunit::kSiemens, 0, -0.00135);
    QVERIFY(m->wertErhalten());
    QCOMPARE(m->messeinheit, QStringLiteral("S"));
    QCOMPARE(textZeilen(w->messpanel.tE_ADWwerte).last(), QStringLiteral("-0.00135"));

    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_COMPARE(w->yWerte.size(), 1);
    QCOMPARE(w->yWerte.first(), -0.00135);
    q->senden(measurement::sigrokmq::kConductance, measurement::sigrokunit::kSiemens, 0,
              std::numeric_limits<double>::infinity());
    QCOMPARE(textZeilen(w->messpanel.tE_ADWwerte).last(), QStringLiteral("OL"));
    // The ticks during the overload record nothing and show "OL".
    QTest::qWait(2200);
    QCOMPARE(w->yWerte.size(), 1);
    QCOMPARE(w->messpanel.lE_Yaktuell->text(), QStringLiteral("OL"));
    q->senden(measurement::sigrokmq::kConductance, measurement::sigrokunit::kSiemens, 0, 0.002);
    QTRY_COMPARE_WITH_TIMEOUT(w->yWerte.size(), 2, 3000);
    QCOMPARE(w->yWerte.last(), 0.002);
    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->yEinheiten, QStringList{QStringLiteral("S")});
}

void TestSigrokMessung::oeffnenScheitert()
{
    // A serial driver at a file that is no meter: "Schnittstelle öffnen"
    // says in German that nothing was found there, and may be tried again.
    Messumgebung u(true);
    QString port;
    MyMess *m = flukeAnDatei(u, &port);
    QVERIFY(m);
    const int vorher = u.t->skript.anzahl();
    QVERIFY(klick(u.w->messpanel.pB_openttyusb));
    QTRY_VERIFY_WITH_TIMEOUT(u.t->skript.anzahl() > vorher, 20000);
    const dialoge::Aufruf a = u.t->skript.letzter();
    QCOMPARE(a.titel, QStringLiteral("Schnittstelle öffnen"));
    QVERIFY2(a.text.contains(QStringLiteral("An „%1“ wurde kein Messgerät „Fluke 18x/28x series DMMs“ gefunden.")
                                 .arg(port)),
             qPrintable(a.text));
    QVERIFY(!m->port->isOpen());
    QVERIFY(u.w->messpanel.pB_openttyusb->isVisible());
    QVERIFY(!u.w->messpanel.pB_messstart->isVisible());
}

void TestSigrokMessung::suchenBlockiertNicht()
{
    // A serial meter that does not answer: its driver waits for it, and the
    // window goes on meanwhile. The search ends with the German message of
    // a port that did not open, not with that of a meter lost while open.
    const QString stumm = stummerPort();
    if (stumm.isEmpty())
        QSKIP("Keine serielle Schnittstelle ohne Gerät verfügbar");
    Messumgebung u(true);
    MyWidget *w = u.w;
    MyMess *m = flukeAn(u, stumm);
    QVERIFY(m);
    const int vorher = u.t->skript.anzahl();
    int ticksWaehrendSuche = 0;
    QTimer uhr;
    connect(&uhr, &QTimer::timeout, [&] {
        if (u.t->skript.anzahl() == vorher && !w->messpanel.pB_openttyusb->isEnabled())
            ++ticksWaehrendSuche;
    });
    uhr.start(20);
    QVERIFY(klick(w->messpanel.pB_openttyusb));
    // The click returns before the driver has given up.
    QCOMPARE(u.t->skript.anzahl(), vorher);
    QVERIFY(!m->port->isOpen());
    QVERIFY(!w->messpanel.pB_openttyusb->isEnabled());
    QCOMPARE(u.t->status(), QStringLiteral("Das Messgerät wird gesucht …"));
    QTRY_VERIFY_WITH_TIMEOUT(u.t->skript.anzahl() > vorher, 60000);
    // The timer of the GUI thread fired while the driver waited for an answer.
    QVERIFY(ticksWaehrendSuche > 0);

    const dialoge::Aufruf a = u.t->skript.letzter();
    QCOMPARE(a.art, dialoge::Art::Warnung);
    QCOMPARE(a.titel, QStringLiteral("Schnittstelle öffnen"));
    QVERIFY2(a.text.contains(QStringLiteral("Die Schnittstelle '%1' lässt sich nicht öffnen!").arg(stumm)),
             qPrintable(a.text));
    QVERIFY2(a.text.contains(QStringLiteral("An „%1“ wurde kein Messgerät „Fluke 18x/28x series DMMs“ gefunden.")
                                 .arg(stumm)),
             qPrintable(a.text));
    QVERIFY(!m->verbindungVerloren());
    QVERIFY(u.t->status().isEmpty());
    QVERIFY(!m->port->isOpen());
    // Ready for another try; nothing of an open port was set up.
    QVERIFY(w->messpanel.pB_openttyusb->isVisible() && w->messpanel.pB_openttyusb->isEnabled());
    QVERIFY(!w->messpanel.pB_messstart->isVisible());
    QVERIFY(!m->kalibrierKnopf);
}

void TestSigrokMessung::abbrechenWaehrendSuche()
{
    // The setup cancelled while the driver still waits for its meter: the
    // measurement goes at once and says nothing more, the search ends in
    // its thread, and the next measurement in the same window opens the
    // demo device with the port button.
    const QString stumm = stummerPort();
    if (stumm.isEmpty())
        QSKIP("Keine serielle Schnittstelle ohne Gerät verfügbar");
    Messumgebung u(true);
    MyMess *m = flukeAn(u, stumm);
    QVERIFY(m);
    const int vorher = u.t->skript.anzahl();
    QVERIFY(klick(u.w->messpanel.pB_openttyusb));
    QVERIFY(!m->port->isOpen());
    QVERIFY(klick(m->abbrechenKnopf));
    QTRY_VERIFY(u.w->findChildren<MyMess *>().isEmpty());
    QVERIFY(u.w->pB_messen->isVisible());
    QVERIFY(u.w->messpanel.pB_openttyusb->isEnabled());
    QVERIFY(u.t->status().isEmpty());
    // One search at a time: this one waits for the abandoned one.
    const measurement::SigrokFund demo = measurement::sigrokSuchen(QStringLiteral("demo"), QStringLiteral("USB"));
    QCOMPARE(demo.geraete, QStringList{QStringLiteral("Demo device")});
    QTest::qWait(100);
    QCOMPARE(u.t->skript.anzahl(), vorher);
    QVERIFY(demoOffen(u));
}

void TestSigrokMessung::zweiKanal_data()
{
    QTest::addColumn<int>("sigrokKanal");
    QTest::newRow("libsigrok als Gerät 1") << 1;
    QTest::newRow("libsigrok als Gerät 2") << 2;
}

void TestSigrokMessung::zweiKanal()
{
    // The demo device and a VC-820 (fake port) record together; each channel
    // holds its own meter's values, the demo's as it sent them, in volt.
    QFETCH(int, sigrokKanal);
    Messumgebung u(true);
    MyWidget *w = u.w;
    QTimer vc820Sender;
    connect(&vc820Sender, &QTimer::timeout, [&u] {
        if (u.fake && u.fake->isOpen())
            u.fake->feed(vc820(7.01));
    });
    vc820Sender.start(300);
    u.t->skript.knopf(QStringLiteral("weiter"));
    QVERIFY(klick(w->pB_messen));
    QVERIFY(klick(knopf(fenster(QStringLiteral("Messung mit/ohne Bürette")), QStringLiteral("ohne Volumenerfassung"))));
    QVERIFY(ankreuzen(knopf<QRadioButton>(fenster(QStringLiteral("AD-Wandler-Auswahl")), QStringLiteral("ja"))));
    MyMess *m[2] = {nullptr, nullptr};
    for (int k = 1; k <= 2; ++k) {
        // The first meter asks whether to calibrate: no.
        if (k == 1)
            u.t->skript.knopf(QStringLiteral("nein"));
        if (k == sigrokKanal) {
            m[k - 1] = u.waehlen(kAuswahl);
            QVERIFY(m[k - 1]);
            QWidget *d = fenster(kDialog);
            QVERIFY(waehle(d, QStringLiteral("demo"), QStringLiteral("USB")));
            QVERIFY(klick(knopf(d, QStringLiteral("übernehmen"))));
            QVERIFY(klick(w->messpanel.pB_openttyusb));
            // The second meter's choice follows once the device is open.
            if (k == 1)
                QTRY_VERIFY_WITH_TIMEOUT(fenster(QStringLiteral("AD-Wandler-Auswahl")), 10000);
        } else {
            m[k - 1] = u.waehlen(QStringLiteral("Voltcraft VC-820"));
            QVERIFY(m[k - 1]);
            QVERIFY(u.portOeffnen(QStringLiteral("ttyFAKE0")));
        }
    }
    QVERIFY(m[0] != m[1]);
    QTRY_VERIFY_WITH_TIMEOUT(m[0]->wertErhalten() && m[1]->wertErhalten(), 5000);
    auto *quelle = qobject_cast<measurement::SigrokQuelle *>(m[sigrokKanal - 1]->port);
    QVERIFY(quelle);
    QVERIFY(klick(w->messpanel.pB_messstart));
    const QVector<double> &sigrokY = sigrokKanal == 1 ? w->kanal1Y : w->kanal2Y;
    const QVector<double> &vc820Y = sigrokKanal == 1 ? w->kanal2Y : w->kanal1Y;
    QTRY_VERIFY_WITH_TIMEOUT(sigrokY.size() >= 3 && vc820Y.size() >= 3, 10000);
    const QVector<measurement::SigrokAblesung> gesendet = quelle->gesendet();
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->messungLaeuft);

    const data::NativDatei sigrokDatei = data::ladeNativDatei(QStringLiteral("zweiKanal-%1.vxl").arg(sigrokKanal));
    const data::NativDatei vc820Datei = data::ladeNativDatei(QStringLiteral("zweiKanal-%1.vxl").arg(3 - sigrokKanal));
    QVERIFY2(sigrokDatei.ok() && vc820Datei.ok(), qPrintable(sigrokDatei.fehler.text + vc820Datei.fehler.text));
    QCOMPARE(sigrokDatei.yEinheit, QStringLiteral("V"));
    QVERIFY(sigrokDatei.y.size() >= 3);
    const QString fehler = inReihenfolgeGesendet(sigrokDatei.y, gesendet);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(vc820Datei.y.size() >= 3);
    for (double y : vc820Datei.y)
        QCOMPARE(y, 7.01);
}

QTEST_MAIN(TestSigrokMessung)
#include "tst_sigrokmessung.moc"
