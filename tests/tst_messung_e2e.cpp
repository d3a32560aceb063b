// The live measurement end to end: the meter simulator speaks each protocol on
// a pseudo-terminal, the program opens it by its typed name through the real
// serial port, records, ends, and the curve holds what the meter showed.
// Also the Return-key and constant-flow burette modes, the equivalence point
// estimated while the simulator titrates, a meter that sends
// garbage and overloads, one that falls silent, one that is pulled out during
// the recording, and a port name that does not open. And a recording killed
// with SIGKILL in the middle, restored from its journal at the next start.
#include "messtest.h"
#include "simulatorprozess.h"

#include "data/nativdatei.h"
#include "numbers/zahllesen.h"
#include "measurement/qtserialport.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLCDNumber>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>

using namespace messtest;

Q_DECLARE_METATYPE(QSerialPort::SerialPortError)

namespace {

using Simulator = SimulatorProzess;

/// Everything a port's bytesReceived() delivered so far, in order.
QByteArray allesEmpfangene(const QSignalSpy &spy)
{
    QByteArray b;
    for (const QList<QVariant> &signal : spy)
        b += signal.at(0).toByteArray();
    return b;
}

/// Sets interval, unit and factor in "Messparameter".
bool messparameterSetzen(MyWidget *w, const QString &einheit, const QString &faktor)
{
    if (!klick(w->messpanel.pB_messparam))
        return false;
    QWidget *d = fenster(QStringLiteral("Messparameter"));
    if (!d)
        return false;
    d->findChildren<QLineEdit *>().at(1)->setText(einheit);
    d->findChild<QComboBox *>()->setCurrentText(faktor);
    return klick(knopf(d, QStringLiteral("übernehmen")));
}

/// Answers the save question with "nein" (no info text) and the file dialog
/// with @p pfad; returns the file as read back.
data::NativDatei speichern(messtest::Messumgebung &u, const QString &pfad)
{
    QWidget *frage = fenster(QStringLiteral("Speicherung der Messreihe"));
    auto *nein = knopf<QRadioButton>(frage, QStringLiteral("nein"));
    if (!nein)
        return {};
    nein->setChecked(true);
    u.t->skript.datei(pfad);
    klick(knopf(frage, QStringLiteral("weiter")));
    return data::ladeNativDatei(pfad);
}

/// Sets interval and unit in "Messparameter".
bool intervallSetzen(MyWidget *w, const QString &intervall, const QString &einheit)
{
    if (!klick(w->messpanel.pB_messparam))
        return false;
    QWidget *d = fenster(QStringLiteral("Messparameter"));
    if (!d)
        return false;
    d->findChildren<QLineEdit *>().at(0)->setText(intervall);
    d->findChildren<QLineEdit *>().at(1)->setText(einheit);
    return klick(knopf(d, QStringLiteral("übernehmen")));
}

/// A two-channel measurement set up to the start: a meter sending pH on
/// @p pfad1 (a VC-820 unless named) and one sending conductivity on @p pfad2
/// (an ME-42 text meter unless named), both with readings arrived. "nein"
/// at the calibration question.
bool zweiKanalEinrichten(messtest::Messumgebung &u, const QString &buerette, const QString &pfad1,
                         const QString &intervall1, const QString &pfad2, const QString &intervall2,
                         const QString &geraet1 = QStringLiteral("Voltcraft VC-820"),
                         const QString &geraet2 = QStringLiteral("Voltcraft ME-42"))
{
    MyWidget *w = u.w;
    u.t->skript.knopf(QStringLiteral("weiter"));
    if (!klick(w->pB_messen) || !klick(knopf(fenster(QStringLiteral("Messung mit/ohne Bürette")), buerette)))
        return false;
    if (QWidget *t = fenster(QStringLiteral("Return-Tastenmessung")))
        if (!klick(knopf(t, QStringLiteral("ok"))))
            return false;
    if (!ankreuzen(knopf<QRadioButton>(fenster(QStringLiteral("AD-Wandler-Auswahl")), QStringLiteral("ja"))))
        return false;
    MyMess *m1 = u.waehlen(geraet1);
    if (!m1 || !intervallSetzen(w, intervall1, QStringLiteral("pH")))
        return false;
    u.t->skript.knopf(QStringLiteral("nein"));
    if (!u.portOeffnen(pfad1))
        return false;
    MyMess *m2 = u.waehlen(geraet2);
    if (!m2 || m2 == m1 || !intervallSetzen(w, intervall2, QStringLiteral("mS")) || !klick(w->messpanel.pB_zeigeUSB)
        || !u.portEintippen(pfad2))
        return false;
    return QTest::qWaitFor([m1, m2] { return m1->wertErhalten() && m2->wertErhalten(); }, 8000)
           && w->messpanel.pB_messstart->isVisible();
}

/// "Messen", "Gleichlaufbürette" with @p zeit100ml seconds for 100 ml,
/// "weiter" and the meter @p geraet; its measurement object or nullptr.
MyMess *gleichlaufEinrichten(messtest::Messumgebung &u, const QString &zeit100ml, const QString &geraet)
{
    if (!klick(u.w->pB_messen) || !klick(knopf(fenster(QStringLiteral("Messung mit/ohne Bürette")), QStringLiteral("Gleichlaufbürette"))))
        return nullptr;
    QWidget *f = fenster(QStringLiteral("Gleichlaufbürette: Maßlösung"));
    if (!f)
        return nullptr;
    f->findChild<QLineEdit *>()->setText(zeit100ml);
    u.t->skript.knopf(QStringLiteral("weiter"));
    if (!klick(knopf(f, QStringLiteral("übernehmen"))))
        return nullptr;
    return u.waehlen(geraet);
}

/// Whether @p y is one of the values the simulator sent, within @p tol.
bool gesendetWurde(const QVector<double> &gesendet, double y, double tol)
{
    for (double g : gesendet)
        if (qAbs(g - y) <= tol)
            return true;
    return false;
}

/// The live view of a two-channel recording against the channel buffers:
/// each channel's fields show its own latest value, the live list holds one
/// row per value, numbered, each channel's rows in that channel's order, the
/// store holds channel 1 as curve 1 and channel 2 as curve 2. With
/// @p kanal2Hinweis, channel 2's Y field shows that note instead of a value.
/// Empty when all agree, else what differs.
QString zweiKanalAnsichtPruefen(MyWidget *w, const QString &kanal2Hinweis = QString())
{
    auto text = [](double v) { return QString::number(v, 'g', 6); };
    const QVector<double> *xs[] = {&w->kanal1X, &w->kanal2X};
    const QVector<double> *ys[] = {&w->kanal1Y, &w->kanal2Y};
    QLineEdit *xFeld[] = {w->messpanel.lE_Xaktuell, w->messpanel.lE_X2aktuell.data()};
    QLineEdit *yFeld[] = {w->messpanel.lE_Yaktuell, w->messpanel.lE_Y2aktuell.data()};
    for (int k = 0; k < 2; ++k) {
        if (ys[k]->isEmpty())
            continue;
        if (!yFeld[k] || !xFeld[k])
            return QString("Kanal %1 ohne Felder").arg(k + 1);
        const QString y = k == 1 && !kanal2Hinweis.isEmpty() ? kanal2Hinweis : text(ys[k]->last());
        if (yFeld[k]->text() != y || xFeld[k]->text() != text(xs[k]->last()))
            return QString("Kanal %1 zeigt %2/%3 statt %4/%5")
                .arg(k + 1).arg(xFeld[k]->text(), yFeld[k]->text(), text(xs[k]->last()), y);
    }
    const int n = w->kanal1Y.size() + w->kanal2Y.size();
    const QStringList rows = zeilen(w->messListe);
    if (rows.size() != n || zeilen(w->listWidget) != rows)
        return QString("%1 Zeilen für %2 Werte").arg(rows.size()).arg(n);
    int naechster[2] = {0, 0};
    for (int i = 0; i < n; ++i) {
        bool passt = false;
        for (int k = 0; k < 2 && !passt; ++k) {
            const int j = naechster[k];
            passt = j < ys[k]->size()
                    && rows[i] == QString("%1. %2/%3").arg(i + 1).arg(text(xs[k]->at(j)), text(ys[k]->at(j)));
            if (passt)
                ++naechster[k];
        }
        if (!passt)
            return QString("Zeile %1 passt zu keinem Kanal").arg(rows[i]);
    }
    if (w->label->text() != QString("%1 Messwerte").arg(n))
        return w->label->text();
    if (w->yWerte != w->kanal1Y + w->kanal2Y || w->xWerte != w->kanal1X + w->kanal2X)
        return QStringLiteral("Kurven weichen von den Kanälen ab");
    const int n1 = w->kanal1Y.size();
    if (n1 > 0 && w->kanal2Y.size() > 0 && w->kurvenBereiche != QVector<int>{0, n1 - 1, n1, n})
        return QStringLiteral("Kurvenbereiche falsch");
    return QString();
}

/// Waits for the next value of either channel and returns its channel; 0
/// when none comes within @p ms.
int naechsterWert(MyWidget *w, int ms)
{
    const int n1 = w->kanal1Y.size(), n2 = w->kanal2Y.size();
    if (!QTest::qWaitFor([&] { return w->kanal1Y.size() + w->kanal2Y.size() > n1 + n2; }, ms))
        return 0;
    return w->kanal2Y.size() > n2 ? 2 : 1;
}

/// A VC-820 on the simulator's terminal: set up, opened, started, and
/// recording until @p werte values are in the store.
MyMess *vc820Aufnahme(messtest::Messumgebung &u, const QString &pfad, int werte)
{
    MyMess *m = u.einrichten(QStringLiteral("Voltcraft VC-820"));
    if (!m || !u.portOeffnen(pfad) || !QTest::qWaitFor([m] { return m->wertErhalten(); }, 5000)
        || !klick(u.w->messpanel.pB_messstart))
        return nullptr;
    MyWidget *w = u.w;
    return QTest::qWaitFor([w, werte] { return w->xWerte.size() >= werte; }, 5000) ? m : nullptr;
}

/// The recording that the crash test kills: this test program started a
/// second time with "--aufnahme PFAD1 [PFAD2]" records from the simulator(s)
/// at PFAD1 (a VC-820, pH, every second) and PFAD2 (an ME-42, mS, every two
/// seconds) until it is killed. It reports its folders ("ordner", "journal")
/// and then every value as soon as it is in the store ("wert KANAL X Y").
int aufnahmeBisZumAbbruch(const QStringList &pfade)
{
    Messumgebung u(false);
    // The killed process cannot clean up; the test removes the folder.
    u.ordner.setAutoRemove(false);
    MyWidget *w = u.w;
    bool bereit = false;
    if (pfade.size() == 1) {
        MyMess *m = u.einrichten(QStringLiteral("Voltcraft VC-820"));
        bereit = m && intervallSetzen(w, QStringLiteral("1"), QStringLiteral("pH")) && u.portOeffnen(pfade[0])
                 && QTest::qWaitFor([m] { return m->wertErhalten(); }, 5000);
    } else if (pfade.size() == 2) {
        bereit = zweiKanalEinrichten(u, QStringLiteral("ohne Volumenerfassung"), pfade[0], QStringLiteral("1"),
                                     pfade[1], QStringLiteral("2"));
    }
    QTextStream aus(stdout);
    if (!bereit || !klick(w->messpanel.pB_messstart)) {
        aus << "fehler\n";
        return 1;
    }
    aus << "ordner " << u.ordner.path() << "\njournal " << MyWidget::journalOrdner() << Qt::endl;
    const bool zwei = pfade.size() == 2;
    const QVector<double> *xs[2] = {zwei ? &w->kanal1X : &w->xWerte, &w->kanal2X};
    const QVector<double> *ys[2] = {zwei ? &w->kanal1Y : &w->yWerte, &w->kanal2Y};
    int gemeldet[2] = {0, 0};
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 60000) {
        QTest::qWait(5);
        for (int k = 0; k < 2; ++k)
            for (; gemeldet[k] < qMin(xs[k]->size(), ys[k]->size()); ++gemeldet[k])
                aus << "wert " << k + 1 << ' ' << QString::number(xs[k]->at(gemeldet[k]), 'g', 17) << ' '
                    << QString::number(ys[k]->at(gemeldet[k]), 'g', 17) << '\n';
        aus.flush();
    }
    return 1;
}

/// What the killed recording reported.
struct Abbruch
{
    QString ordner, journal;
    QVector<double> x[2], y[2];

    void lesen(const QByteArray &zeile)
    {
        const QStringList w = QString::fromLocal8Bit(zeile).trimmed().split(QLatin1Char(' '));
        if (w.size() == 2 && w[0] == QLatin1String("ordner"))
            ordner = w[1];
        else if (w.size() == 2 && w[0] == QLatin1String("journal"))
            journal = w[1];
        else if (w.size() == 4 && w[0] == QLatin1String("wert")) {
            const int k = w[1].toInt() - 1;
            x[k] << w[2].toDouble();
            y[k] << w[3].toDouble();
        }
    }
};

/// Whether @p ist holds exactly the values reported, or those and one
/// more at the end: a value in the journal that was not yet reported when
/// the process was killed.
QString gleichGemeldet(const QVector<double> &ist, const QVector<double> &gemeldet)
{
    if (ist.size() != gemeldet.size() && ist.size() != gemeldet.size() + 1)
        return QString("%1 Werte statt %2").arg(ist.size()).arg(gemeldet.size());
    if (ist.mid(0, gemeldet.size()) != gemeldet)
        return QStringLiteral("andere Werte");
    return QString();
}

} // namespace

class TestMessungE2e : public QObject
{
    Q_OBJECT
private slots:
    void protokolle_data();
    void protokolle();
    void rampeFolgtDemGeraet();
    void tastenmessung();
    void gleichlaufbuerette();
    void aepSchaetzungMitBuerette();
    void stoerungWirdVerworfen_data();
    void stoerungWirdVerworfen();
    void stummesGeraet();
    void geraetAbgezogen();
    void falscherPortname();
    void adapterOeffnetPseudoterminal();
    void adapterMeldetVerlustEinmal();
    void adapterOeffnenScheitert_data();
    void adapterOeffnenScheitert();
    void adapterFehlertexte_data();
    void adapterFehlertexte();
    void zweiKanal_data();
    void zweiKanal();
    void zweiKanalVerschiedeneIntervalle_data();
    void zweiKanalVerschiedeneIntervalle();
    void zweiKanalEinGeraetFaelltAus_data();
    void zweiKanalEinGeraetFaelltAus();
    void zweiKanalTasten();
    void abgebrochenUndWiederhergestellt_data();
    void abgebrochenUndWiederhergestellt();
};

// With VEXOLAB_BILDER set to a folder, pictures of the window are kept there
// for a look at the measuring screens.
static void bildAblegen(QWidget *w, const char *name)
{
    const QByteArray ziel = qgetenv("VEXOLAB_BILDER");
    if (!ziel.isEmpty())
        w->grab().save(QString::fromLocal8Bit(ziel) + "/" + name + ".png");
}

void TestMessungE2e::protokolle_data()
{
    QTest::addColumn<QString>("simulator");
    QTest::addColumn<QString>("geraet");
    QTest::addColumn<QString>("wert");       // what the meter shows
    QTest::addColumn<QString>("faktor");
    QTest::addColumn<QString>("einheit");
    QTest::addColumn<double>("soll");        // the recorded Y
    QTest::addColumn<QString>("sollText");   // the row text of Y

    QTest::newRow("VC-820 negativ") << "vc820" << "Voltcraft VC-820" << "-2.345" << "1" << "" << -2.345 << "-2.345";
    QTest::newRow("UT70B") << "ut70b" << "UNI-T UT70B" << "12.34" << "1" << "V" << 12.34 << "12.34";
    QTest::newRow("MS8250D") << "ms8250d" << "Mastech MS8250D" << "3.456" << "1" << "" << 3.456 << "3.456";
    QTest::newRow("ADW-16 Faktor 10") << "adw16" << "Steiber ADW-16" << "2.345" << "10" << "pH" << 23.45 << "23.45";
    QTest::newRow("ME-42 auf Anfrage") << "me42" << "Voltcraft ME-42" << "-1.234" << "1" << "mV" << -1.234 << "-1.234";
    QTest::newRow("M3850D auf Anfrage") << "m3850d" << "Voltcraft M3850D" << "0.512" << "100" << "" << 51.2 << "51.2";
}

void TestMessungE2e::protokolle()
{
    QFETCH(QString, simulator);
    QFETCH(QString, geraet);
    QFETCH(QString, wert);
    QFETCH(QString, faktor);
    QFETCH(QString, einheit);
    QFETCH(double, soll);
    QFETCH(QString, sollText);

    Simulator sim;
    QVERIFY(sim.starten({simulator, "--wert", wert, "--intervall", "150"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten(geraet);
    QVERIFY(m);
    QVERIFY(messparameterSetzen(w, einheit, faktor));
    QVERIFY(u.portOeffnen(sim.pfad));
    QTRY_VERIFY_WITH_TIMEOUT(m->wertErhalten(), 5000);
    QCOMPARE(m->aktuellerWert, soll);
    QCOMPARE(textZeilen(w->messpanel.tE_ADWwerte).last(), sollText);

    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->xWerte.size() >= 3, 8000);
    const QStringList zeilenBeimEnde = zeilen(w->messListe);
    QVERIFY(klick(m->beendenKnopf));

    // The curve holds exactly the recorded rows, each with the meter's value.
    QCOMPARE(zeilen(w->listWidget), zeilenBeimEnde);
    const int n = w->xWerte.size();
    QCOMPARE(n, zeilenBeimEnde.size());
    QCOMPARE(w->yWerte.size(), n);
    for (int i = 0; i < n; ++i) {
        QCOMPARE(w->yWerte[i], soll);
        QVERIFY2(zeilenBeimEnde[i].startsWith(QString("%1. ").arg(i + 1)), qPrintable(zeilenBeimEnde[i]));
        QVERIFY2(zeilenBeimEnde[i].endsWith("/" + sollText), qPrintable(zeilenBeimEnde[i]));
    }
    // X: the tick at the start and the first timer tick give 0, then one
    // second per tick (timers may come a little late, never early).
    QCOMPARE(w->xWerte[0], 0.0);
    for (int i = 1; i < n; ++i) {
        QVERIFY2(w->xWerte[i] >= w->xWerte[i - 1], qPrintable(zeilenBeimEnde.join(" | ")));
        QVERIFY2(qAbs(w->xWerte[i] - (i - 1)) < 0.5, qPrintable(zeilenBeimEnde.join(" | ")));
    }
    QCOMPARE(w->urYWerte, w->yWerte);
    QCOMPARE(w->xEinheiten, QStringList{"sec"});
    QCOMPARE(w->yEinheiten, QStringList{einheit.isEmpty() ? QString("---") : einheit});
    QCOMPARE(w->kurvenAnzahl, 1);
    QVERIFY(!w->messungLaeuft);
    QTRY_VERIFY(w->findChildren<MyMess *>().isEmpty());

    // The end offers to save; the file holds the recorded curve.
    const data::NativDatei d = speichern(u, u.ordner.filePath("messung.vxl"));
    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QCOMPARE(d.x, w->xWerte);
    QCOMPARE(d.y, w->yWerte);
    QCOMPARE(d.xEinheit, QString("sec"));
    QCOMPARE(d.yEinheit, einheit.isEmpty() ? QString("---") : einheit);
}

void TestMessungE2e::rampeFolgtDemGeraet()
{
    // A rising series: each tick records a value the meter has just sent.
    Simulator sim;
    QVERIFY(sim.starten({"vc820", "--reihe", "rampe", "--start", "1", "--ende", "3", "--dauer", "8",
                         "--intervall", "100", "--zeigen"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(u.portOeffnen(sim.pfad));
    QTRY_VERIFY_WITH_TIMEOUT(m->wertErhalten(), 5000);
    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->xWerte.size() >= 4, 8000);
    bildAblegen(w, "messung_laeuft");
    QVERIFY(klick(m->beendenKnopf));
    bildAblegen(w, "messung_beendet");

    const QVector<double> gesendet = sim.gesendet();
    QVERIFY(gesendet.size() >= 10);
    for (int i = 0; i < w->yWerte.size(); ++i) {
        const double y = w->yWerte[i];
        if (i > 0)
            QVERIFY2(y > w->yWerte[i - 1], qPrintable(QString("%1 nach %2").arg(y).arg(w->yWerte[i - 1])));
        // The display has three decimals; the report six significant digits.
        bool gefunden = false;
        for (double g : gesendet)
            gefunden = gefunden || qAbs(g - y) <= 0.0006;
        QVERIFY2(gefunden, qPrintable(QString::number(y)));
    }
}

void TestMessungE2e::tastenmessung()
{
    Simulator sim;
    QVERIFY(sim.starten({"vc820", "--wert", "7.25", "--intervall", "150"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    QVERIFY(klick(w->pB_messen));
    QVERIFY(klick(knopf(fenster("Messung mit/ohne Bürette"), "gewöhnliche Bürette")));
    QWidget *f = fenster("Return-Tastenmessung");
    QVERIFY(f);
    f->findChild<QDoubleSpinBox *>()->setValue(0.5);
    u.t->skript.knopf("weiter");
    QVERIFY(klick(knopf(f, "ok")));
    MyMess *m = u.waehlen("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(u.portOeffnen(sim.pfad));
    QTRY_VERIFY_WITH_TIMEOUT(m->wertErhalten(), 5000);
    QVERIFY(klick(w->messpanel.pB_messstart));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);

    QVERIFY(!w->messungLaeuft);
    QCOMPARE(w->xWerte, (QVector<double>{0, 0.5, 1.0, 1.5}));
    QCOMPARE(w->yWerte, (QVector<double>{7.25, 7.25, 7.25, 7.25}));
    QCOMPARE(zeilen(w->listWidget), (QStringList{"1. 0/7.25", "2. 0.5/7.25", "3. 1/7.25", "4. 1.5/7.25"}));
    QCOMPARE(w->xEinheiten, QStringList{"ml"});

    const data::NativDatei d = speichern(u, u.ordner.filePath("titration.vxl"));
    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QCOMPARE(d.x, (QVector<double>{0, 0.5, 1.0, 1.5}));
    QCOMPARE(d.y, w->yWerte);
    QCOMPARE(d.xEinheit, QString("ml"));
}

void TestMessungE2e::gleichlaufbuerette()
{
    Simulator sim;
    QVERIFY(sim.starten({"ms8250d", "--wert", "4.5", "--intervall", "150"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    MyMess *m = gleichlaufEinrichten(u, "120", "Mastech MS8250D");
    QVERIFY(m);
    QVERIFY(u.portOeffnen(sim.pfad));
    QTRY_VERIFY_WITH_TIMEOUT(m->wertErhalten(), 5000);
    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->xWerte.size() >= 3, 8000);
    QVERIFY(klick(m->beendenKnopf));

    // 100 ml in 120 s: one tick later, 100 / 120 ml more.
    const int n = w->xWerte.size();
    QCOMPARE(w->xWerte[0], 0.0);
    for (int i = 1; i < n; ++i)
        QVERIFY2(qAbs(w->xWerte[i] - 100.0 / 120.0 * (i - 1)) < 0.4, qPrintable(zeilen(w->listWidget).join(" | ")));
    QVERIFY(w->xWerte[n - 1] > 0.5);
    for (double y : w->yWerte)
        QCOMPARE(y, 4.5);
    QCOMPARE(w->xEinheiten, QStringList{"ml"});
}

void TestMessungE2e::aepSchaetzungMitBuerette()
{
    // The simulator titrates over its burette's volume (0.5 ml/s, the jump
    // 0.3 ml wide at 2 ml); the program's constant-flow burette runs at the
    // same rate (100 ml in 200 s), one value per second.
    Simulator sim;
    QVERIFY(sim.starten({"vc820", "--reihe", "titration", "--start", "3", "--ende", "11", "--buerette", "0.5",
                         "--dauer", "8", "--breite", "0.3", "--intervall", "100", "--zeigen"}));
    const double aepSim = sim.aequivalenzVolumen();
    QCOMPARE(aepSim, 2.0);
    Messumgebung u(false);
    MyWidget *w = u.w;
    MyMess *m = gleichlaufEinrichten(u, "200", "Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(messparameterSetzen(w, "pH", "1"));
    QVERIFY(u.portOeffnen(sim.pfad));
    QTRY_VERIFY_WITH_TIMEOUT(m->wertErhalten(), 5000);
    QVERIFY(klick(w->messpanel.pB_messstart));
    QLabel *anzeige = w->messpanel.l_aepSchaetzung;
    QTRY_VERIFY2_WITH_TIMEOUT(anzeige->isVisible(), qPrintable(zeilen(w->messListe).join(" | ")), 15000);
    const QString text = anzeige->text();
    const QVector<double> xs = w->xWerte, ys = w->yWerte;
    bildAblegen(w, "aep_schaetzung");
    QCOMPARE(u.t->status(), text);
    QVERIFY(klick(m->beendenKnopf));
    QVERIFY(knopf(fenster("Speicherung der Messreihe"), "Methodenvergleich"));

    const QRegularExpressionMatch treffer =
        QRegularExpression("^Äquivalenzpunkt ≈ (\\d+,\\d\\d) ml \\(pH (\\d+,\\d\\d)\\)$").match(text);
    QVERIFY2(treffer.hasMatch(), qPrintable(text));
    const double schaetzung = numbers::zahlOderNull(treffer.captured(1));
    const QString kurve = zeilen(w->listWidget).join(" | ");
    // Shown only after the jump: the value that brought it lies well past
    // the jump's middle (pH 7) and the estimate.
    QVERIFY2(ys.size() >= 5 && ys.last() > 8.5 && xs.last() > schaetzung + 0.25, qPrintable(kurve));

    // The simulator's clock starts when the port is opened, the program's
    // burette one interval after the start, and a value is the last one the
    // meter sent before the tick: the simulator's volume of each recorded
    // value (found by its Y among the values sent) lies a little above the
    // program's X. The median of these offsets turns the simulator's
    // equivalence volume into the program's X.
    const QVector<QPointF> gesendet = sim.gesendetMitVolumen();
    QVERIFY(gesendet.size() >= 20);
    QVector<double> versatz;
    for (int i = 0; i < xs.size(); ++i) {
        if (xs[i] <= 0)
            continue;   // the start and the first tick: the burette X is held at 0
        const auto naechster = std::min_element(gesendet.begin(), gesendet.end(), [&](const QPointF &a, const QPointF &b) {
            return qAbs(a.x() - ys[i]) < qAbs(b.x() - ys[i]);
        });
        versatz << naechster->y() - xs[i];
    }
    QVERIFY(versatz.size() >= 3);
    std::sort(versatz.begin(), versatz.end());
    const double median = versatz[versatz.size() / 2];
    // One interval and the time from opening the port to the start, at 0.5 ml/s.
    QVERIFY2(median > 0.3 && median < 2.0, qPrintable(QString::number(median)));
    const double soll = aepSim - median;
    QVERIFY2(qAbs(schaetzung - soll) <= 0.1,
             qPrintable(QString("%1 statt %2 (Versatz %3 ml): %4").arg(text).arg(soll).arg(median).arg(kurve)));
}

void TestMessungE2e::stoerungWirdVerworfen_data()
{
    QTest::addColumn<QString>("simulator");
    QTest::addColumn<QString>("geraet");
    QTest::newRow("VC-820") << "vc820" << "Voltcraft VC-820";
    QTest::newRow("UT70B") << "ut70b" << "UNI-T UT70B";
    QTest::newRow("MS8250D") << "ms8250d" << "Mastech MS8250D";
    QTest::newRow("ADW-16") << "adw16" << "Steiber ADW-16";
    QTest::newRow("ME-42 auf Anfrage") << "me42" << "Voltcraft ME-42";
}

void TestMessungE2e::stoerungWirdVerworfen()
{
    // The meter sends value, garbage, value, overload, ...: the live display
    // shows the values and "OL", and the curve holds only the meter's value.
    QFETCH(QString, simulator);
    QFETCH(QString, geraet);
    Simulator sim;
    QVERIFY(sim.starten({simulator, "--stoerung", "--wert", "2.5", "--intervall", "100", "--zeigen"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten(geraet);
    QVERIFY(m);
    QVERIFY(u.portOeffnen(sim.pfad));
    QTRY_VERIFY_WITH_TIMEOUT(textZeilen(w->messpanel.tE_ADWwerte).contains("OL") && textZeilen(w->messpanel.tE_ADWwerte).count("2.5") >= 2,
                             10000);
    bildAblegen(w, ("stoerung_" + simulator).toLatin1().constData());
    const QStringList anzeige = textZeilen(w->messpanel.tE_ADWwerte);
    for (const QString &z : anzeige)
        QVERIFY2(z == "2.5" || z == "OL", qPrintable(anzeige.join(" | ")));

    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->xWerte.size() >= 3, 10000);
    QVERIFY(klick(m->beendenKnopf));
    QVERIFY(w->yWerte.size() >= 3);
    for (double y : w->yWerte)
        QCOMPARE(y, 2.5);
    QVERIFY(sim.beenden());
    const QString bericht = QString::fromUtf8(sim.prozess.readAllStandardError());
    QVERIFY2(bericht.contains("Störung gesendet: Müll"), qPrintable(bericht));
    QVERIFY2(bericht.contains("Störung gesendet: OL"), qPrintable(bericht));
}

void TestMessungE2e::stummesGeraet()
{
    Simulator sim;
    QVERIFY(sim.starten({"vc820", "--wert", "1.75", "--intervall", "100"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    MyMess *m = vc820Aufnahme(u, sim.pfad, 2);
    QVERIFY(m);

    // The meter falls silent while its port stays open.
    const pid_t pid = pid_t(sim.prozess.processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    QTRY_VERIFY_WITH_TIMEOUT(u.t->status().startsWith("Das Messgerät sendet keine Messwerte"), 6000);
    bildAblegen(w, "stumm");
    const int n = w->xWerte.size();
    QTest::qWait(2500);
    QCOMPARE(w->xWerte.size(), n);   // nothing is recorded while it is silent
    QVERIFY(w->messungLaeuft);
    QVERIFY(m->beendenKnopf->isVisible());

    // It sends again: the recording goes on.
    QCOMPARE(::kill(pid, SIGCONT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(w->xWerte.size() > n, 5000);
    QCOMPARE(u.t->status(), QString("Aufnahme von Messwerten"));
    QVERIFY(klick(m->beendenKnopf));
    QVERIFY(w->xWerte.size() > n);
    for (double y : w->yWerte)
        QCOMPARE(y, 1.75);
    bool luecke = false;
    for (int i = 1; i < w->xWerte.size(); ++i)
        luecke = luecke || w->xWerte[i] - w->xWerte[i - 1] > 3.5;
    QVERIFY2(luecke, qPrintable(zeilen(w->listWidget).join(" | ")));

    const data::NativDatei d = speichern(u, u.ordner.filePath("stumm.vxl"));
    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QCOMPARE(d.x, w->xWerte);
    QCOMPARE(d.y, w->yWerte);
}

void TestMessungE2e::geraetAbgezogen()
{
    Simulator sim;
    QVERIFY(sim.starten({"vc820", "--wert", "2.5", "--intervall", "150"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    MyMess *m = vc820Aufnahme(u, sim.pfad, 2);
    QVERIFY(m);

    sim.prozess.kill();
    sim.prozess.waitForFinished(3000);
    QTRY_VERIFY_WITH_TIMEOUT(m->verbindungVerloren(), 5000);
    QCOMPARE(u.t->status(), QString("Verbindung zum Messgerät unterbrochen – die bisherigen Messwerte bleiben erhalten."));
    QVERIFY(!m->port->isOpen());
    QVERIFY(!m->messTimer->isActive());
    const QVector<double> bisher = w->yWerte;
    QVERIFY(bisher.size() >= 2);
    QCOMPARE(w->xWerte.size(), bisher.size());

    // The program stays responsive: a queued call runs at once.
    bool gelaufen = false;
    QTimer::singleShot(0, [&] { gelaufen = true; });
    QTRY_VERIFY_WITH_TIMEOUT(gelaufen, 1000);
    QCOMPARE(w->yWerte, bisher);

    // End and save as usual.
    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->yWerte, bisher);
    QCOMPARE(zeilen(w->listWidget).size(), bisher.size());
    QVERIFY(!w->messungLaeuft);
    QVERIFY(w->pB_messen->isVisible());
}

void TestMessungE2e::falscherPortname()
{
    Simulator sim;
    QVERIFY(sim.starten({"vc820", "--wert", "3.25", "--intervall", "150"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    MyMess *m = u.einrichten("Voltcraft VC-820");
    QVERIFY(m);
    QVERIFY(u.portOeffnen("/dev/vexolab-gibt-es-nicht"));
    bildAblegen(w, "falscher_port");
    const dialoge::Aufruf a = u.t->skript.letzter();
    QCOMPARE(a.titel, QString("Schnittstelle öffnen"));
    QVERIFY2(a.text.startsWith("<b>Die Schnittstelle '/dev/vexolab-gibt-es-nicht' lässt sich nicht öffnen!</b><br>"
                               "Die Schnittstelle gibt es nicht"),
             qPrintable(a.text));
    // The system's reason is German too.
    QVERIFY2(!a.text.contains("No such"), qPrintable(a.text));
    QVERIFY(w->messpanel.pB_zeigeUSB->isVisible() && w->messpanel.pB_openttyusb->isVisible());
    QVERIFY(!w->messpanel.pB_messstart->isVisible());

    // The right name typed over the wrong one opens the meter.
    QVERIFY(u.portEintippen(sim.pfad));
    QTRY_VERIFY_WITH_TIMEOUT(m->wertErhalten(), 5000);
    QCOMPARE(m->aktuellerWert, 3.25);
    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->xWerte.size() >= 2, 5000);
    QVERIFY(klick(m->beendenKnopf));
    QCOMPARE(w->yWerte.first(), 3.25);
}

void TestMessungE2e::adapterOeffnetPseudoterminal()
{
    // A pseudo-terminal has no DTR/RTS lines; switching them on is no error.
    Simulator sim;
    QVERIFY(sim.starten({"adw16", "--wert", "1.5", "--intervall", "50"}));
    measurement::QtSerialPort port;
    QSignalSpy daten(&port, &measurement::SerialPort::bytesReceived);
    QSignalSpy verlust(&port, &measurement::SerialPort::failed);
    measurement::SerialPort::Settings s;
    s.name = sim.pfad;
    s.baud = 9600;
    s.dtr = true;
    s.rts = true;
    QVERIFY2(port.open(s), qPrintable(port.errorString()));
    QVERIFY(port.isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(allesEmpfangene(daten).contains("1.5000\r\n"), 5000);
    QCOMPARE(verlust.count(), 0);
    port.close();
    QVERIFY(!port.isOpen());
    QCOMPARE(port.write("D"), qint64(-1));
}

void TestMessungE2e::adapterMeldetVerlustEinmal()
{
    Simulator sim;
    QVERIFY(sim.starten({"vc820", "--wert", "2", "--intervall", "50"}));
    measurement::QtSerialPort port;
    QSignalSpy daten(&port, &measurement::SerialPort::bytesReceived);
    QSignalSpy verlust(&port, &measurement::SerialPort::failed);
    measurement::SerialPort::Settings s;
    s.name = sim.pfad;
    QVERIFY(port.open(s));
    QTRY_VERIFY_WITH_TIMEOUT(daten.count() > 0, 5000);
    sim.prozess.kill();
    sim.prozess.waitForFinished(3000);
    QTRY_COMPARE_WITH_TIMEOUT(verlust.count(), 1, 5000);
    QVERIFY(!port.isOpen());
    QVERIFY(!verlust.first().at(0).toString().isEmpty());
    // The lost port is closed: no error after error keeps the loop busy.
    QTest::qWait(200);
    QCOMPARE(verlust.count(), 1);
}

void TestMessungE2e::adapterOeffnenScheitert_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fehler");   // the start of the German reason
    QTest::newRow("leer") << "" << "Kein Schnittstellenname angegeben";
    QTest::newRow("nur Blanks") << "   " << "Kein Schnittstellenname angegeben";
    QTest::newRow("gibt es nicht") << "/dev/vexolab-gibt-es-nicht" << "Die Schnittstelle gibt es nicht (";
}

void TestMessungE2e::adapterOeffnenScheitert()
{
    QFETCH(QString, name);
    QFETCH(QString, fehler);
    measurement::QtSerialPort port;
    QSignalSpy verlust(&port, &measurement::SerialPort::failed);
    measurement::SerialPort::Settings s;
    s.name = name;
    QVERIFY(!port.open(s));
    QVERIFY(!port.isOpen());
    QVERIFY(!port.errorString().isEmpty());
    QVERIFY2(port.errorString().startsWith(fehler), qPrintable(port.errorString()));
    QCOMPARE(verlust.count(), 0);   // never opened, nothing lost
}

void TestMessungE2e::adapterFehlertexte_data()
{
    QTest::addColumn<QSerialPort::SerialPortError>("art");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("text");
    QTest::newRow("gibt es nicht") << QSerialPort::DeviceNotFoundError << "No such file or directory"
                                   << "Die Schnittstelle gibt es nicht (Datei oder Verzeichnis nicht gefunden)";
    QTest::newRow("kein Zugriff") << QSerialPort::PermissionError << "Permission denied"
                                  << "Kein Zugriff auf die Schnittstelle: Sie ist schon belegt, oder die Rechte fehlen "
                                     "(Zugriff verweigert)";
    QTest::newRow("schon offen") << QSerialPort::OpenError << "" << "Die Schnittstelle ist schon geöffnet";
    QTest::newRow("Gerät weg") << QSerialPort::ResourceError << "Input/output error"
                               << "Die Schnittstelle ist nicht mehr erreichbar (Kabel gezogen oder Gerät entfernt?) "
                                  "(Ein-/Ausgabefehler)";
    QTest::newRow("Lesefehler") << QSerialPort::ReadError << " " << "Fehler beim Lesen vom Messgerät";
    QTest::newRow("Schreibfehler") << QSerialPort::WriteError << "" << "Fehler beim Senden an das Messgerät";
    QTest::newRow("nicht offen") << QSerialPort::NotOpenError << "" << "Die Schnittstelle ist nicht geöffnet";
    QTest::newRow("Einstellung") << QSerialPort::UnsupportedOperationError << ""
                                 << "Diese Einstellung unterstützt die Schnittstelle nicht";
    QTest::newRow("Zeit") << QSerialPort::TimeoutError << "" << "Zeitüberschreitung an der Schnittstelle";
    QTest::newRow("unbekannt") << QSerialPort::UnknownError << "Unknown error"
                               << "Unbekannter Fehler der Schnittstelle";
    QTest::newRow("unbekannt mit Nummer") << QSerialPort::UnknownError << "Unknown error 524"
                                          << "Unbekannter Fehler der Schnittstelle";
    QTest::newRow("kein serielles Gerät") << QSerialPort::UnsupportedOperationError << "Inappropriate ioctl for device"
                                          << "Diese Einstellung unterstützt die Schnittstelle nicht (Unpassende "
                                             "Steuerfunktion für das Gerät (keine serielle Schnittstelle?))";
}

void TestMessungE2e::adapterFehlertexte()
{
    QFETCH(QSerialPort::SerialPortError, art);
    QFETCH(QString, system);
    QFETCH(QString, text);
    QCOMPARE(measurement::QtSerialPort::fehlerText(art, system), text);
}

void TestMessungE2e::zweiKanal_data()
{
    QTest::addColumn<int>("intervall1");   // seconds
    QTest::addColumn<int>("intervall2");
    QTest::newRow("gleiche Intervalle") << 1 << 1;
    QTest::newRow("verschiedene Intervalle") << 1 << 2;
}

void TestMessungE2e::zweiKanal()
{
    // pH from a VC-820, conductivity from a text meter; each file must hold
    // only its own meter's values at its own interval.
    QFETCH(int, intervall1);
    QFETCH(int, intervall2);
    Simulator ph, leitf;
    QVERIFY(ph.starten({"vc820", "--wert", "7.01", "--intervall", "150"}));
    QVERIFY(leitf.starten({"me42", "--reihe", "rampe", "--start", "100", "--ende", "300", "--dauer", "30"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    QVERIFY(zweiKanalEinrichten(u, "ohne Volumenerfassung", ph.pfad, QString::number(intervall1), leitf.pfad,
                                QString::number(intervall2)));
    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->kanal2Y.size() >= 4, 20000);
    QVERIFY(klick(w->messpanel.pB_grossanzeige));
    bildAblegen(fenster("Messwert - Großanzeige"), "grossanzeige_zweikanal");
    QVERIFY(klick(w->messpanel.pB_grossanzeige));
    bildAblegen(w, "zweikanal_aufnahme");
    const QString start = QDir::currentPath();
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->messungLaeuft);
    QVERIFY(QDir::currentPath() != start);

    const QString ordner = QDir::current().dirName();
    QVERIFY2(QRegularExpression("^zweiKanal_\\d\\d\\.\\d\\d\\.\\d{4}_\\d\\d\\.\\d\\d$").match(ordner).hasMatch(),
             qPrintable(ordner));
    const data::NativDatei k1 = data::ladeNativDatei("zweiKanal-1.vxl");
    const data::NativDatei k2 = data::ladeNativDatei("zweiKanal-2.vxl");
    QVERIFY2(k1.ok() && k2.ok(), qPrintable(k1.fehler.text + k2.fehler.text));
    QVERIFY(k1.kurvenInfo.startsWith("2-Kanalmessung vom "));
    QVERIFY(k1.kurvenInfo.endsWith(QString(", %1 Messwerte: 1. Messreihe").arg(k1.y.size())));
    QVERIFY(k2.kurvenInfo.endsWith(QString(", %1 Messwerte: 2. Messreihe").arg(k2.y.size())));
    QCOMPARE(k1.xEinheit, QString("sec"));
    QCOMPARE(k1.yEinheit, QString("pH"));
    QCOMPARE(k2.yEinheit, QString("mS"));
    QVERIFY(k2.y.size() >= 4);
    for (double y : k1.y)
        QCOMPARE(y, 7.01);
    for (int i = 0; i < k2.y.size(); ++i) {
        QVERIFY2(k2.y[i] >= 100 && k2.y[i] <= 300, qPrintable(QString::number(k2.y[i])));
        if (i > 0)
            QVERIFY(k2.y[i] >= k2.y[i - 1]);   // the rising ramp, in its order
    }
    // Each channel ticks at its own interval: 0, 0, then one interval apart.
    const QVector<double> *xs[] = {&k1.x, &k2.x};
    const int intervalle[] = {intervall1, intervall2};
    for (int k = 0; k < 2; ++k)
        for (int i = 2; i < xs[k]->size(); ++i)
            QVERIFY2(qAbs(xs[k]->at(i) - xs[k]->at(i - 1) - intervalle[k]) < 0.5,
                     qPrintable(QString("Kanal %1, Wert %2").arg(k + 1).arg(i)));
    if (intervall1 < intervall2)
        QVERIFY(k1.y.size() > k2.y.size());

    // Loaded back as curves 1 and 2.
    QCOMPARE(w->kurvenAnzahl, 2);
    QCOMPARE(w->yWerte, k1.y + k2.y);
    QCOMPARE(w->yEinheiten, (QStringList{"pH", "mS"}));
    bildAblegen(w, "zweikanal_ende");
}

void TestMessungE2e::zweiKanalVerschiedeneIntervalle_data()
{
    // Each meter: simulator protocol, radio button, interval in s, ramp
    // start and end, and how far a recorded value may lie from a sent one:
    // half a digit of the display's coarsest range on the ramp (the
    // simulator reports the value before the display rounds it), less
    // than the ramp's step between two frames.
    QTest::addColumn<QStringList>("meter1");
    QTest::addColumn<double>("tol1");
    QTest::addColumn<QStringList>("meter2");
    QTest::addColumn<double>("tol2");
    QTest::newRow("VC-820 1 s, ME-42 3 s") << QStringList{"vc820", "Voltcraft VC-820", "1", "1", "9"} << 0.006
                                           << QStringList{"me42", "Voltcraft ME-42", "3", "100", "500"} << 0.6;
    QTest::newRow("UT70B 1 s, ADW-16 2 s") << QStringList{"ut70b", "UNI-T UT70B", "1", "1", "9"} << 0.006
                                           << QStringList{"adw16", "Steiber ADW-16", "2", "1", "4"} << 0.006;
}

void TestMessungE2e::zweiKanalVerschiedeneIntervalle()
{
    // pH every second, conductivity every 2 or 3 s: each channel's fields,
    // the live list, the curves and the large display follow each value as
    // it comes, and the faster meter never waits for the slower one.
    QFETCH(QStringList, meter1);
    QFETCH(double, tol1);
    QFETCH(QStringList, meter2);
    QFETCH(double, tol2);
    Simulator ph, leitf;
    QVERIFY(ph.starten({meter1[0], "--reihe", "rampe", "--start", meter1[3], "--ende", meter1[4], "--dauer", "40",
                        "--intervall", "100", "--zeigen"}));
    QVERIFY(leitf.starten({meter2[0], "--reihe", "rampe", "--start", meter2[3], "--ende", meter2[4], "--dauer",
                           "40", "--intervall", "100", "--zeigen"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    QVERIFY(zweiKanalEinrichten(u, "ohne Volumenerfassung", ph.pfad, meter1[2], leitf.pfad, meter2[2], meter1[1],
                                meter2[1]));
    MyMess *m2 = w->aktuelleMessung;
    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(!w->kanal1Y.isEmpty() && !w->kanal2Y.isEmpty(), 5000);
    QVERIFY(w->messpanel.lE_Y2aktuell && w->messpanel.lE_Y2aktuell->isVisible() && w->messpanel.l_Y2aktuell->isVisible());
    QVERIFY(w->messListe && w->messListe->isVisible());

    // Up to the fourth value of channel 2: every value is checked as it comes.
    int werteVonKanal1BeimLetztenVonKanal2 = 0;
    while (w->kanal2Y.size() < 4) {
        const int kanal = naechsterWert(w, 6000);
        QVERIFY(kanal);
        const QString fehler = zweiKanalAnsichtPruefen(w);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler + " | " + zeilen(w->messListe).join(" | ")));
        if (kanal == 2)
            werteVonKanal1BeimLetztenVonKanal2 = w->kanal1Y.size();
        if (w->kanal2Y.size() == 3 && !m2->grossanzeigeAn)
            QVERIFY(klick(w->messpanel.pB_grossanzeige));
        if (m2->grossanzeigeAn) {
            QCOMPARE(m2->lcdY1->value(), w->kanal1Y.last());
            QCOMPARE(m2->lcdY2->value(), w->kanal2Y.last());
        }
    }
    bildAblegen(fenster("Messwert - Großanzeige"), qPrintable("grossanzeige_" + meter2[0]));
    QVERIFY(klick(w->messpanel.pB_grossanzeige));
    bildAblegen(w, qPrintable("zweikanal_" + meter2[0]));
    // By then the faster meter has recorded more values than the slower one
    // (two or three per value), and shows the newest of them.
    QVERIFY2(werteVonKanal1BeimLetztenVonKanal2 > w->kanal2Y.size(),
             qPrintable(QString("%1 zu %2").arg(werteVonKanal1BeimLetztenVonKanal2).arg(w->kanal2Y.size())));
    const QVector<double> k1 = w->kanal1Y, k2 = w->kanal2Y;
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->messungLaeuft);

    // What was shown is what the meters sent, and what the files hold.
    const QVector<double> gesendet1 = ph.gesendet(), gesendet2 = leitf.gesendet();
    for (double y : k1)
        QVERIFY2(gesendetWurde(gesendet1, y, tol1), qPrintable(QString::number(y)));
    for (double y : k2)
        QVERIFY2(gesendetWurde(gesendet2, y, tol2), qPrintable(QString::number(y)));
    const data::NativDatei d1 = data::ladeNativDatei("zweiKanal-1.vxl");
    const data::NativDatei d2 = data::ladeNativDatei("zweiKanal-2.vxl");
    QCOMPARE(d1.y, k1);
    QCOMPARE(d2.y, k2);
}

void TestMessungE2e::zweiKanalEinGeraetFaelltAus_data()
{
    QTest::addColumn<bool>("abziehen");      // else the meter falls silent for a while
    QTest::addColumn<QString>("feld");       // what channel 2's Y field shows meanwhile
    QTest::addColumn<QString>("status");
    QTest::newRow("abgezogen") << true << "getrennt"
                               << "Verbindung zu Messgerät 2 unterbrochen – seine bisherigen Messwerte bleiben "
                                  "erhalten. Messgerät 1 misst weiter.";
    QTest::newRow("verstummt") << false << "stumm"
                               << "Messgerät 2 sendet keine Messwerte – bis wieder Messwerte ankommen, wird für "
                                  "Kanal 2 nichts aufgezeichnet. Messgerät 1 misst weiter.";
}

void TestMessungE2e::zweiKanalEinGeraetFaelltAus()
{
    // The conductivity meter is pulled out or falls silent: its channel says
    // so, the pH channel goes on being shown.
    QFETCH(bool, abziehen);
    QFETCH(QString, feld);
    QFETCH(QString, status);
    Simulator ph, leitf;
    QVERIFY(ph.starten({"vc820", "--reihe", "rampe", "--start", "1", "--ende", "9", "--dauer", "40",
                        "--intervall", "100", "--zeigen"}));
    QVERIFY(leitf.starten({"me42", "--wert", "250"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    QVERIFY(zweiKanalEinrichten(u, "ohne Volumenerfassung", ph.pfad, "1", leitf.pfad, "1"));
    MyMess *m2 = w->aktuelleMessung;
    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->kanal2Y.size() >= 2, 6000);

    const pid_t pid = pid_t(leitf.prozess.processId());
    if (abziehen) {
        leitf.prozess.kill();
        leitf.prozess.waitForFinished(3000);
        QTRY_VERIFY_WITH_TIMEOUT(m2->verbindungVerloren(), 5000);
    } else {
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m2->geraetStumm() && w->messpanel.lE_Y2aktuell->text() == feld, 8000);
    }
    QCOMPARE(w->messpanel.lE_Y2aktuell->text(), feld);
    QCOMPARE(w->messpanel.lE_Y2aktuell->toolTip(), QString("Messgerät 2 antwortet nicht mehr"));
    QCOMPARE(u.t->status(), status);
    const QVector<double> k2 = w->kanal2Y;
    const int n1 = w->kanal1Y.size();

    // Channel 1 goes on: fields, list, counter and curve follow each value.
    while (w->kanal1Y.size() < n1 + 3) {
        QCOMPARE(naechsterWert(w, 4000), 1);
        // Channel 2's Y field keeps the note instead of a value.
        const QString fehler = zweiKanalAnsichtPruefen(w, feld);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QCOMPARE(w->kanal2Y, k2);
    }
    bildAblegen(w, abziehen ? "zweikanal_abgezogen" : "zweikanal_stumm");
    if (!abziehen) {
        // It sends again: its channel shows values and records again.
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QTRY_VERIFY_WITH_TIMEOUT(w->kanal2Y.size() > k2.size(), 6000);
        QCOMPARE(u.t->status(), QString("Aufnahme von Messwerten"));
        QCOMPARE(w->messpanel.lE_Y2aktuell->toolTip(), QString());
    }
    const QString fehler = zweiKanalAnsichtPruefen(w, abziehen ? feld : QString());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    const QVector<double> k1 = w->kanal1Y, gesendet = ph.gesendet(), k2Ende = w->kanal2Y;
    for (double y : k1)
        QVERIFY2(gesendetWurde(gesendet, y, 0.0006), qPrintable(QString::number(y)));
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->messungLaeuft);
    QCOMPARE(data::ladeNativDatei("zweiKanal-1.vxl").y, k1);
    QCOMPARE(data::ladeNativDatei("zweiKanal-2.vxl").y, k2Ende);
}

void TestMessungE2e::zweiKanalTasten()
{
    Simulator ph, leitf;
    QVERIFY(ph.starten({"vc820", "--wert", "4.5", "--intervall", "150"}));
    QVERIFY(leitf.starten({"me42", "--wert", "150"}));
    Messumgebung u(false);
    MyWidget *w = u.w;
    QVERIFY(zweiKanalEinrichten(u, "gewöhnliche Bürette", ph.pfad, "1", leitf.pfad, "1"));
    QVERIFY(klick(w->messpanel.pB_messstart));
    QTRY_VERIFY_WITH_TIMEOUT(w->listWidget->count() == 2, 8000);
    // The starting point of both channels is on screen before the first press.
    QVERIFY(w->messListe && w->messListe->isVisible());
    QVERIFY(w->messpanel.lE_Y2aktuell && w->messpanel.lE_Y2aktuell->isVisible());
    QCOMPARE(w->messpanel.lE_Y2aktuell->text(), QString("150"));
    QCOMPARE(w->messpanel.lE_Yaktuell->text(), QString("4.5"));
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(w, Qt::Key_Return);
        if (i == 0)
            QVERIFY(fenster("Tastenmessung"));
    }
    QCOMPARE(zeilen(w->messListe), zeilen(w->listWidget));
    QCOMPARE(w->messpanel.lE_X2aktuell->text(), QString("3"));
    QCOMPARE(zeilen(w->listWidget), (QStringList{"1. 0/4.5", "1. 0/150", "2. 1/4.5", "2. 1/150", "3. 2/4.5",
                                                 "3. 2/150", "4. 3/4.5", "4. 3/150"}));
    QTest::keyClick(w, Qt::Key_Escape);

    const data::NativDatei k1 = data::ladeNativDatei("zweiKanal-1.vxl");
    const data::NativDatei k2 = data::ladeNativDatei("zweiKanal-2.vxl");
    QCOMPARE(k1.x, (QVector<double>{0, 1, 2, 3}));
    QCOMPARE(k1.y, (QVector<double>{4.5, 4.5, 4.5, 4.5}));
    QCOMPARE(k2.x, k1.x);
    QCOMPARE(k2.y, (QVector<double>{150, 150, 150, 150}));
    QCOMPARE(k1.xEinheit, QString("ml"));
}


void TestMessungE2e::abgebrochenUndWiederhergestellt_data()
{
    QTest::addColumn<int>("kanaele");
    QTest::addColumn<int>("werte");   // values reported before the kill
    QTest::newRow("ein Gerät") << 1 << 5;
    QTest::newRow("zwei Geräte") << 2 << 7;
}

void TestMessungE2e::abgebrochenUndWiederhergestellt()
{
    // A recording killed with SIGKILL after some values; the next start
    // restores every value that was recorded, with its units.
    QFETCH(int, kanaele);
    QFETCH(int, werte);
    Simulator ph, leitf;
    QVERIFY(ph.starten({"vc820", "--reihe", "rampe", "--start", "4", "--ende", "9", "--dauer", "40", "--intervall", "150"}));
    QStringList args{"--aufnahme", ph.pfad};
    if (kanaele == 2) {
        QVERIFY(leitf.starten({"me42", "--reihe", "rampe", "--start", "100", "--ende", "300", "--dauer", "40"}));
        args << leitf.pfad;
    }
    QProcess aufnahme;
    aufnahme.start(QCoreApplication::applicationFilePath(), args);
    QVERIFY(aufnahme.waitForStarted(5000));
    Abbruch a;
    auto gemeldet = [&a] { return a.x[0].size() + a.x[1].size(); };
    QElapsedTimer uhr;
    uhr.start();
    while (gemeldet() < werte && aufnahme.state() == QProcess::Running && uhr.elapsed() < 40000) {
        aufnahme.waitForReadyRead(100);
        while (aufnahme.canReadLine())
            a.lesen(aufnahme.readLine());
    }
    ::kill(pid_t(aufnahme.processId()), SIGKILL);
    QVERIFY(aufnahme.waitForFinished(5000));
    // what was reported before the kill and read only now counts as well
    for (const QByteArray &zeile : aufnahme.readAllStandardOutput().split('\n'))
        a.lesen(zeile);
    struct Aufraeumen
    {
        QString ordner;
        ~Aufraeumen()
        {
            if (ordner.contains(QLatin1String("tst_messung_e2e")))
                QDir(ordner).removeRecursively();
        }
    } aufraeumen{a.ordner};
    QCOMPARE(aufnahme.exitStatus(), QProcess::CrashExit);
    QVERIFY2(gemeldet() >= werte, qPrintable(QString::fromLocal8Bit(aufnahme.readAllStandardError())));
    if (kanaele == 2)
        QVERIFY(!a.x[1].isEmpty());

    // The next start, in another process, with the journal of the killed one.
    Messumgebung u(false);
    MyWidget *w = u.w;
    const QStringList journale = QDir(a.journal).entryList({"*.vxj"}, QDir::Files);
    QCOMPARE(journale.size(), 1);
    QVERIFY(QDir().mkpath(MyWidget::journalOrdner()));
    QVERIFY(QFile::copy(a.journal + "/" + journale[0], MyWidget::journalOrdner() + "/" + journale[0]));
    u.t->skript.knopf("wiederherstellen");
    w->journalePruefen();
    QString frage;
    QVERIFY(dialogGezeigt(u.t->skript, dialoge::Art::Frage, "Messung wiederherstellen", &frage));
    QVERIFY2(QRegularExpression("^Eine Messung vom \\d\\d\\.\\d\\d\\.\\d{4}, \\d\\d:\\d\\d Uhr \\(\\d+ Werte\\) "
                                "wurde nicht beendet\\. Wiederherstellen\\?$").match(frage).hasMatch(),
             qPrintable(frage));
    QVERIFY2(frage.contains(QString("(%1 Werte)").arg(w->xWerte.size())), qPrintable(frage));

    QCOMPARE(w->kurvenAnzahl, kanaele);
    const QVector<double> x1 = kanaele == 2 ? w->xWerte.mid(0, w->kurvenBereiche.value(1) + 1) : w->xWerte;
    const QVector<double> y1 = kanaele == 2 ? w->yWerte.mid(0, x1.size()) : w->yWerte;
    QCOMPARE(gleichGemeldet(x1, a.x[0]), QString());
    QCOMPARE(gleichGemeldet(y1, a.y[0]), QString());
    QCOMPARE(w->xEinheiten.first(), QString("sec"));
    QCOMPARE(w->yEinheiten.first(), QString("pH"));
    const QString datum = "^%1 vom \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d, %2 Messwerte%3$";
    if (kanaele == 1) {
        QVERIFY2(QRegularExpression(QString(datum).arg("Messreihe").arg(x1.size()).arg(""))
                     .match(w->kurvenInfos.value(0)).hasMatch(),
                 qPrintable(w->kurvenInfos.value(0)));
    } else {
        QCOMPARE(w->yWerte.mid(x1.size()).size(), w->xWerte.size() - x1.size());
        QCOMPARE(gleichGemeldet(w->xWerte.mid(x1.size()), a.x[1]), QString());
        QCOMPARE(gleichGemeldet(w->yWerte.mid(x1.size()), a.y[1]), QString());
        QCOMPARE(w->xEinheiten, (QStringList{"sec", "sec"}));
        QCOMPARE(w->yEinheiten, (QStringList{"pH", "mS"}));
        for (int k = 0; k < 2; ++k)
            QVERIFY2(QRegularExpression(QString(datum).arg("2-Kanalmessung")
                                            .arg(k == 0 ? x1.size() : w->xWerte.size() - x1.size())
                                            .arg(QString(": %1\\. Messreihe").arg(k + 1)))
                         .match(w->kurvenInfos.value(k)).hasMatch(),
                     qPrintable(w->kurvenInfos.value(k)));
    }
    // Saving is offered at once, and the saved file holds the restored values.
    const data::NativDatei d = speichern(u, u.ordner.filePath("gerettet.vxl"));
    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QCOMPARE(d.x, x1);
    QCOMPARE(d.y, y1);
    QCOMPARE(d.yEinheit, QString("pH"));
    // The journal is marked finished: the next start does not ask again.
    u.t->skript.leeren();
    w->journalePruefen();
    QVERIFY(!dialogGezeigt(u.t->skript, dialoge::Art::Frage, "Messung wiederherstellen"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QLatin1String("--aufnahme"))
        return aufnahmeBisZumAbbruch(args.mid(2));
    TestMessungE2e test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_messung_e2e.moc"
