// The example files delivered with the program load as native files, and
// their content is what a pupil expects to evaluate: a titration with its
// jump at 10 ml, a chromatogram with four peaks, a two-channel set. The
// samples of the foreign formats load through their preview.
#include "data/fremdkurve.h"
#include "data/nativdatei.h"
#include "data/zweikanal.h"
#include "numbers/zahllesen.h"

#include <QDir>
#include <QTest>

class TestBeispiele : public QObject
{
    Q_OBJECT
private slots:
    void laden_data();
    void laden();
    void titrationsSprung();
    void zweiKanalSatz();
    void fremdeFormate_data();
    void fremdeFormate();
};

static QString beispiel(const QString &name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/beispiele/") + name;
}

void TestBeispiele::laden_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");
    QTest::newRow("Titration") << "essigsaeure_natronlauge.vxl" << "ml" << "pH";
    QTest::newRow("Chromatogramm") << "gaschromatogramm.vxl" << "sec" << "mV";
    QTest::newRow("Kanal 1") << "zweiKanal_05.12.2023_10.15/zweiKanal-1.vxl" << "sec" << "pH";
    QTest::newRow("Kanal 2") << "zweiKanal_05.12.2023_10.15/zweiKanal-2.vxl" << "sec" << "mS/cm";
}

void TestBeispiele::laden()
{
    QFETCH(QString, datei);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    const data::NativDatei d = data::ladeNativDatei(beispiel(datei));
    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QCOMPARE(d.xEinheit, xEinheit);
    QCOMPARE(d.yEinheit, yEinheit);
    QVERIFY(d.x.size() > 50);
    QCOMPARE(d.uebersprungen.anzahl, 0);
    for (int i = 1; i < d.x.size(); ++i)
        QVERIFY(d.x[i] > d.x[i - 1]);
}

void TestBeispiele::titrationsSprung()
{
    // the steepest rise lies at the equivalence point, 10 ml
    const data::NativDatei d = data::ladeNativDatei(beispiel("essigsaeure_natronlauge.vxl"));
    QVERIFY(d.ok());
    int steilste = 1;
    for (int i = 1; i < d.y.size(); ++i)
        if (d.y[i] - d.y[i - 1] > d.y[steilste] - d.y[steilste - 1])
            steilste = i;
    QVERIFY2(qAbs(d.x[steilste] - 10.0) <= 0.2, qPrintable(QString::number(d.x[steilste])));
    QVERIFY(d.y.first() < 3.5 && d.y.last() > 12);
}

void TestBeispiele::zweiKanalSatz()
{
    const auto paar = data::zweiKanalPfade(beispiel("zweiKanal_05.12.2023_10.15/zweiKanal-1.vxl"));
    QVERIFY(paar);
    QVERIFY(QFile::exists(paar->kanal1) && QFile::exists(paar->kanal2));
}

void TestBeispiele::fremdeFormate_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");
    QTest::addColumn<QString>("infoAnfang");
    QTest::newRow("vxc mit par und txt") << "essigsaeure_alt.vxc" << "ml" << "pH" << "Essigsäure mit Natronlauge";
    QTest::newRow("dat mit par") << "leitfaehigkeit.dat" << "ml" << "µS/cm" << "Leitfähigkeitstitration";
    QTest::newRow("txt mit Uhrzeiten") << "titration_uhrzeit.txt" << "" << "" << "pH-Messung";
    QTest::newRow("PHA") << "titration.PHA" << "ml" << "pH" << "Essigsäure";
    QTest::newRow("LFK") << "titration.LFK" << "ml" << "Leit. mS" << "Essigsäure";
    QTest::newRow("TEM") << "titration.TEM" << "sec" << "Temp." << "Essigsäure";
    QTest::newRow("GCG") << "alkohole.GCG" << "sec" << "GC-Int." << "Methanol";
    QTest::newRow("WER") << "abkuehlung.WER" << "sec" << "°C" << "Abkühlung";
}

// The user clicks the first X and the first Y value: the first row whose
// two cells are a number (or a clock time) and a number.
static bool ersteWertzeile(const QVector<QStringList> &tabelle, int &zeile)
{
    for (zeile = 0; zeile < tabelle.size(); ++zeile) {
        const QStringList &z = tabelle[zeile];
        if (z.size() >= 2 && (numbers::zahlLesen(z[0]) || z[0].contains(':')) && numbers::zahlLesen(z[1]))
            return true;
    }
    return false;
}

void TestBeispiele::fremdeFormate()
{
    QFETCH(QString, datei);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    QFETCH(QString, infoAnfang);
    const data::Vorschau v = data::ladeVorschau(beispiel(datei));
    QVERIFY2(v.ok(), qPrintable(v.fehler.text));
    int zeile = 0;
    QVERIFY(ersteWertzeile(v.zeilen, zeile));
    // The header words fill whole rows: every later row is a pair of values too.
    const data::FremdKurve k = data::ladeFremdKurve(beispiel(datei), v.zeilen, {zeile, 0}, {zeile, 1}, 0);
    QVERIFY2(k.ok(), qPrintable(k.fehler().text));
    QCOMPARE(k.werte.uebersprungen.anzahl, 0);
    QCOMPARE(k.werte.x.size(), v.zeilen.size() - zeile);
    QVERIFY(k.werte.x.size() > 40);
    for (int i = 0; i < k.werte.x.size(); ++i) {
        QVERIFY(qIsFinite(k.werte.x[i]) && qIsFinite(k.werte.y[i]));
        if (i > 0)
            QVERIFY(k.werte.x[i] > k.werte.x[i - 1]);
    }
    QCOMPARE(k.kopf.xEinheit, xEinheit);
    QCOMPARE(k.kopf.yEinheit, yEinheit);
    QVERIFY2(k.kopf.info.startsWith(infoAnfang), qPrintable(k.kopf.info));
}

QTEST_APPLESS_MAIN(TestBeispiele)
#include "tst_beispiele.moc"
