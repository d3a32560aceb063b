// Molar mass: the formula grammar with its messages, and the sums over the
// delivered element table.
#include "chemistry/molmasse.h"
#include "chemistry/tabelle.h"

#include <QFile>
#include <QtTest>

using namespace chemistry;

namespace {

// The parser as it was before brackets and hydrate parts: the reference that
// every formula of the small grammar must still match exactly.
Formel formelLesenBisher(const QString &eingabe)
{
    const auto wert = [](const QString &ziffern) {
        double n = 0;
        for (QChar z : ziffern)
            n = n * 10 + z.digitValue();
        return n;
    };
    Formel f;
    QString s = eingabe;
    // Blanks go first, so "Ca C O3" is read as "CaCO3" and the digits of "NaCl2 3" join to a count
    // of 23.
    s.remove(QLatin1Char(' '));
    QString faktorText;
    // Leading digits are the factor for the whole formula. They are cut off here, so the main loop
    // below starts at a symbol and never takes them for an element count.
    while (!s.isEmpty() && s.at(0).isDigit()) {
        faktorText += s.at(0);
        s.remove(0, 1);
    }
    QString d = s;
    // "123" ends here too, because the factor loop has used it up. Without this return,
    // s.at(s.size() - 1) below would read before the start of the string.
    if (s.isEmpty()) {
        f.fehlerTitel = "leere Formeleingabe";
        f.fehlerText = "<b>Formeleingabe wiederholen!</b>";
        return f;
    }
    s.replace('J', 'I');
    // Writes out the count of 1 between two symbols: "NaCl" becomes "Na1Cl". After an insert, the
    // next character pair starts with the new digit and not with a letter, so no second 1 is added
    // at the same place.
    for (int i = 1; i < s.size(); ++i)
        if (s.at(i - 1).isLetter() && s.at(i).isUpper())
            s.insert(i, '1');
    // The last symbol has no successor that could trigger the insert above. With this step "K1I"
    // becomes "K1I1", and symbole and anzahlen end up equally long.
    if (s.at(s.size() - 1).isLetter())
        s.append('1');
    QString anzahl;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isUpper()) {
            // A count is complete only when the next symbol begins, so the digits collected so far
            // belong to the symbol before this one.
            if (!anzahl.isEmpty()) {
                f.anzahlen << wert(anzahl);
                anzahl.clear();
            }
            QString symbol(c);
            // ++i also moves the loop on past the lower-case letter. A symbol takes one such
            // letter at most; in "Abc" the "c" is left over and falls into the error branch.
            if (i + 1 < s.size() && s.at(i + 1).isLower())
                symbol += s.at(++i);
            f.symbole << symbol;
        } else if (c.isDigit()) {
            anzahl += c;
            if (i == s.size() - 1)
                f.anzahlen << wert(anzahl);
        } else {
            // The factor is not yet back in d at this point, so "2 Na-Cl" is reported under
            // "Formel: Na-Cl". Both lists are emptied, so a failed formula carries no half-read
            // symbols.
            f.fehlerTitel = "Formel: " + d;
            f.fehlerText = QString("<b>'") + c + "' ist kein gültiges Elementsymbol!</b>\n<b>Eingabe wiederholen!</b>";
            f.symbole.clear();
            f.anzahlen.clear();
            return f;
        }
    }
    if (!faktorText.isEmpty()) {
        // Factor and formula are joined with one blank whatever the input had: "2Fe2O3" is shown
        // as "2 Fe2O3".
        d = faktorText + ' ' + d;
        f.faktor = wert(faktorText);
    }
    f.anzeige = d;
    return f;
}

} // namespace

// Qt Test runs the private slots in order of declaration, initTestCase() first, and calls each
// test once per row of the _data slot with the same stem. The parser result of formelLesen() goes
// into molmasseBerechnen() together with the masses loaded at the start.
class TestMolmasse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formel_data();
    void formel();
    void wieBisher_data();
    void wieBisher();
    void elementTabelle();

private:
    // Symbol to molar mass in g/mol, filled once by initTestCase() and only read afterwards.
    // elementTabelle() does not use it but reads the table itself.
    QHash<QString, double> m_massen;
};

// A failed check in here makes Qt Test skip the test functions, so none of them runs against an
// empty mass table.
void TestMolmasse::initTestCase()
{
    QFile f(QFINDTESTDATA("../resources/datfiles/Elemente.dat"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    for (const QStringList &z : tabelleZerlegen(f.readAll(), 92, 4))
        m_massen.insert(z.value(1), zahlZelle(z.value(3)));
}

// Rows with a negative soll expect a message, and formel() then leaves the anzeige column
// unchecked. Positions in the messages count from 1, without the factor in front: in "3 Ca(OH2"
// the bracket is at 3.
void TestMolmasse::formel_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<double>("soll");          // g/mol; < 0: a message
    QTest::addColumn<QString>("fehlerTitel");
    QTest::addColumn<QString>("fehlerText");
    // These masses must agree with Elemente.dat to within the 1e-9 that formel() allows. Whoever
    // changes an entry there has to change it here as well.
    const double h = 1.008, o = 15.999, cu = 63.546, s = 32.06;
    const QString nochmal = "\n<b>Eingabe wiederholen!</b>";
    QTest::newRow("H2O") << "H2O" << "H2O" << 2 * h + o << "" << "";
    QTest::newRow("5 CuSO4") << "5 CuSO4" << "5 CuSO4" << 5 * (cu + s + 4 * o) << "" << "";
    QTest::newRow("5 H2O") << "5 H2O" << "5 H2O" << 5 * (2 * h + o) << "" << "";
    QTest::newRow("NaCl") << "NaCl" << "NaCl" << 22.990 + 35.45 << "" << "";
    // The sum uses the mass of iodine, while the display keeps the J that was typed.
    QTest::newRow("KJ is potassium iodide") << "KJ" << "KJ" << 39.098 + 126.90 << "" << "";
    QTest::newRow("C12H22O11") << "C12H22O11" << "C12H22O11" << 12 * 12.011 + 22 * h + 11 * o << "" << "";
    QTest::newRow("blanks inside") << "Ca C O3" << "CaCO3" << 40.078 + 12.011 + 3 * o << "" << "";
    const double ca = 40.078, al = 26.982, k = 39.098, fe = 55.845, n = 14.007, c = 12.011;
    QTest::newRow("Ca(OH)2") << "Ca(OH)2" << "Ca(OH)2" << ca + 2 * o + 2 * h << "" << "";
    QTest::newRow("Al2(SO4)3") << "Al2(SO4)3" << "Al2(SO4)3" << 2 * al + 3 * s + 12 * o << "" << "";
    QTest::newRow("nested K4[Fe(CN)6]") << "K4[Fe(CN)6]" << "K4[Fe(CN)6]" << 4 * k + fe + 6 * c + 6 * n << ""
                                        << "";
    QTest::newRow("bracket without count") << "(NH4)Cl" << "(NH4)Cl" << n + 4 * h + 35.45 << "" << "";
    QTest::newRow("hydrate ·") << "CuSO4·5H2O" << "CuSO4·5H2O" << cu + s + 4 * o + 10 * h + 5 * o << "" << "";
    // The number after the dot multiplies the whole part behind it: 5 H2O adds 10 h and 5 o. The
    // blanks vanish, the typed dot sign stays.
    QTest::newRow("hydrate * with blanks") << "CuSO4 * 5 H2O" << "CuSO4*5H2O" << cu + s + 4 * o + 10 * h + 5 * o
                                           << "" << "";
    // A factor in front covers both parts of the hydrate, not just the one before the dot.
    QTest::newRow("hydrate . with factor in front") << "2 CaSO4.H2O" << "2 CaSO4.H2O"
                                                    << 2 * (ca + s + 4 * o + 2 * h + o) << "" << "";
    QTest::newRow("bracket inside hydrate") << "Mg(NO3)2·6H2O" << "Mg(NO3)2·6H2O"
                                            << 24.305 + 2 * n + 6 * o + 12 * h + 6 * o << "" << "";
    QTest::newRow("bracket left open") << "3 Ca(OH2" << "" << -1.0 << "Formel: Ca(OH2"
                                       << "<b>Die Klammer '(' an Stelle 3 wird nicht geschlossen!</b>" + nochmal;
    // The inner pair is closed, so the message must name the outer bracket at 1.
    QTest::newRow("outer bracket left open") << "((OH)2" << "" << -1.0 << "Formel: ((OH)2"
                                             << "<b>Die Klammer '(' an Stelle 1 wird nicht geschlossen!</b>" + nochmal;
    QTest::newRow("closing bracket alone") << "CaOH)2" << "" << -1.0 << "Formel: CaOH)2"
                                           << "<b>Zur Klammer ')' an Stelle 5 fehlt die öffnende Klammer!</b>" + nochmal;
    QTest::newRow("brackets crossed") << "K4[Fe(CN]6)" << "" << -1.0 << "Formel: K4[Fe(CN]6)"
                                      << "<b>Die Klammer ']' an Stelle 9 passt nicht zu '(' an Stelle 6!</b>" + nochmal;
    QTest::newRow("empty bracket") << "Ca()2" << "" << -1.0 << "Formel: Ca()2"
                                   << "<b>Die Klammer an Stelle 3 ist leer!</b>" + nochmal;
    // A factor alone is no formula, so the message points at the dot and not at the 5.
    QTest::newRow("hydrate dot at the end") << "CuSO4·5" << "" << -1.0 << "Formel: CuSO4·5"
                                            << "<b>Nach '·' an Stelle 6 fehlt eine Formel!</b>" + nochmal;
    QTest::newRow("two hydrate dots") << "CuSO4..H2O" << "" << -1.0 << "Formel: CuSO4..H2O"
                                      << "<b>Nach '.' an Stelle 6 fehlt eine Formel!</b>" + nochmal;
    QTest::newRow("hydrate dot first") << "*H2O" << "" << -1.0 << "Formel: *H2O"
                                       << "<b>Vor '*' an Stelle 1 fehlt eine Formel!</b>" + nochmal;
    // Hydrate parts exist only at the outer level. Inside a bracket the dot is treated like any
    // other wrong character, hence the message without a position.
    QTest::newRow("hydrate dot inside a bracket") << "(H2O.H)" << "" << -1.0 << "Formel: (H2O.H)"
                                                  << "<b>'.' ist kein gültiges Elementsymbol!</b>" + nochmal;
    QTest::newRow("h2o") << "h2o" << "" << -1.0 << "Formel: h2o" << "<b>'h' ist kein gültiges Elementsymbol!</b>" + nochmal;
    QTest::newRow("factor kept out of the parse title") << "2 Na-Cl" << "" << -1.0 << "Formel: Na-Cl"
                                                         << "<b>'-' ist kein gültiges Elementsymbol!</b>" + nochmal;
    // The grammar accepts "Xy"; the refusal comes from molmasseBerechnen(), which does not find it
    // in the mass table. Its title includes the factor, as the next row shows, unlike the titles
    // of the parser.
    QTest::newRow("Xy") << "Xy" << "Xy" << -1.0 << "Formel: Xy"
                        << "<b>Element 'Xy' gehört nicht zum Datenbestand!</b>" + nochmal;
    QTest::newRow("unknown symbol with factor") << "3 NaXy2" << "3 NaXy2" << -1.0 << "Formel: 3 NaXy2"
                                                << "<b>Element 'Xy' gehört nicht zum Datenbestand!</b>" + nochmal;
    // A count of 0 is refused wherever it stands; counts with a leading 0 are fine.
    QTest::newRow("factor 0") << "0 H2O" << "" << -1.0 << "Formel: 0 H2O"
                              << "<b>Der Faktor 0 ist nicht erlaubt!</b>" + nochmal;
    // The title repeats the factor digits as typed, with the separating blank added.
    QTest::newRow("factor 00") << "00H2O" << "" << -1.0 << "Formel: 00 H2O"
                               << "<b>Der Faktor 0 ist nicht erlaubt!</b>" + nochmal;
    QTest::newRow("element count 0") << "H0" << "" << -1.0 << "Formel: H0"
                                     << "<b>Die Anzahl 0 an Stelle 2 ist nicht erlaubt!</b>" + nochmal;
    QTest::newRow("element count 0 inside") << "NaCl0O" << "" << -1.0 << "Formel: NaCl0O"
                                            << "<b>Die Anzahl 0 an Stelle 5 ist nicht erlaubt!</b>" + nochmal;
    QTest::newRow("bracket count 0") << "Ca(OH)0" << "" << -1.0 << "Formel: Ca(OH)0"
                                     << "<b>Die Anzahl 0 an Stelle 7 ist nicht erlaubt!</b>" + nochmal;
    QTest::newRow("hydrate factor 0") << "CuSO4·0H2O" << "" << -1.0 << "Formel: CuSO4·0H2O"
                                      << "<b>Die Anzahl 0 an Stelle 7 ist nicht erlaubt!</b>" + nochmal;
    // The value decides, not the first digit: "02" counts as 2 and is displayed unchanged.
    QTest::newRow("count with a leading 0") << "H02O" << "H02O" << 2 * h + o << "" << "";
    QTest::newRow("123") << "123" << "" << -1.0 << "leere Formeleingabe" << "<b>Formeleingabe wiederholen!</b>";
    QTest::newRow("empty") << " " << "" << -1.0 << "leere Formeleingabe" << "<b>Formeleingabe wiederholen!</b>";
}

// A message may come from the parser or from the sum, and the sum is only attempted when the
// parser reported nothing. Both stages are therefore folded into one title and one text before
// comparing.
void TestMolmasse::formel()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, anzeige);
    QFETCH(double, soll);
    QFETCH(QString, fehlerTitel);
    QFETCH(QString, fehlerText);
    const Formel f = formelLesen(eingabe);
    const Molmasse m = f.fehlerTitel.isEmpty() ? molmasseBerechnen(f, m_massen) : Molmasse();
    const QString titel = f.fehlerTitel.isEmpty() ? m.fehlerTitel : f.fehlerTitel;
    const QString text = f.fehlerTitel.isEmpty() ? m.fehlerText : f.fehlerText;
    QCOMPARE(titel, fehlerTitel);
    QCOMPARE(text, fehlerText);
    if (soll > 0) {
        QCOMPARE(f.anzeige, anzeige);
        // The row adds its terms in another grouping than the calculation may do, so the last bits
        // can differ; the tolerance absorbs that.
        QVERIFY2(qAbs(m.wert - soll) < 1e-9, qPrintable(QString::number(m.wert, 'g', 12)));
        QCOMPARE(molmasseText(f, m.wert),
                 "\n\n<b>M(" + anzeige + ") = " + QString::number(soll) + " [g/mol]</b>\n");
    }
}

// No expected values here: the old parser supplies them. Only formulas without brackets, hydrate
// dots or counts of 0 belong in this list, since the reference rejects the first two as wrong
// symbols and lets a 0 through.
void TestMolmasse::wieBisher_data()
{
    QTest::addColumn<QString>("eingabe");
    for (const char *e : {"H2O", "5 CuSO4", "5 H2O", "NaCl", "KJ", "C12H22O11", "Ca C O3", "h2o", "Xy", "3 NaXy2",
                          "123", " ", "", "2 Na-Cl", "Abc", "HeLiBeB", "Jo", "NaCl2 3", "2Fe2O3",
                          "Ä2Ö", "H\u0662O", "\u0663H2", "Ca+", "H2O-", "ǅ", "H22O99"})
        QTest::newRow(e) << QString::fromUtf8(e);
}

// Compares the full parser result and then the sum. The sum is also run for formulas that failed,
// so both results must behave alike there too.
void TestMolmasse::wieBisher()
{
    QFETCH(QString, eingabe);
    const Formel neu = formelLesen(eingabe), alt = formelLesenBisher(eingabe);
    QCOMPARE(neu.fehlerTitel, alt.fehlerTitel);
    QCOMPARE(neu.fehlerText, alt.fehlerText);
    QCOMPARE(neu.anzeige, alt.anzeige);
    QCOMPARE(neu.symbole, alt.symbole);
    QCOMPARE(neu.anzahlen, alt.anzahlen);
    QCOMPARE(neu.faktor, alt.faktor);
    const Molmasse mNeu = molmasseBerechnen(neu, m_massen), mAlt = molmasseBerechnen(alt, m_massen);
    QCOMPARE(mNeu.fehlerText, mAlt.fehlerText);
    QVERIFY(mNeu.wert == mAlt.wert);    // bit for bit, not within a tolerance
}

void TestMolmasse::elementTabelle()
{
    // The delivered table: 92 rows from hydrogen to uranium, each symbol
    // once, atomic numbers in order, masses rising but for the known
    // inversions (Ar/K, Co/Ni, Te/I, Th/Pa).
    QFile f(QFINDTESTDATA("../resources/datfiles/Elemente.dat"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QVector<QStringList> z = tabelleZerlegen(f.readAll(), 100, 4);
    QCOMPARE(z.size(), 92);
    // Columns: 0 is the name, 1 the symbol, 2 the atomic number, 3 the mass.
    QCOMPARE(z.first().value(1), QString("H"));
    QCOMPARE(z.last().value(0), QString("Uran"));
    QSet<QString> symbole;
    // The second element of each inverted pair, the one lighter than its predecessor. Only that
    // one comparison is left out: Ca is still checked against K.
    const QStringList umkehr = {"K", "Ni", "I", "Pa"};
    for (int i = 0; i < z.size(); ++i) {
        QCOMPARE(z[i].size(), 4);
        QCOMPARE(ganzzahlZelle(z[i][2]), i + 1);
        symbole.insert(z[i][1]);
        if (i > 0 && !umkehr.contains(z[i][1]))
            QVERIFY2(zahlZelle(z[i][3]) > zahlZelle(z[i - 1][3]), qPrintable(z[i][1]));
    }
    // A set drops duplicates, so a symbol that occurs twice would leave fewer than 92.
    QCOMPARE(symbole.size(), 92);
}

// Runs without a GUI application. The .moc include after it is needed because the Q_OBJECT class
// is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestMolmasse)
#include "tst_molmasse.moc"
