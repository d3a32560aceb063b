// Every writer of the program on a nearly or completely full file system:
// a save that does not fit must fail with the German full-disk text and
// leave the old file byte for byte as it was, never a torn or empty file.
#include "kleinerdatentraeger.h"

#include "data/csvdatei.h"
#include "data/nativdatei.h"
#include "data/textdatei.h"
#include "data/zweikanal.h"
#include "measurement/parameterdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString vollText = QString::fromUtf8("Auf dem Datenträger ist nicht genug Platz für die Datei '%1'");

/// A titration of @p n values, as a long measurement gives it. The lines
/// are short ("699.5\t7.99"), so that 1,400 values stay below the 16 kB a
/// file device buffers: the part of the write that fails is the last one,
/// made only when the file is closed.
void titration(int n, QVector<double> &x, QVector<double> &y)
{
    x.clear();
    y.clear();
    for (int i = 0; i < n; ++i) {
        x << i * 0.5;
        y << 7 + (i % 100) * 0.01;
    }
}

struct Geschrieben
{
    data::Meldung fehler;
    QByteArray erwartet;    // the bytes the file must hold after a successful save
};

/// Saves @p n values with the writer @p art to @p pfad.
Geschrieben schreibe(const QString &art, const QString &pfad, int n)
{
    QVector<double> x, y;
    titration(n, x, y);
    if (art == "Messdatei") {
        const data::Speicherung s = data::speichereNativDatei(pfad, "Essigsäure 0,1 M", "ml", "pH", x, y);
        return {s.ok ? data::Meldung() : s.meldung, data::nativDateiInhalt("Essigsäure 0,1 M", "ml", "pH", x, y)};
    }
    if (art == "CSV") {
        const QVector<data::CsvKurve> kurven{{x, y, "ml", "pH", "Essigsäure"}};
        const data::CsvSpeicherung s = data::speichereCsvDatei(pfad, kurven);
        return {s.ok ? data::Meldung() : s.meldung, data::csvInhalt(kurven)};
    }
    if (art == "Kanaldatei") {
        const data::ZweiKanalDatei d =
            data::speichereZweiKanalDatei(pfad, 1, "04.09.2023 10:15", "sec", {"pH", "mS"}, x, y);
        return {d.fehler, d.inhalt};
    }
    if (art == "Zusatzinfos") {
        const QString text = "Becherglas 2, gerührt";
        return {data::speichereZusatzinfos(QFileInfo(pfad).path(), text), data::zusatzinfosInhalt(text)};
    }
    measurement::Wandlerparameter p;
    p.geraetName = "Voltcraft VC-820";
    p.baudrate = "2400";
    p.paritaet = "keine (none)";
    p.datenbits = "8";
    p.stoppbits = "1";
    p.sendezeichen = "D";
    p.dtr = "1";
    p.rts = "0";
    return {measurement::speichereMyadw(pfad, p), measurement::myadwDateiText(p).toUtf8()};
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Files in the folder apart from those that fill it (".fueller",
/// ".inode1", ...): a failed save leaves no temporary file behind.
QStringList dateien(const QString &ordner)
{
    QStringList l;
    for (const QString &n : QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!n.startsWith('.'))
            l << n;
    return l;
}

void anlegen(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

QByteArray zeilen(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += QByteArray::number(i) + "\t" + QByteArray::number(i * 0.731) + "\n";
    return b;
}

} // namespace

class TestVollerDatentraeger : public QObject
{
    Q_OBJECT
private slots:
    void schreiber_data();
    void schreiber();
    void mehrereDateien_data();
    void mehrereDateien();
    void ordnerOhneNeueDatei_data();
    void ordnerOhneNeueDatei();
};

void TestVollerDatentraeger::schreiber_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("werte");
    QTest::addColumn<qint64>("frei");         // bytes left free before the save
    QTest::addColumn<bool>("alteDatei");      // a file of that name is there already
    QTest::addColumn<bool>("passt");

    const struct
    {
        const char *art, *name;
        int werte;
    } schreiber[] = {{"Messdatei", "messung.vxl", 1400},   {"CSV", "messung.csv", 1200},
                     {"Kanaldatei", "zweiKanal-1.vxl", 1400}, {"Zusatzinfos", "zweiKanal-Zusatzinfos.vxl", 0},
                     {"myadw.dat", "myadw.dat", 0}};
    for (const auto &s : schreiber) {
        const QByteArray art(s.art);
        if (s.werte > 0)
            QTest::newRow(art + ": 8 kB frei, über alte Datei") << s.art << s.name << s.werte << qint64(8192) << true << false;
        QTest::newRow(art + ": ganz voll, über alte Datei") << s.art << s.name << 3 << qint64(0) << true << false;
        QTest::newRow(art + ": ganz voll, neue Datei") << s.art << s.name << 3 << qint64(0) << false << false;
        QTest::newRow(art + ": genug Platz") << s.art << s.name << qMax(3, s.werte) << qint64(48 * 1024) << true << true;
    }
}

void TestVollerDatentraeger::schreiber()
{
    QFETCH(QString, art);
    QFETCH(QString, name);
    QFETCH(int, werte);
    QFETCH(qint64, frei);
    QFETCH(bool, alteDatei);
    QFETCH(bool, passt);
    KleinerDatentraeger d;
    QVERIFY(d.gueltig());
    const QString pfad = d.datei(name);
    const QByteArray alt = "alte Messung\nml\tpH\n0\t2.5\n1\t3.5\n";
    if (alteDatei) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(alt) == alt.size());
    }
    QVERIFY(d.fuellen(frei));
    const Geschrieben g = schreibe(art, pfad, werte);
    d.freigeben();

    if (passt) {
        QVERIFY2(g.fehler.text.isEmpty(), qPrintable(g.fehler.text));
        QCOMPARE(inhalt(pfad), g.erwartet);
        QCOMPARE(dateien(d.pfad()), QStringList{name});
        return;
    }
    QCOMPARE(g.fehler.titel, QString("Datei nicht gespeichert"));
    if (d.echt())
        QVERIFY2(g.fehler.text.startsWith(vollText.arg(name)), qPrintable(g.fehler.text));
    else    // the file-size limit is no full disk; only the failure shows
        QVERIFY2(!g.fehler.text.isEmpty(), "ohne tmpfs: Speichern über die Dateigrößengrenze gemeldet als gelungen");
    QVERIFY(!g.fehler.text.contains("Unbekannter Fehler"));
    if (alteDatei) {
        QCOMPARE(inhalt(pfad), alt);
        QCOMPARE(dateien(d.pfad()), QStringList{name});
    } else {
        QVERIFY(!QFile::exists(pfad));
        QCOMPARE(dateien(d.pfad()), QStringList{});
    }
}

void TestVollerDatentraeger::mehrereDateien_data()
{
    QTest::addColumn<qint64>("frei");
    QTest::addColumn<bool>("passt");
    // The first file fits into the free space, the second one does not.
    QTest::newRow("zweite Datei passt nicht") << qint64(8192) << false;
    QTest::newRow("beide passen") << qint64(40 * 1024) << true;
}

void TestVollerDatentraeger::mehrereDateien()
{
    QFETCH(qint64, frei);
    QFETCH(bool, passt);
    KleinerDatentraeger d;
    QVERIFY(d.gueltig());
    const QByteArray alt1 = "alt 1\n", alt2 = "alt 2\n";
    anlegen(d.datei("a.vxl"), alt1);
    anlegen(d.datei("a_2.vxl"), alt2);
    const QVector<data::Schreibauftrag> auftraege{{d.datei("a.vxl"), zeilen(50)},
                                                  {d.datei("a_2.vxl"), zeilen(2000)},
                                                  {d.datei("a_3.vxl"), zeilen(10)}};
    QVERIFY(d.fuellen(frei));
    const data::Meldung m = data::schreibeDateien(auftraege);
    d.freigeben();
    if (passt) {
        QVERIFY2(m.text.isEmpty(), qPrintable(m.text));
        for (const data::Schreibauftrag &a : auftraege)
            QCOMPARE(inhalt(a.pfad), a.inhalt);
        return;
    }
    if (d.echt())
        QVERIFY2(m.text.startsWith(vollText.arg("a_2.vxl")), qPrintable(m.text));
    else
        QVERIFY(!m.text.isEmpty());
    // all or nothing: the first file, which did fit, is not replaced either
    QCOMPARE(inhalt(d.datei("a.vxl")), alt1);
    QCOMPARE(inhalt(d.datei("a_2.vxl")), alt2);
    QCOMPARE(dateien(d.pfad()), (QStringList{"a.vxl", "a_2.vxl"}));
}

void TestVollerDatentraeger::ordnerOhneNeueDatei_data()
{
    QTest::addColumn<int>("altZeilen");
    QTest::addColumn<int>("neuZeilen");
    QTest::addColumn<qint64>("frei");
    QTest::addColumn<bool>("passt");
    QTest::newRow("kürzer: passt in die alte Datei") << 400 << 100 << qint64(0) << true;
    QTest::newRow("länger, Datenträger voll") << 100 << 1500 << qint64(0) << false;
    QTest::newRow("länger, Platz genug") << 100 << 1500 << qint64(40 * 1024) << true;
}

// A folder that takes no new file (here: no free inode) while the old file
// is writable: the file is written in place, and a full disk must not cut
// the old file short on the way.
void TestVollerDatentraeger::ordnerOhneNeueDatei()
{
    QFETCH(int, altZeilen);
    QFETCH(int, neuZeilen);
    QFETCH(qint64, frei);
    QFETCH(bool, passt);
    KleinerDatentraeger d(64 * 1024, 16);
    QVERIFY(d.gueltig());
    if (!d.echt())
        QSKIP("ohne tmpfs lässt sich kein Ordner ohne freie Inodes herstellen");
    const QString pfad = d.datei("messung.vxl");
    const QByteArray alt = zeilen(altZeilen), neu = zeilen(neuZeilen);
    anlegen(pfad, alt);
    QVERIFY(d.fuellen(frei));
    QVERIFY(d.inodesFuellen());
    QVERIFY(!QFile(d.datei("neu.vxl")).open(QIODevice::WriteOnly));
    const data::Meldung m = data::schreibeDatei(pfad, neu);
    d.freigeben();
    if (passt) {
        QVERIFY2(m.text.isEmpty(), qPrintable(m.text));
        QCOMPARE(inhalt(pfad), neu);
    } else {
        QVERIFY2(m.text.startsWith(vollText.arg("messung.vxl")), qPrintable(m.text));
        QCOMPARE(inhalt(pfad), alt);
    }
    QCOMPARE(dateien(d.pfad()), QStringList{"messung.vxl"});
}

QTEST_GUILESS_MAIN(TestVollerDatentraeger)
#include "tst_vollerdatentraeger.moc"
