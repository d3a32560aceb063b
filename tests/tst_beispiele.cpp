// The example files delivered with the program load as native files, and
// their content is what a pupil expects to evaluate: a titration with its
// jump at 10 ml, a chromatogram with four peaks, a two-channel set.
#include "data/nativdatei.h"
#include "data/zweikanal.h"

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

QTEST_APPLESS_MAIN(TestBeispiele)
#include "tst_beispiele.moc"
