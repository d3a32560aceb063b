// The report without widgets: the page flow of its blocks, its sections,
// the table of values, the result texts and the file names.
#include "bericht/bericht.h"

#include <QTest>

// Feeds small hand-made inputs to the functions of bericht and compares what they return; no file
// is read or written. A slot whose name ends in _data fills a table, and Qt Test calls the slot
// without that ending once per row, which fetches the columns by name. The slots share no state:
// each builds its own input, and a failed check leaves only the current slot or row. Expected
// texts are spelled out with their decimals and dashes, so a changed format shows up here.
class TestBericht : public QObject
{
    Q_OBJECT
private slots:
    void anordnen_data();
    void anordnen();
    void abschnitte_data();
    void abschnitte();
    void wertetabelle();
    void ergebnisseErsetzen();
    void gcTabelle();
    void vergleichOhnePunkt();
    void mitEndung_data();
    void mitEndung();
    void legendenName_data();
    void legendenName();
    void kopfzeile();
};

namespace {

// Blocks from "h", "h+" (keep with the next) or "h>k" (table row of head k).
QVector<bericht::Block> bloecke(const QStringList &texte)
{
    QVector<bericht::Block> b;
    for (QString t : texte) {
        bericht::Block x;
        if (t.endsWith(QLatin1Char('+'))) {
            x.mitNaechstem = true;
            t.chop(1);
        }
        // "10>0" is cut at index 2: kopf becomes 0 and the height 10. Without the sign, kopf keeps
        // the default of Block.
        const int k = t.indexOf(QLatin1Char('>'));
        if (k >= 0) {
            x.kopf = t.mid(k + 1).toInt();
            t.truncate(k);
        }
        x.hoehe = t.toDouble();
        b << x;
    }
    return b;
}

} // namespace

void TestBericht::anordnen_data()
{
    QTest::addColumn<QStringList>("bloecke");
    QTest::addColumn<double>("start");
    // "block:seite:y" per place, in drawing order; pages from 10 to 200.
    QTest::addColumn<QStringList>("soll");
    QTest::newRow("alles auf der ersten Seite") << QStringList{"10", "10", "10"} << 100.0
                                                << QStringList{"0:0:100", "1:0:110", "2:0:120"};
    // Three blocks end at 130, 160 and 190. The fourth would end at 220, beyond 200, so it opens
    // page 1 at the top edge 10.
    QTest::newRow("Umbruch, wenn der Block nicht mehr passt")
        << QStringList{"30", "30", "30", "30", "30"} << 100.0
        << QStringList{"0:0:100", "1:0:130", "2:0:160", "3:1:10", "4:1:40"};
    // 100 + 50 + 50 is exactly 200, and the limit itself still counts as fitting.
    QTest::newRow("Block endet genau am Seitenende") << QStringList{"50", "50"} << 100.0
                                                     << QStringList{"0:0:100", "1:0:150"};
    // The heading alone would end at 190, but with its row at 220, so both move to the next page
    // together.
    QTest::newRow("Überschrift wandert mit ihrer Zeile") << QStringList{"10+", "30"} << 180.0
                                                         << QStringList{"0:1:10", "1:1:20"};
    // Row 3 no longer fits after 200, so head 0 is placed again at 10 and the row follows at 20.
    // Five blocks give six places: a block index may occur more than once in the result.
    QTest::newRow("Tabellenkopf auf jeder neuen Seite")
        << QStringList{"10+", "10>0", "10>0", "10>0", "10>0"} << 170.0
        << QStringList{"0:0:170", "1:0:180", "2:0:190", "0:1:10", "3:1:20", "4:1:30"};
    // 500 is more than the 190 a page offers. The block is placed all the same, at the top of a
    // page, and the next one starts another page.
    QTest::newRow("zu hoher Block bekommt eine eigene Seite") << QStringList{"10", "500", "10"} << 100.0
                                                             << QStringList{"0:0:100", "1:1:10", "2:2:10"};
    // 195 + 10 passes 200, so page 0 gets no block at all.
    QTest::newRow("schon die erste Seite voll") << QStringList{"10"} << 195.0 << QStringList{"0:1:10"};
}

void TestBericht::anordnen()
{
    QFETCH(QStringList, bloecke);
    QFETCH(double, start);
    QFETCH(QStringList, soll);
    QStringList ist;
    // The leading :: reaches the helper function, because the fetched column of the same name
    // hides it in this slot.
    for (const bericht::Platz &p : bericht::anordnen(::bloecke(bloecke), start, 10, 200))
        ist << QStringLiteral("%1:%2:%3").arg(p.block).arg(p.seite).arg(p.y);
    QCOMPARE(ist, soll);
}

void TestBericht::abschnitte_data()
{
    QTest::addColumn<bool>("mitErgebnis");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<bool>("tabelle");
    QTest::addColumn<QStringList>("titel");
    // Holds the lines of the last section only, so which section a row checks depends on what else
    // it switches on.
    QTest::addColumn<QStringList>("letzteZeilen");
    // Without a result the section stays and says so, instead of being left out.
    QTest::newRow("nichts ausgewertet") << false << QStringList() << false << QStringList{"Auswertungen"}
                                        << QStringList{"keine"};
    QTest::newRow("Ergebnis ohne Schritte")
        << true << QStringList() << false << QStringList{"Äquivalenzpunkt: Steigungsmethode (Kurve 1)"}
        << QStringList{"ÄP: X = 10.00 ml,  Y = 8.70 pH"};
    QTest::newRow("mit Bearbeitungsschritten")
        << true << QStringList{"Bereich 3–8 löschen", "Y-Werte umrechnen"} << false
        << QStringList{"Äquivalenzpunkt: Steigungsmethode (Kurve 1)", "Bearbeitungsschritte"}
        << QStringList{"1. Bereich 3–8 löschen", "2. Y-Werte umrechnen"};
    // The table section carries its content in tabelle, so its list of lines is expected to be
    // empty.
    QTest::newRow("mit Wertetabelle") << false << QStringList{"Kurve verbergen"} << true
                                      << QStringList{"Auswertungen", "Bearbeitungsschritte", "Wertetabelle"}
                                      << QStringList();
}

void TestBericht::abschnitte()
{
    QFETCH(bool, mitErgebnis);
    QFETCH(QStringList, schritte);
    QFETCH(bool, tabelle);
    QFETCH(QStringList, titel);
    QFETCH(QStringList, letzteZeilen);
    bericht::Daten d;
    d.kurven << bericht::Kurve{"Kurve 1: Titration", {0, 1}, {3, 4}, "ml", "pH", false, false, false};
    // Curve index 0 appears as "Kurve 1" in the title, and 8.7 as "8.70" with two decimals.
    if (mitErgebnis)
        d.ergebnisse << bericht::aepErgebnis("Steigungsmethode", 0, QPointF(10, 8.7), "ml", "pH");
    d.schritte = schritte;
    d.wertetabelle = tabelle;
    const QVector<bericht::Abschnitt> a = bericht::abschnitte(d);
    QStringList ist;
    for (const bericht::Abschnitt &x : a)
        ist << x.titel;
    // Comes before the calls of last(): the expected titles are never empty, so an empty section
    // list fails here and leaves the slot.
    QCOMPARE(ist, titel);
    QCOMPARE(a.last().zeilen, letzteZeilen);
    QCOMPARE(a.last().tabelle.isEmpty(), !tabelle);
}

void TestBericht::wertetabelle()
{
    // Curve 2 is hidden: its rows are left out, the numbers keep counting
    // through the store, and curve 1's units head the columns.
    const QVector<bericht::Kurve> kurven{
        {"Kurve 1", {0, 0.5}, {2.88, 3.2}, "ml", "pH", false, false, false},
        {"Kurve 2", {7}, {8}, "s", "mV", true, false, false},
        {"Kurve 3", {1e5}, {-0.001234567}, "ml", "pH", false, false, false},
    };
    const QVector<QStringList> t = bericht::wertetabelle(kurven);
    // One head row, two rows of curve 1 and one of curve 3.
    QCOMPARE(t.size(), 4);
    QCOMPARE(t[0], (QStringList{"Nr.", "Kurve", "X [ml]", "Y [pH]"}));
    QCOMPARE(t[1], (QStringList{"1", "1", "0", "2.88"}));
    QCOMPARE(t[2], (QStringList{"2", "1", "0.5", "3.2"}));
    // Number 3 belongs to the hidden value, so this row is 4. Values keep six significant digits:
    // -0.001234567 is rounded to -0.00123457, and 1e5 is written without an exponent.
    QCOMPARE(t[3], (QStringList{"4", "3", "100000", "-0.00123457"}));
    // One curve: no column "Kurve"; the placeholder unit shows no brackets.
    const QVector<QStringList> e = bericht::wertetabelle({{"K", {1}, {2}, "---", "pH", false, false, false}});
    QCOMPARE(e[0], (QStringList{"Nr.", "X", "Y [pH]"}));
    // With its only curve hidden the table is empty, without even a head row.
    QVERIFY(bericht::wertetabelle({{"K", {1}, {2}, "ml", "pH", true, false, false}}).isEmpty());
    // Side by side: three values a row in reading order, the last row filled up.
    const QVector<QStringList> n = bericht::wertetabelle({{"K", {1, 2, 3, 4}, {5, 6, 7, 8}, "ml", "pH", false, false, false}}, 3);
    // Four values at three a row need two rows, plus the head. The last row is padded to nine
    // cells like the others.
    QCOMPARE(n.size(), 3);
    QCOMPARE(n[0], (QStringList{"Nr.", "X [ml]", "Y [pH]", "Nr.", "X [ml]", "Y [pH]", "Nr.", "X [ml]", "Y [pH]"}));
    QCOMPARE(n[1], (QStringList{"1", "1", "5", "2", "2", "6", "3", "3", "7"}));
    QCOMPARE(n[2], (QStringList{"4", "4", "8", "", "", "", "", "", ""}));
}

void TestBericht::ergebnisseErsetzen()
{
    QVector<bericht::Ergebnis> liste;
    bericht::ergebnisMerken(liste, bericht::aepErgebnis("3-Geradenmethode", 0, QPointF(9, 8), "ml", "pH"));
    bericht::ergebnisMerken(liste, bericht::gcErgebnis({1, 1}, 2));
    // Same method and same curve as the first entry, so it takes that entry's place at index 0
    // instead of being appended. The extra lines are trimmed, and the empty one is dropped.
    bericht::ergebnisMerken(liste, bericht::aepErgebnis("3-Geradenmethode", 0, QPointF(10, 8.5), "ml", "pH",
                                                        {"  y = 2x + 1", ""}));
    // The same method on another curve is a result of its own.
    bericht::ergebnisMerken(liste, bericht::aepErgebnis("3-Geradenmethode", 1, QPointF(3, 4), "ml", "pH"));
    QCOMPARE(liste.size(), 3);
    QCOMPARE(liste[0].zeilen, (QStringList{"ÄP: X = 10.00 ml,  Y = 8.50 pH", "y = 2x + 1"}));
    QCOMPARE(liste[0].punkte, (QVector<QPointF>{QPointF(10, 8.5)}));
    QCOMPARE(liste[1].titel, QString("GC-Flächen (relative Flächeneinheiten FE)"));
    QCOMPARE(liste[2].titel, QString("Äquivalenzpunkt: 3-Geradenmethode (Kurve 2)"));
    // The index is kept counting from 0, while the title above counts from 1.
    QCOMPARE(liste[2].kurve, 1);
}

void TestBericht::gcTabelle()
{
    // The second argument is the sum that the shares refer to: 1 of 4 gives 25 %, 3 of 4 gives 75
    // %.
    const bericht::Ergebnis e = bericht::gcErgebnis({1, 3}, 4);
    QCOMPARE(e.tabelle.size(), 4);
    QCOMPARE(e.tabelle[0], (QStringList{"Fläche", "FE", "Anteil"}));
    QCOMPARE(e.tabelle[1], (QStringList{"A1", "1.00", "25.00 %"}));
    QCOMPARE(e.tabelle[2], (QStringList{"A2", "3.00", "75.00 %"}));
    QCOMPARE(e.tabelle[3], (QStringList{"Summe", "4.00", "100.00 %"}));
    // A sum of zero gives no percentage instead of a division by zero.
    QCOMPARE(bericht::gcErgebnis({0}, 0).tabelle[1], (QStringList{"A1", "0.00", "–"}));
}

void TestBericht::vergleichOhnePunkt()
{
    QVector<evaluation::AepPunkt> p(4);
    p[0] = {true, 10.0, 8.6, QString()};
    p[1] = {true, 10.05, 8.7, QString()};
    p[2] = {false, 0, 0, "kein Vorzeichenwechsel"};
    p[3] = {true, 9.98, 8.5, QString()};
    const bericht::Ergebnis e = bericht::vergleichsErgebnis(0, p, "ml", "pH");
    QCOMPARE(e.tabelle.size(), 5);
    QCOMPARE(e.tabelle[0], (QStringList{"Methode", "ÄP [ml]", "Y [pH]", "Hinweis"}));
    // The comparison writes three decimals and a comma, unlike the single result with two decimals
    // and a point.
    QCOMPARE(e.tabelle[2][1], QString("10,050"));
    QCOMPARE(e.tabelle[3][1], QString("–"));
    QCOMPARE(e.tabelle[3][3], QString("kein Vorzeichenwechsel"));
    QCOMPARE(e.punkte.size(), 3);     // only found points are marked
    // Only found points count: 10.05 - 9.98 = 0.07. The zeros of the third entry would stretch the
    // range to 10.05.
    QVERIFY(e.zeilen.first().startsWith("Spannweite: 0,070 ml"));
}

void TestBericht::mitEndung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("soll");
    QTest::newRow("ohne Endung") << "/tmp/bericht" << "/tmp/bericht.pdf";
    QTest::newRow("mit Endung") << "/tmp/bericht.pdf" << "/tmp/bericht.pdf";
    // The ending is recognised in either case and left as typed.
    QTest::newRow("Endung groß") << "bericht.PDF" << "bericht.PDF";
    QTest::newRow("pdf mitten im Namen") << "pdf-bericht" << "pdf-bericht.pdf";
}

void TestBericht::mitEndung()
{
    QFETCH(QString, name);
    QFETCH(QString, soll);
    QCOMPARE(bericht::mitEndung(name, "pdf"), soll);
}

void TestBericht::legendenName_data()
{
    QTest::addColumn<int>("kurve");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("soll");
    // Runs of blanks shrink to one and the trailing blank goes.
    QTest::newRow("Infotext") << 0 << "Essigsäure  mit NaOH " << "/x/a.vxl" << "Kurve 1: Essigsäure mit NaOH";
    QTest::newRow("ohne Info: Datei") << 1 << "" << "/home/kurs/titration.vxl" << "Kurve 2: titration.vxl";
    // An info text of blanks counts as none.
    QTest::newRow("weder noch") << 3 << " " << "" << "Kurve 4: ohne Angabe";
}

void TestBericht::legendenName()
{
    QFETCH(int, kurve);
    QFETCH(QString, info);
    QFETCH(QString, datei);
    QFETCH(QString, soll);
    QCOMPARE(bericht::legendenName(kurve, info, datei), soll);
}

void TestBericht::kopfzeile()
{
    bericht::Daten d;
    d.zeit = QDateTime(QDate(2023, 12, 5), QTime(14, 30));
    // Without a file name the part "Datei:" is left out.
    QCOMPARE(bericht::kopfzeile(d), QString("Datum: 05.12.2023, 14:30 Uhr"));
    d.datei = "/home/kurs/essig.vxl";
    QCOMPARE(bericht::kopfzeile(d), QString("Datum: 05.12.2023, 14:30 Uhr   Datei: essig.vxl"));
    QCOMPARE(bericht::titel(d), QString("Messkurven"));
    // The line break becomes a single blank, so the title stays on one line.
    d.info = "  Essigsäure\n0,1 mol/l ";
    QCOMPARE(bericht::titel(d), QString("Essigsäure 0,1 mol/l"));
}

QTEST_GUILESS_MAIN(TestBericht)
#include "tst_bericht.moc"
