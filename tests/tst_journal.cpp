// The measurement journal: what is written is read back exactly, damage at
// the end costs only the damaged lines, and the disk is synced at most every
// 200 ms while values are written.
#include "data/journal.h"
#include "data/journalschreiber.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace data;

// Builds journal texts from a header, numbered value lines and an optional end line, damages some
// of them and checks what journalLesen makes of the bytes. The curves and the question about an
// unfinished measurement are then derived from such a parsed Journal. The writer tests work on a
// real file in a temporary folder: JournalSchreiber opens it with a header, takes values and ends
// it, while a separate QFile reads the result back through journalLesen.
class TestJournal : public QObject
{
    Q_OBJECT
private slots:
    void hinUndZurueck();
    void beschaedigt_data();
    void beschaedigt();
    void kurvenUndFrage();
    void schreiberSynctHoechstensAlle200ms();
    void schreiberErsetztNichts();
};

namespace {

// Device and unit lists run in parallel, one entry per channel, so a journal with the header
// kopf(1) knows no channel 2.
JournalKopf kopf(int kanaele)
{
    JournalKopf k;
    k.start = QDateTime(QDate(2026, 12, 16), QTime(10, 42));
    k.modus = QStringLiteral("taste");
    k.intervall = 2;
    k.xEinheit = QStringLiteral("ml");
    k.geraete << QStringLiteral("Voltcraft VC-820");
    k.yEinheiten << QStringLiteral("pH");
    if (kanaele == 2) {
        k.geraete << QStringLiteral("Voltcraft ME-42");
        k.yEinheiten << QStringLiteral("mS/cm");
    }
    k.info = QStringLiteral("Titration von Essigsäure\nmit Natronlauge");
    return k;
}

// Value i goes to channel 1 + i % 2, so odd numbers land on channel 2 and even ones on channel 1.
// Five values therefore give two on channel 1 (2 and 4) and three on channel 2 (1, 3 and 5), which
// the expected counts below rely on.
QByteArray journal(int werte, bool ende)
{
    QByteArray t = journalKopfText(kopf(2));
    for (int i = 1; i <= werte; ++i)
        t += journalWertZeile(i, {1 + i % 2, 0.1 * i, 7.0 + 1.0 / 3.0 * i});
    if (ende)
        t += journalEndeZeile(QDateTime(QDate(2026, 12, 16), QTime(10, 55)));
    return t;
}

} // namespace

void TestJournal::hinUndZurueck()
{
    const Journal j = journalLesen(journal(5, true));
    QVERIFY(j.kopfGueltig);
    QVERIFY(j.beendet);
    QCOMPARE(j.uebersprungen, 0);
    QCOMPARE(j.kopf.start, kopf(2).start);
    QCOMPARE(j.kopf.modus, QString("taste"));
    QCOMPARE(j.kopf.intervall, 2);
    QCOMPARE(j.kopf.xEinheit, QString("ml"));
    QCOMPARE(j.kopf.geraete, kopf(2).geraete);
    QCOMPARE(j.kopf.yEinheiten, kopf(2).yEinheiten);
    // The line break in the info text of kopf() comes back as a space.
    QCOMPARE(j.kopf.info, QString("Titration von Essigsäure mit Natronlauge"));
    QCOMPARE(j.werte.size(), 5);
    QCOMPARE(j.anzahl(1), 2);
    QCOMPARE(j.anzahl(2), 3);
    // bit for bit, not only to the digits shown
    QCOMPARE(j.werte[2].y, 7.0 + 1.0 / 3.0 * 3);
    QCOMPARE(j.werte[4].x, 0.1 * 5);
}

void TestJournal::beschaedigt_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("kopfGueltig");
    QTest::addColumn<int>("werte");
    QTest::addColumn<int>("uebersprungen");
    QTest::addColumn<bool>("beendet");
    const QByteArray ganz = journal(10, false);
    QTest::newRow("unbeendet, heil") << ganz << true << 10 << 0 << false;
    // The four missing bytes belong to the line of value 10, so nine values stay and the torn line
    // counts as one skipped.
    QTest::newRow("mitten in der Zeile abgeschnitten") << ganz.left(ganz.size() - 4) << true << 9 << 1 << false;
    // The length 16 has to be given because the garbage starts with zero bytes; without it the
    // array would end at the first one and be empty. The bytes form two lines, hence two skipped.
    QTest::newRow("Müll am Ende") << ganz + QByteArray("\x00\x00\xff\xfe\nw 99 1 x y\n", 16) << true << 10 << 2 << false;
    // Value lines must be numbered without a gap: after 4 comes 6, so 6 is dropped, and so is 7
    // although it follows 6.
    QTest::newRow("Nummer fehlt") << journal(4, false) + journalWertZeile(6, {1, 1, 1}) + journalWertZeile(7, {1, 1, 1})
                                  << true << 4 << 2 << false;
    QTest::newRow("nur der Kopf") << journalKopfText(kopf(1)) << true << 0 << 0 << false;
    QTest::newRow("Kopf abgeschnitten") << journalKopfText(kopf(1)).left(30) << false << 0 << 1 << false;
    QTest::newRow("leer") << QByteArray() << false << 0 << 0 << false;
    QTest::newRow("fremde Datei") << QByteArray("x;y\n1;2\n") << false << 0 << 2 << false;
    // An end line after garbage still marks the journal as ended, but it is counted as skipped
    // together with the garbage line, which makes two.
    QTest::newRow("Müll, danach das Ende") << ganz + QByteArray("Müll\n") + journalEndeZeile(QDateTime::currentDateTime())
                                          << true << 10 << 2 << true;
    QTest::newRow("Kanal, den es nicht gibt") << journalKopfText(kopf(1)) + journalWertZeile(1, {2, 0, 1}) << true << 0 << 1 << false;
}

void TestJournal::beschaedigt()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, kopfGueltig);
    QFETCH(int, werte);
    QFETCH(int, uebersprungen);
    QFETCH(bool, beendet);
    const Journal j = journalLesen(inhalt);
    QCOMPARE(j.kopfGueltig, kopfGueltig);
    QCOMPARE(j.werte.size(), werte);
    QCOMPARE(j.uebersprungen, uebersprungen);
    QCOMPARE(j.beendet, beendet);
}

void TestJournal::kurvenUndFrage()
{
    // Two channels give two curves with their own units, in channel order.
    const Journal j = journalLesen(journal(5, false));
    const QVector<JournalKurve> k = journalKurven(j);
    QCOMPARE(k.size(), 2);
    QCOMPARE(k[0].yEinheit, QString("pH"));
    QCOMPARE(k[1].yEinheit, QString("mS/cm"));
    QCOMPARE(k[0].xEinheit, QString("ml"));
    QCOMPARE(k[0].x.size() + k[1].x.size(), 5);
    QCOMPARE(k[1].x.first(), 0.1);   // value 1 went to channel 2
    // each curve gets the info line the end of the measurement would give it
    QCOMPARE(k[1].info, QString("2-Kanalmessung vom 16.12.2026 10:42, %1 Messwerte: 2. Messreihe (%2)")
                            .arg(k[1].x.size()).arg(j.kopf.info));
    QCOMPARE(journalFrage(j),
             QString("Eine Messung vom 16.12.2026, 10:42 Uhr (5 Werte) wurde nicht beendet. Wiederherstellen?"));
    // a channel without values gives no curve
    const Journal eins = journalLesen(journalKopfText(kopf(2)) + journalWertZeile(1, {1, 0, 7}));
    QCOMPARE(journalKurven(eins).size(), 1);
}

void TestJournal::schreiberSynctHoechstensAlle200ms()
{
    QTemporaryDir ordner;
    qint64 jetzt = 0;
    // The writer asks this function for the time instead of a real clock. The variable is captured
    // by reference, so advancing it in the loop below moves the writer's time without any waiting.
    JournalSchreiber s([&jetzt] { return jetzt; });
    QVERIFY2(s.oeffnen(ordner.filePath("j.txt"), kopf(1)), qPrintable(s.fehler()));
    const int nachKopf = s.syncs();
    // 100 values 10 ms apart after the header's sync at 0 ms: synced at
    // 200, 400, 600 and 800 ms, not once per value
    for (int i = 0; i < 100; ++i, jetzt += 10)
        QVERIFY(s.wert({1, double(i), double(i)}));
    QCOMPARE(s.syncs() - nachKopf, 4);
    // every value is in the file, synced or not
    QFile f(ordner.filePath("j.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The last sync was at 800 ms, yet the values up to 990 ms must already be readable here
    // through another handle.
    Journal j = journalLesen(f.readAll());
    QCOMPARE(j.werte.size(), 100);
    QVERIFY(!j.beendet);
    QVERIFY(s.beenden(QDateTime::currentDateTime()));
    // The first readAll left the position at the end of the file; the whole journal has to be
    // parsed again, header included.
    f.seek(0);
    j = journalLesen(f.readAll());
    QVERIFY(j.beendet);
    QCOMPARE(j.werte.size(), 100);
}

void TestJournal::schreiberErsetztNichts()
{
    QTemporaryDir ordner;
    QFile alt(ordner.filePath("j.txt"));
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    JournalSchreiber s;
    // Opening must fail on an existing file, give a reason in fehler() and leave the old content
    // untouched.
    QVERIFY(!s.oeffnen(ordner.filePath("j.txt"), kopf(1)));
    QVERIFY(!s.fehler().isEmpty());
    QVERIFY(alt.open(QIODevice::ReadOnly));
    QCOMPARE(alt.readAll(), QByteArray("alt"));
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
