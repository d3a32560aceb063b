// Tests of the two-channel file set: recognising its files, the names built
// from the end time, the channel files and the additional-info file.
#include "data/nativdatei.h"
#include "data/zweikanal.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace data;

// Checks how a two-channel measurement is stored as a set of files in one folder and found again.
// One part works on strings alone: the paths of both channels from any chosen file of the set, the
// names made from the end time, the preset for the additional info and the status text. The other
// part builds or writes channel and info files and reads them back, so writer and reader are
// tested against each other. The slots share no state; those that write do so in a temporary
// folder of their own.
class TestZweiKanal : public QObject
{
    Q_OBJECT

private slots:
    void pfade_data();
    void pfade();
    void namen();
    void zusatzinfo_data();
    void zusatzinfo();
    void statusText_data();
    void statusText();
    void kanalDatei_data();
    void kanalDatei();
    void kanalDateiSpeichern();
    void zusatzinfosLesen_data();
    void zusatzinfosLesen();
    void zusatzinfosDateien();
};

void TestZweiKanal::pfade_data()
{
    QTest::addColumn<QString>("gewaehlt");
    // An empty list stands for "not part of a set"; pfade() turns it into the expectation that
    // zweiKanalPfade() returns no value.
    QTest::addColumn<QStringList>("pfade"); // empty: an ordinary file

    const QString o = QStringLiteral("/home/kurs/zweiKanal_04.09.2023_10.15/");
    QTest::newRow("Kanal 2 gewaehlt") << o + "zweiKanal-2.vxl"
                                      << QStringList{o + "zweiKanal-1.vxl", o + "zweiKanal-2.vxl"};
    QTest::newRow("Kanal 1 gewaehlt") << o + "zweiKanal-1.vxl"
                                      << QStringList{o + "zweiKanal-1.vxl", o + "zweiKanal-2.vxl"};
    // The info file carries no channel number, yet choosing it must lead to the same two channel
    // files.
    QTest::newRow("Zusatzinfos gewaehlt") << o + "zweiKanal-Zusatzinfos.vxl"
                                          << QStringList{o + "zweiKanal-1.vxl", o + "zweiKanal-2.vxl"};
    // What follows the channel number is kept and applied to both paths, so a renamed pair is
    // still found as a pair.
    QTest::newRow("umbenannte Kopie") << "/m/zweiKanal-2 Kopie.vxl"
                                      << QStringList{"/m/zweiKanal-1 Kopie.vxl", "/m/zweiKanal-2 Kopie.vxl"};
    QTest::newRow("relativ ohne Ordner") << "zweiKanal-2.vxl"
                                         << QStringList{"zweiKanal-1.vxl", "zweiKanal-2.vxl"};
    QTest::newRow("andere Datei im Ordner des Satzes") << o + "notiz.txt" << QStringList{};
    // Only the file name may decide: the folder contains "zweiKanal-", but probe.vxl is an
    // ordinary file.
    QTest::newRow("Ordnername mit Strich") << "/home/zweiKanal-Messungen/probe.vxl" << QStringList{};
    QTest::newRow("ohne Strich") << "/m/zweiKanal.vxl" << QStringList{};
    // The dash alone is not enough; something has to follow it for the file to count as part of a
    // set.
    QTest::newRow("Strich am Ende") << "/m/zweiKanal-" << QStringList{};
    QTest::newRow("gewoehnliche Datei") << "/m/titration.vxl" << QStringList{};
}

void TestZweiKanal::pfade()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QStringList, pfade);

    const std::optional<ZweiKanalPfade> p = zweiKanalPfade(gewaehlt);

    QCOMPARE(p.has_value(), !pfade.isEmpty());
    if (p)
        QCOMPARE((QStringList{p->kanal1, p->kanal2}), pfade);
}

void TestZweiKanal::namen()
{
    // Single-digit day, month, hour and minute show the padding with zeros, and 59 seconds show
    // that the time is cut, not rounded: 09:05:59 stays 09.05.
    const QDateTime ende(QDate(2023, 9, 4), QTime(9, 5, 59));
    // The folder name has a dot between hours and minutes and an underscore for the blank, while
    // zweiKanalDatum() keeps the colon for the heading inside the files.
    QCOMPARE(zweiKanalOrdner(ende), QStringLiteral("zweiKanal_04.09.2023_09.05"));
    QCOMPARE(zweiKanalDatum(ende), QStringLiteral("04.09.2023 09:05"));
    QCOMPARE(zweiKanalLadeInfo(QDateTime(QDate(2023, 12, 31), QTime(23, 59))),
             QStringLiteral("2-Kanalmessung vom 31.12.2023 23.59 Uhr"));
    // The names the set is recognised by come from the same constants.
    const auto p = zweiKanalPfade(zweiKanalOrdner(ende) + '/' + zweiKanalZusatzDatei);
    // QVERIFY leaves the test function on failure, so the optional is not dereferenced below when
    // it is empty.
    QVERIFY(p);
    QCOMPARE(p->kanal2, zweiKanalOrdner(ende) + '/' + zweiKanalDatei2);
}

void TestZweiKanal::zusatzinfo_data()
{
    QTest::addColumn<QString>("messInfos");
    QTest::addColumn<QString>("vorgabe");
    QTest::addColumn<QString>("getippt");   // typed at the end of the preset
    QTest::addColumn<QString>("info");
    const QString laden = "2-Kanalmessung vom 31.12.2023 23.59 Uhr";
    QTest::newRow("getippt nach einem Leerzeichen") << laden << laden + " " << "Becherglas 2"
                                                    << laden + " Becherglas 2";
    // The blank that the preset adds for typing must disappear again when nothing is typed, or the
    // info would grow with every round.
    QTest::newRow("nichts getippt") << laden << laden + " " << "" << laden;
    QTest::newRow("Leerzeichen am Ende: nur eines") << laden + "  " << laden + " " << "x" << laden + " x";
    // Without an existing info the preset is empty, with no leading blank in front of the typed
    // text.
    QTest::newRow("ohne Info") << "" << "" << "Puffer" << "Puffer";
    // The loaded info has 39 characters, so with the blank and 60 letters the entry has 100;
    // cutting to 80 leaves 40 of the letters.
    QTest::newRow("auf 80 Zeichen") << laden << laden + " " << QString(60, 'a') << (laden + " " + QString(60, 'a')).left(80);
}

void TestZweiKanal::zusatzinfo()
{
    QFETCH(QString, messInfos);
    QFETCH(QString, vorgabe);
    QFETCH(QString, getippt);
    QFETCH(QString, info);
    QCOMPARE(zusatzinfoVorgabe(messInfos), vorgabe);
    // The user's typing is imitated by appending to the real preset, so both functions are tested
    // as the pair they form in use.
    QCOMPARE(zusatzinfoAusEingabe(zusatzinfoVorgabe(messInfos) + getippt), info);
}

void TestZweiKanal::statusText_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("zweiKanal");
    QTest::addColumn<QString>("text");

    QTest::newRow("gewoehnliche Datei") << "/home/kurs/titration.vxl" << false
                                        << "geladene Datei:  /home/kurs/titration.vxl";
    QTest::newRow("Zweikanal relativ") << "./zweiKanal-2.vxl" << true
                                       << "geladene Datei:  2-Kanalmessung - zweiKanal-1.vxl und zweiKanal-2.vxl";
    // Channel 1 is shown by its file name and channel 2 by the path as given; in the relative row
    // above just the leading "./" is dropped.
    QTest::newRow("Zweikanal absolut") << "/k/zweiKanal-2.vxl" << true
                                       << "geladene Datei:  2-Kanalmessung - zweiKanal-1.vxl und /k/zweiKanal-2.vxl";
    QTest::newRow("Parameterdatei zeigt die vxc") << "/home/kurs/essig.par" << false
                                                  << "geladene Datei:  /home/kurs/essig.vxc";
    // Only the ending .par is exchanged for .vxc; "par" inside a folder or file name, as in
    // parabel.txt, must stay.
    QTest::newRow("par im Namen bleibt") << "/home/paula/parabel.txt" << false
                                         << "geladene Datei:  /home/paula/parabel.txt";
}

void TestZweiKanal::statusText()
{
    QFETCH(QString, pfad);
    QFETCH(bool, zweiKanal);
    QFETCH(QString, text);
    QCOMPARE(geladeneDateiText(pfad, zweiKanal), text);
}

void TestZweiKanal::kanalDatei_data()
{
    QTest::addColumn<int>("kanal");
    QTest::addColumn<QStringList>("einheiten");
    QTest::addColumn<QString>("messInfos");
    QTest::addColumn<QString>("yEinheit");

    // The unit is taken from the list by channel number: channel 1 uses the first entry, channel 2
    // the second. The count of 3 in the heading is the number of values passed in.
    QTest::newRow("Kanal 1") << 1 << QStringList{"pH", "\u00b0C"}
                             << "2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 1. Messreihe" << "pH";
    QTest::newRow("Kanal 2") << 2 << QStringList{"pH", "\u00b0C"}
                             << "2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 2. Messreihe"
                             << "\u00b0C";
    QTest::newRow("Einheit leer") << 1 << QStringList{"", "mV"}
                                  << "2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 1. Messreihe" << "---";
    // A list too short for the channel must not be read past its end; it gives the same
    // placeholder "---" as an empty unit.
    QTest::newRow("keine Einheiten") << 2 << QStringList{}
                                     << "2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 2. Messreihe" << "---";
}

void TestZweiKanal::kanalDatei()
{
    QFETCH(int, kanal);
    QFETCH(QStringList, einheiten);
    QFETCH(QString, messInfos);
    QFETCH(QString, yEinheit);
    // Values of very different size show that writing keeps the digits: with six significant
    // digits 123456789 would come back as 123457000.
    const QVector<double> x{0, 1.5, 123456789};
    const QVector<double> y{7, 1e-05, 6.25};

    const ZweiKanalDatei d = zweiKanalDatei(kanal, "04.09.2023 10:15", "sec", einheiten, x, y);

    QCOMPARE(d.messInfos, messInfos);
    QCOMPARE(d.yEinheit, yEinheit);
    // The file is a native file: reading it gives back heading, units and values.
    const NativDatei n = leseNativDatei(d.inhalt, QStringLiteral("zweiKanal-1.vxl"));
    // The name passed to the reader is that of channel 1 in every row, so the heading and unit
    // expected for channel 2 have to come from the content.
    QVERIFY(n.ok());
    QCOMPARE(n.kurvenInfo, messInfos);
    QCOMPARE(n.xEinheit, QStringLiteral("sec"));
    QCOMPARE(n.yEinheit, yEinheit);
    QCOMPARE(n.x, x);
    QCOMPARE(n.y, y);
}

void TestZweiKanal::kanalDateiSpeichern()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(zweiKanalDatei2);
    const ZweiKanalDatei d = speichereZweiKanalDatei(pfad, 2, "04.09.2023 10:15", "sec", {"pH", "mV"},
                                                     {1, 2}, {3, 4});
    QVERIFY(d.ok());
    QCOMPARE(ladeNativDatei(pfad).y, (QVector<double>{3, 4}));

    // The subfolder "fehlt" does not exist and is not created on saving, so writing fails; the
    // result then reports it through ok() and a non-empty error text instead of passing silently.
    const ZweiKanalDatei f = speichereZweiKanalDatei(ordner.filePath("fehlt/" + zweiKanalDatei1), 1,
                                                     "04.09.2023 10:15", "sec", {"pH"}, {1}, {2});
    QVERIFY(!f.ok());
    QVERIFY(!f.fehler.text.isEmpty());
}

void TestZweiKanal::zusatzinfosLesen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("text");

    QTest::newRow("eine Zeile") << QByteArray("Puffer pH 7\n") << "Puffer pH 7";
    QTest::newRow("letzte Zeile zaehlt") << QByteArray("alt\nneu\n") << "neu";
    // The line end may be CR LF, and the last line counts even when no line end follows it.
    QTest::newRow("ohne Zeilenende") << QByteArray("alt\r\nneu") << "neu";
    // In this encoding 0xfc is ü, 0x96 the en dash and 0xb0 the degree sign. The literal is split
    // before C because C is a hex digit and would be read as part of the escape.
    QTest::newRow("Windows-1250") << QByteArray("R\xfchrer an \x96 20 \xb0" "C") << "Rührer an – 20 °C";
    // The line has 120 characters. The b's at its end show which part is kept: the last 81
    // characters would contain 20 of them, the first 81 none.
    QTest::newRow("lange Zeile: ihre ersten 81 Zeichen") << QByteArray(100, 'a') + QByteArray(20, 'b')
                                                          << QString(81, QLatin1Char('a'));
    QTest::newRow("leer") << QByteArray() << "";
}

void TestZweiKanal::zusatzinfosLesen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, text);
    QCOMPARE(leseZusatzinfos(inhalt), text);
}

void TestZweiKanal::zusatzinfosDateien()
{
    QTemporaryDir ordner;
    // A missing file gives no value, which differs from an empty text as read from an empty file.
    // QCOMPARE needs the same type on both sides, hence the spelled-out optional.
    QCOMPARE(ladeZusatzinfos(ordner.path()), std::optional<QString>());

    QCOMPARE(speichereZusatzinfos(ordner.path(), keineZusatzinfos).text, QString());
    // The folder is given with a trailing slash here and without one above; both forms must lead
    // to the same file.
    QCOMPARE(ladeZusatzinfos(ordner.path() + '/'), std::optional<QString>(keineZusatzinfos));

    // Replacing: a new text is the only line; line breaks become blanks.
    QVERIFY(speichereZusatzinfos(ordner.path(), "Becherglas 2\ngerührt").text.isEmpty());
    QCOMPARE(ladeZusatzinfos(ordner.path()), std::optional<QString>("Becherglas 2 gerührt"));

    const QString beispiel = QFINDTESTDATA("data/zweiKanal_04.09.2023_10.15/zweiKanal-1.vxl");
    // QFINDTESTDATA returns an empty string when the sample is not found; stopping here reports
    // that instead of a confusing mismatch further down.
    QVERIFY(!beispiel.isEmpty());
    // The + 1 keeps the slash, which is needed below where the file name is appended directly to
    // this folder.
    const QString satz = beispiel.left(beispiel.lastIndexOf('/') + 1);
    QCOMPARE(ladeZusatzinfos(satz),
             std::optional<QString>("Puffer pH 7, Temperaturfühler in Becherglas 2 – gerührt"));
    const auto p = zweiKanalPfade(satz + zweiKanalZusatzDatei);
    QVERIFY(p);
    // Follows the whole path of loading a stored set: the info file is chosen, the path of channel
    // 2 is derived from it, and that file yields its own unit.
    QCOMPARE(ladeNativDatei(p->kanal2).yEinheit, QStringLiteral("\u00b0C"));
}

QTEST_GUILESS_MAIN(TestZweiKanal)
#include "tst_zweikanal.moc"
