// Tests of the preview of a recognised table: headings whole, runs apart,
// the proposed cells, and the curve from the cells chosen with the units of
// their own run.
#include "data/tabellenvorschau.h"

#include <QFile>
#include <QtTest>

using namespace data;

class TestTabellenvorschau : public QObject
{
    Q_OBJECT

private slots:
    void ueberschriftenGanzUndVorschlag();
    void laeufeMitEigenenEinheiten();
    void ohneUeberschrift_data();
    void ohneUeberschrift();
    void fehlerWirdWeitergegeben();
};

namespace {

TabellenVorschau vorschauVon(const QByteArray &inhalt)
{
    return tabellenVorschau(erkenneTabelle(inhalt));
}

QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestTabellenvorschau::ueberschriftenGanzUndVorschlag()
{
    // A spreadsheet's TAB text with thousands groups and one row that does
    // not fit its heading: unsure, so it is shown rather than loaded.
    const TabellenVorschau v = vorschauVon("\xef\xbb\xbfZeit (s)\tTemperatur (\xc2\xb0""C) Run #1\tDruck (hPa)\n"
                                           "0\t21,3\t1.013,5\n"
                                           "0,5\t21,4\t1.013,2\n"
                                           "1\t21,6\t9\t9\n"
                                           "1,5\t21,8\t1.012,9\n");
    QVERIFY2(v.ok(), qPrintable(v.fehler.text));
    QCOMPARE(v.spalten, 3);
    QCOMPARE(v.zeilen.size(), 4);
    QCOMPARE(v.kopfZeilen, QVector<int>{0});
    QCOMPARE(v.zeilen.at(0), (QStringList{"Zeit (s)", QString::fromUtf8("Temperatur (°C) Run #1"), "Druck (hPa)"}));
    QCOMPARE(v.zeilen.at(1), (QStringList{"0", "21.3", "1013.5"}));
    QCOMPARE(v.zeilen.at(3), (QStringList{"1.5", "21.8", "1012.9"}));
    QCOMPARE(v.warnungen.size(), 1);
    QVERIFY2(v.warnungen.first().startsWith(QStringLiteral("Zeile 4 ")), qPrintable(v.warnungen.first()));
    QVERIFY(v.vorschlag);
    QCOMPARE(v.vorschlag->x.zeile, 1);
    QCOMPARE(v.vorschlag->x.spalte, 0);
    QCOMPARE(v.vorschlag->y.zeile, 1);
    QCOMPARE(v.vorschlag->y.spalte, 1);
    QCOMPARE(v.vorschlag->text,
             QString::fromUtf8("Vorschlag: Spalte 'Zeit (s)' als X, 'Temperatur (°C) Run #1' als Y"));

    const FremdKurve k = kurveAusTabellenVorschau(v, v.vorschlag->x, v.vorschlag->y, 0);
    QVERIFY2(k.ok(), qPrintable(k.fehler().text));
    QCOMPARE(k.werte.x, (QVector<double>{0, 0.5, 1.5}));
    QCOMPARE(k.werte.y, (QVector<double>{21.3, 21.4, 21.8}));
    QCOMPARE(k.kopf.xEinheit, QStringLiteral("s"));
    QCOMPARE(k.kopf.yEinheit, QString::fromUtf8("°C"));
    QCOMPARE(k.kopf.info, QStringLiteral("Run #1: Temperatur"));
    // Another Y column chosen by hand brings its own unit.
    const FremdKurve druck = kurveAusTabellenVorschau(v, {1, 0}, {1, 2}, 0);
    QCOMPARE(druck.werte.y, (QVector<double>{1013.5, 1013.2, 1012.9}));
    QCOMPARE(druck.kopf.yEinheit, QStringLiteral("hPa"));
    QCOMPARE(druck.kopf.info, QStringLiteral("Druck"));
    // A heading clicked as the first X value gives no pair of its own.
    const FremdKurve abKopf = kurveAusTabellenVorschau(v, {0, 0}, {0, 1}, 0);
    QCOMPARE(abKopf.werte.x.size(), 3);
    QCOMPARE(abKopf.werte.uebersprungen.anzahl, 1);
}

void TestTabellenvorschau::laeufeMitEigenenEinheiten()
{
    // A run labelled in a line of its own, then a second run with other units.
    const TabellenVorschau v = vorschauVon("Data Set 1:\n"
                                           "Zeit (s);Temperatur (°C)\n"
                                           "0;20,1\n"
                                           "1;20,5\n"
                                           "a;b\n"
                                           "Data Set 2:\n"
                                           "Zeit (min);Druck (kPa)\n"
                                           "0;101,3\n"
                                           "2;;\n"
                                           "4;101,1\n");
    QVERIFY2(v.ok(), qPrintable(v.fehler.text));
    QCOMPARE(v.spalten, 2);
    QCOMPARE(v.zeilen.first().first(), QStringLiteral("Data Set 1:"));
    QCOMPARE(v.laufDerZeile.first(), -1);
    QCOMPARE(v.kopfZeilen.size(), 2);
    const int zweiterKopf = v.kopfZeilen.at(1);
    QCOMPARE(v.zeilen.at(zweiterKopf - 1).first(), QStringLiteral("Data Set 2:"));
    QCOMPARE(v.zeilen.at(zweiterKopf).first(), QStringLiteral("Zeit (min)"));
    QCOMPARE(v.zeilen.at(zweiterKopf + 2), (QStringList{"2", ""}));
    // The proposal lies in the first run.
    QVERIFY(v.vorschlag);
    QCOMPARE(v.vorschlag->x.zeile, v.kopfZeilen.first() + 1);

    // Chosen in the second run: its units and name; the empty cell is left out.
    const FremdKurve k = kurveAusTabellenVorschau(v, {zweiterKopf + 1, 0}, {zweiterKopf + 1, 1}, 0);
    QVERIFY2(k.ok(), qPrintable(k.fehler().text));
    QCOMPARE(k.werte.x, (QVector<double>{0, 4}));
    QCOMPARE(k.werte.y, (QVector<double>{101.3, 101.1}));
    QCOMPARE(k.kopf.xEinheit, QStringLiteral("min"));
    QCOMPARE(k.kopf.yEinheit, QStringLiteral("kPa"));
    QCOMPARE(k.kopf.info, QStringLiteral("Data Set 2: Druck"));
    // A label row clicked as the first X value is no clock time: a German
    // message, no curve.
    const FremdKurve vonMarke = kurveAusTabellenVorschau(v, {zweiterKopf - 1, 0}, {zweiterKopf + 1, 1}, 0);
    QVERIFY(!vonMarke.ok());
    QVERIFY(!vonMarke.fehler().text.isEmpty());
    QVERIFY(vonMarke.werte.x.isEmpty());
}

void TestTabellenvorschau::ohneUeberschrift_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QStringList>("kopf");
    QTest::addColumn<QString>("xEinheit");
    QTest::addColumn<QString>("yEinheit");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QVector<double>>("y");

    QTest::newRow("Beschreibung in Zeile 1 (Textexport)")
        << "erkennung_beschreibung.txt" << QStringList{"Spalte 1", "Spalte 2"} << "" << ""
        << "Leitfaehigkeitstitration Salzsaeure mit Natronlauge" << QVector<double>{4.2, 3.9, 3.6};
    QTest::newRow("Einheiten aus Metadaten (Oszilloskop)")
        << "erkennung_metadaten.csv" << QStringList{"Spalte 1 (s)", "Spalte 2 (V)"} << "s" << "V"
        << "Record Length: 4" << QVector<double>{0.1, 0.12, 0.15, 0.19};
}

void TestTabellenvorschau::ohneUeberschrift()
{
    QFETCH(QString, datei);
    QFETCH(QStringList, kopf);
    QFETCH(QString, xEinheit);
    QFETCH(QString, yEinheit);
    QFETCH(QString, info);
    QFETCH(QVector<double>, y);

    const TabellenVorschau v = vorschauVon(lies(QFINDTESTDATA("data/" + datei)));
    QVERIFY2(v.ok(), qPrintable(v.fehler.text));
    QCOMPARE(v.zeilen.first(), kopf);
    QCOMPARE(v.info, info);
    QVERIFY(v.vorschlag);
    const FremdKurve k = kurveAusTabellenVorschau(v, v.vorschlag->x, v.vorschlag->y, 0);
    QVERIFY2(k.ok(), qPrintable(k.fehler().text));
    QCOMPARE(k.werte.y, y);
    QCOMPARE(k.kopf.xEinheit, xEinheit);
    QCOMPARE(k.kopf.yEinheit, yEinheit);
    QCOMPARE(k.kopf.info, info);
}

void TestTabellenvorschau::fehlerWirdWeitergegeben()
{
    // A row with a cell that is no number is named for what it holds.
    const TabellenVorschau teils = vorschauVon("Zeit (s);T (°C)\n0;20,5\n1;?\n2;21,0\nEnde\n");
    QVERIFY2(teils.ok(), qPrintable(teils.fehler.text));
    QCOMPARE(teils.warnungen,
             (QStringList{QString::fromUtf8("Zeile 3 enthält eine Zelle ohne Zahl und wurde nicht gelesen."),
                          QString::fromUtf8("Zeile 5 enthält keine Zahlen und wurde nicht gelesen.")}));
    QCOMPARE(teils.zeilen.size(), 3);

    const TabellenVorschau v = vorschauVon("Name\nnur Text\n");
    QVERIFY(!v.ok());
    QCOMPARE(v.fehler.text, QStringLiteral("Die Datei enthält keine Tabelle mit Zahlen."));
    QVERIFY(v.zeilen.isEmpty());
}

QTEST_MAIN(TestTabellenvorschau)
#include "tst_tabellenvorschau.moc"
