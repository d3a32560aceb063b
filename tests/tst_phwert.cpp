// pH of acids, bases and buffers: the worked examples, reading the
// concentration, the cubic equation against its exact positive root, and the
// inputs that give no result.
#include "chemistry/phwert.h"
#include "chemistry/tabelle.h"

#include <QtTest>

#include <cmath>

using namespace chemistry;

// Runs table-driven checks on the pH calculations. Qt Test calls a slot once per row of its _data
// partner, and QFETCH reads the columns by name. Typed concentrations go through
// konzentrationLesen, and its result is handed to phLoesung for a single substance or to phPuffer
// for a conjugate pair; the returned texts are compared letter for letter. Two numerical checks
// work without texts: kubischeWurzel is held against a bisection, and the pH from
// pufferPhLadungsbilanz is put back into the charge balance. The slots share no state, so their
// order does not matter.
class TestPhwert : public QObject
{
    Q_OBJECT
private slots:
    void konzentration_data();
    void konzentration();
    void loesung_data();
    void loesung();
    void kubischGegenBisektion_data();
    void kubischGegenBisektion();
    void keinErgebnis_data();
    void keinErgebnis();
    void puffer_data();
    void puffer();
    void pufferAusserhalbDerGleichung_data();
    void pufferAusserhalbDerGleichung();
    void pufferLadungsbilanz_data();
    void pufferLadungsbilanz();
};

// The column "text" is what later appears in the results, so it stays close to the input: a
// decimal comma becomes a point, blanks stay, and a 1 goes in front when a letter comes first. The
// column "wert" is 0 for input that gives no number.
void TestPhwert::konzentration_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::newRow("preset") << "0.1" << "0.1" << 0.1;
    QTest::newRow("comma and exponent") << "1,0E-2" << "1.0E-2" << 0.01;
    // "e-2" alone is no valid number; with the 1 in front it reads as 1e-2 = 0.01.
    QTest::newRow("exponent only") << "e-2" << "1e-2" << 0.01;
    QTest::newRow("decimal comma") << "0,05" << "0.05" << 0.05;
    QTest::newRow("blanks around") << " 0.2 " << " 0.2 " << 0.2;
    // The 1 is put in front of any leading letter, not just an exponent, so "abc" becomes "1abc".
    // That still does not parse, and the value is 0.
    QTest::newRow("not a number") << "abc" << "1abc" << 0.0;
    // Empty input gets no 1, otherwise a blank field would count as 1 mol/l.
    QTest::newRow("empty") << "" << "" << 0.0;
}

void TestPhwert::konzentration()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, text);
    QFETCH(double, wert);
    const Konzentration k = konzentrationLesen(eingabe);
    QCOMPARE(k.text, text);
    // QCOMPARE allows doubles a small relative difference. Against an expected 0.0 that leaves no
    // room, so the rejected rows need exactly 0.
    QCOMPARE(k.wert, wert);
}

// The approximation is pH = ½(pKS − lg c), or 14 − ½(pKB − lg c) for a base. The quadratic
// equation x² + Kx − Kc = 0 leaves out the water, the cubic one includes it. The columns hold the
// complete texts, so rounding, decimals and line breaks are checked as well.
void TestPhwert::loesung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("pKB");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ergebnis");
    // ½(4.75 + 1) = 2.875 is shown as 2.88. The quadratic equation gives x = 1.325e-3 mol/l and so
    // 2.878; at this concentration the water changes nothing in the third decimal.
    QTest::newRow("acetic acid 0.1") << "Essigsäure" << 4.75 << keinPKB << "0.1" << "pH(Essigsäure)"
        << "Essigsäure: c = 0.1 mol/l,  pKS = 4.75\n"
        << "pH = 2.88  (Näherung)\npH = 2.878  (quadratische Gleichung)\npH = 2.878  (Gleichung 3. Grades)";
    // The mirror image of the acid: 14 − 2.875 = 11.125 is shown as 11.13, and 14 − 2.878 =
    // 11.122.
    QTest::newRow("ammonia 0.1") << "Ammoniak" << keinPKS << 4.75 << "0.1" << "pH(Ammoniak)"
        << "Ammoniak: c = 0.1 mol/l,  pKB = 4.75\n"
        << "pH = 11.13  (Näherung)\npH = 11.122  (quadratische Gleichung)\npH = 11.122  (Gleichung 3. Grades)";
    // The input line repeats the typed notation with a decimal point instead of formatting 0.01
    // anew. The approximation is ½(4.75 + 2) = 3.375, shown as 3.38.
    QTest::newRow("1,0E-2 shown as typed") << "Essigsäure" << 4.75 << keinPKB << "1,0E-2" << "pH(Essigsäure)"
        << "Essigsäure: c = 1.0E-2 mol/l,  pKS = 4.75\n"
        << "pH = 3.38  (Näherung)\npH = 3.384  (quadratische Gleichung)\npH = 3.384  (Gleichung 3. Grades)";
    QTest::newRow("e-2 gets its 1") << "Essigsäure" << 4.75 << keinPKB << "e-2" << "pH(Essigsäure)"
        << "Essigsäure: c = 1e-2 mol/l,  pKS = 4.75\n"
        << "pH = 3.38  (Näherung)\npH = 3.384  (quadratische Gleichung)\npH = 3.384  (Gleichung 3. Grades)";
    // A name containing "Ion" is set in quotes and blanks in the title, while the input line keeps
    // it plain.
    QTest::newRow("Ion in the name") << "Ammonium-Ion" << 9.25 << keinPKB << "0.1" << "pH( 'Ammonium-Ion' )"
        << "Ammonium-Ion: c = 0.1 mol/l,  pKS = 9.25\n"
        << "pH = 5.13  (Näherung)\npH = 5.125  (quadratische Gleichung)\npH = 5.125  (Gleichung 3. Grades)";
    // With pKB = 5 the approximation is 14 − ½(5 + 1) = 11.00. Had the pKS of 4 been used, the
    // result would be 2.50, so the row shows clearly which branch ran.
    QTest::newRow("both pK: the base wins") << "Ampholyt" << 4.0 << 5.0 << "0.1" << "pH(Ampholyt)"
        << "Ampholyt: c = 0.1 mol/l,  pKB = 5\n"
        << "pH = 11.00  (Näherung)\npH = 10.998  (quadratische Gleichung)\npH = 10.998  (Gleichung 3. Grades)";
    // Strong acid: the approximation fails by its nature (it would give
    // −2.50), so its line says why; both equations give −lg c. The secant
    // starts far off and must still find the positive root.
    const QString saeureProtolysiert = "Näherung gilt nicht: die Säure ist weitgehend protolysiert";
    // The counterpart for bases, expected when so much of the base is protonated that c can no
    // longer stand for what is left of it.
    const QString baseProtoniert = "Näherung gilt nicht: die Base ist weitgehend protoniert";
    // Expected in place of the approximation when c is so small that the ions of the water count;
    // it is the same sentence for acids and bases.
    const QString wasser = "Näherung gilt nicht: zu verdünnt, die Autoprotolyse des Wassers ist nicht vernachlässigbar";
    // With K = 10^6 practically the whole acid is dissociated, so x = c = 0.1 and the pH is 1.00.
    QTest::newRow("hydrochloric acid") << "Salzsäure" << -6.0 << keinPKB << "0.1" << "pH(Salzsäure)"
        << "Salzsäure: c = 0.1 mol/l,  pKS = -6\n"
        << saeureProtolysiert + "\npH = 1.00  (quadratische Gleichung)\npH = 1.00  (Gleichung 3. Grades)";
    // The approximation would be ½(−6 + 2) = −2.00 here, which must not appear; both equations
    // give −lg 0.01 = 2.00.
    QTest::newRow("hydrochloric acid 0.01, no pH -2.00") << "Salzsäure" << -6.0 << keinPKB << "0.01" << "pH(Salzsäure)"
        << "Salzsäure: c = 0.01 mol/l,  pKS = -6\n"
        << saeureProtolysiert + "\npH = 2.00  (quadratische Gleichung)\npH = 2.00  (Gleichung 3. Grades)";
    // A medium-strong acid: ½(pKS − lg c) = 0.83 against 1.127.
    QTest::newRow("trichloroacetic acid 0.1") << "Trichloressigsäure" << 0.66 << keinPKB << "0.1"
        << "pH(Trichloressigsäure)" << "Trichloressigsäure: c = 0.1 mol/l,  pKS = 0.66\n"
        << saeureProtolysiert + "\npH = 1.127  (quadratische Gleichung)\npH = 1.127  (Gleichung 3. Grades)";
    // A strong base: the same decimals as the acid above ("12.00", not "12").
    QTest::newRow("strong base 0.01, decimals as for acids") << "Natronlauge" << keinPKS << -1.0 << "0.01"
        << "pH(Natronlauge)" << "Natronlauge: c = 0.01 mol/l,  pKB = -1\n"
        << baseProtoniert + "\npH = 12.00  (quadratische Gleichung)\npH = 12.00  (Gleichung 3. Grades)";
    // K = 10 is not large enough to hide the rest of the base: x² + 10x − 1 = 0 gives x = 0.0990,
    // so the pH is 12.996 and not 13.00. At 0.01 mol/l the same K rounds to 12.00.
    QTest::newRow("strong base 0.1") << "Natronlauge" << keinPKS << -1.0 << "0.1" << "pH(Natronlauge)"
        << "Natronlauge: c = 0.1 mol/l,  pKB = -1\n"
        << baseProtoniert + "\npH = 12.996  (quadratische Gleichung)\npH = 12.996  (Gleichung 3. Grades)";
    // Very dilute: only the cubic equation knows that water keeps the pH below 7.
    QTest::newRow("dilute acid, water matters") << "Essigsäure" << 4.75 << keinPKB << "1e-8" << "pH(Essigsäure)"
        << "Essigsäure: c = 1e-8 mol/l,  pKS = 4.75\n"
        << wasser + "\npH = 8.00  (quadratische Gleichung)\npH = 6.978  (Gleichung 3. Grades)";
    // Without the water the base gives 14 − 8 = 6.00, an acidic value for a base. With it, x −
    // Kw/x = 1e-8 gives x = 1.051e-7 and a pH of 14 − 6.978 = 7.022.
    QTest::newRow("dilute base, water matters") << "Ammoniak" << keinPKS << 4.75 << "1e-8" << "pH(Ammoniak)"
        << "Ammoniak: c = 1e-8 mol/l,  pKB = 4.75\n"
        << wasser + "\npH = 6.00  (quadratische Gleichung)\npH = 7.022  (Gleichung 3. Grades)";
}

// The concentration is passed as typed text through konzentrationLesen, because phLoesung prints
// that text again in its input line.
void TestPhwert::loesung()
{
    QFETCH(QString, name);
    QFETCH(double, pKS);
    QFETCH(double, pKB);
    QFETCH(QString, c);
    QFETCH(QString, titel);
    QFETCH(QString, eingabe);
    QFETCH(QString, ergebnis);
    const PhErgebnis e = phLoesung(name, pKS, pKB, konzentrationLesen(c));
    // Checked first: with an error there are no result texts, and the comparisons below would only
    // show empty strings.
    QVERIFY(e.fehler.isEmpty());
    QCOMPARE(e.titel, titel);
    QCOMPARE(e.eingabe, eingabe);
    QCOMPARE(e.ergebnis, ergebnis);
}

// The rows span strong acids, where x is close to c, up to pK 14 and 1e-9 mol/l, where the water
// supplies nearly all of x. At pK 4.75 and 1e-9 the pH must stay just below 7.
void TestPhwert::kubischGegenBisektion_data()
{
    QTest::addColumn<double>("pK");
    QTest::addColumn<double>("c");
    QTest::newRow("weak 4.75, 0.1") << 4.75 << 0.1;
    QTest::newRow("very weak 9.21, 1e-3") << 9.21 << 1e-3;
    QTest::newRow("dilute 4.75, 1e-9") << 4.75 << 1e-9;
    QTest::newRow("strong -10, 1") << -10.0 << 1.0;
    QTest::newRow("medium 1.25, 0.5") << 1.25 << 0.5;
    QTest::newRow("pK 14, 1e-6") << 14.0 << 1e-6;
}

// The expected value is found independently of the solver under test. Bisection needs no starting
// value and cannot end at a negative root, because x is always taken as a power of ten.
void TestPhwert::kubischGegenBisektion()
{
    QFETCH(double, pK);
    QFETCH(double, c);
    // The positive root of x³ + Kx² − (Kc + Kw)x − K·Kw by bisection on lg x,
    // written with the charge balance x = Kw/x + c·K/(K + x) (monotone in x).
    const double k = std::pow(10.0, -pK);
    // Bounds for lg x, that is pH 15 to −2. The root has to lie between them: at 1e-15 the term
    // Kw/x = 10 makes the balance negative, and at 100 x outweighs c for concentrations up to 1
    // mol/l.
    double unten = -15, oben = 2;
    // 200 halvings of an interval of 17 are far more than a double can resolve, so the bounds end
    // up practically equal and need no stopping test.
    for (int i = 0; i < 200; ++i) {
        // The midpoint is taken on the logarithm, so small and large roots reach the same accuracy
        // in pH. A negative balance means that the root is larger, and then the lower bound moves
        // up.
        const double m = (unten + oben) / 2, x = std::pow(10.0, m);
        (x - 1e-14 / x - c * k / (k + x) < 0 ? unten : oben) = m;
    }
    const double soll = -(unten + oben) / 2;
    // kubischeWurzel returns the concentration x, not a pH. A negative root would give NaN here,
    // and the comparison below fails for NaN too.
    const double ist = -std::log10(kubischeWurzel(pK, c));
    // 1e-5 in pH is a relative error of about 2.3e-5 in x, well below the three decimals shown to
    // the user.
    QVERIFY2(std::abs(ist - soll) < 1e-5, qPrintable(QString("%1 statt %2").arg(ist, 0, 'f', 6).arg(soll, 0, 'f', 6)));
}

void TestPhwert::keinErgebnis_data()
{
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("pKB");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("fehler");
    // %1 takes the text of the concentration as konzentrationLesen returned it, not the raw input.
    const QString konz = "Die Konzentration '%1' ist nicht korrekt.\nBitte eine Zahl größer als 0 eingeben!";
    QTest::newRow("zero") << 4.75 << keinPKB << "0" << konz.arg("0");
    QTest::newRow("negative") << 4.75 << keinPKB << "-0.1" << konz.arg("-0.1");
    QTest::newRow("empty") << 4.75 << keinPKB << "" << konz.arg("");
    // The message names "1x" although "x" was typed, because the 1 is already in front. This row
    // also takes the way through the base.
    QTest::newRow("not a number") << keinPKS << 4.75 << "x" << konz.arg("1x");
    // The concentration is valid here, so the message can only come from the two absent pK values.
    QTest::newRow("no pK at all") << keinPKS << keinPKB << "0.1"
                                  << "Für 'Stoff' ist weder ein pKS- noch ein pKB-Wert angegeben.";
}

// A refusal fills "fehler" and leaves "ergebnis" empty, so a caller never gets both. "Stoff" is
// the name quoted in the message about the absent pK values.
void TestPhwert::keinErgebnis()
{
    QFETCH(double, pKS);
    QFETCH(double, pKB);
    QFETCH(QString, c);
    QFETCH(QString, fehler);
    const PhErgebnis e = phLoesung("Stoff", pKS, pKB, konzentrationLesen(c));
    QCOMPARE(e.fehler, fehler);
    QVERIFY(e.ergebnis.isEmpty());
}

// The buffer equation is pH = pKS + lg(c base / c acid). A null QString in the column "eingabe"
// marks a row that must be refused.
void TestPhwert::puffer_data()
{
    QTest::addColumn<QString>("cBase");
    QTest::addColumn<QString>("cSaeure");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("equal concentrations") << "0.1" << "0.1"
        << "Acetat-Ion: c = 0.1 mol/l, pKB = 9.25\nEssigsäure: c = 0.1 mol/l, pKS = 4.75\n"
        << "pH(Puffer) = 4.75  (Puffergleichung)\npH = 4.75  (Ladungsbilanz)";
    // 4.75 + lg(1 / 0.1) = 5.75. The comma in "0,1" must come out as a point here as well.
    QTest::newRow("ten times the base") << "1" << "0,1"
        << "Acetat-Ion: c = 1 mol/l, pKB = 9.25\nEssigsäure: c = 0.1 mol/l, pKS = 4.75\n"
        << "pH(Puffer) = 5.75  (Puffergleichung)\npH = 5.75  (Ladungsbilanz)";
    QTest::newRow("acid zero refused") << "0.1" << "0" << QString() << QString();
    QTest::newRow("base empty refused") << "" << "0.1" << QString() << QString();
}

void TestPhwert::puffer()
{
    QFETCH(QString, cBase);
    QFETCH(QString, cSaeure);
    QFETCH(QString, eingabe);
    QFETCH(QString, ergebnis);
    // The blanks around the acid's name are intended: the expected texts have it without them.
    const PhErgebnis e = phPuffer("Acetat-Ion", 9.25, " Essigsäure ", 4.75, konzentrationLesen(cBase),
                                  konzentrationLesen(cSaeure));
    QCOMPARE(e.eingabe, eingabe);
    QCOMPARE(e.ergebnis, ergebnis);
    // isNull and not isEmpty carries the mark from the table. The comparisons above treat null and
    // empty strings as equal, so they cannot tell a refusal by themselves.
    QCOMPARE(e.fehler.isEmpty(), !eingabe.isNull());
    if (!eingabe.isNull())
        QCOMPARE(e.titel, QString("pH(Puffersystem)"));
    // At 0.1 mol/l and more the equation holds, and a refused input has nothing to remark on, so
    // no row here expects a note.
    QCOMPARE(e.hinweis, QString());
}

void TestPhwert::pufferAusserhalbDerGleichung_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("saeure");
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("cBase");
    QTest::addColumn<double>("cSaeure");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<QString>("hinweis");
    // %1 is the reason and %2 the ion that is not negligible: H3O+ on the acidic side, OH- on the
    // alkaline side.
    const QString gilt = "Hinweis: Die Puffergleichung gilt hier nicht, weil %1: c(%2) ist neben den "
                         "Konzentrationen von Pufferbase und Puffersäure nicht vernachlässigbar.";
    const QString text = "pH(Puffer) = %1  (Puffergleichung)\npH = %2  (Ladungsbilanz)";
    // The two rows of Puffer.dat: pKS 12.38 leaves c(OH-) = 0.02 mol/l,
    // pKS 2.15 c(H3O+) = 0.0008 mol/l next to 0.001 mol/l.
    QTest::newRow("phosphate/hydrogenphosphate 0.05/0.01")
        << "Phosphat-Ion" << "Hydrogenphosphat-Ion" << 12.38 << 0.05 << 0.01 << text.arg("13.08", "12.33")
        << gilt.arg("die Lösung zu verdünnt ist und pKS zu nahe an 14 liegt", "OH-");
    QTest::newRow("dihydrogenphosphate/phosphoric acid 0.001/0.001")
        << "Dihydrogenphosphat-Ion" << "Phosphorsäure" << 2.15 << 0.001 << 0.001 << text.arg("2.15", "3.10")
        << gilt.arg("die Lösung zu verdünnt ist und pKS zu nahe an 0 liegt", "H3O+");
    // Acetate at 1e-5 mol/l: the pKS is fine, the solution too dilute.
    QTest::newRow("acetate 1e-5, only too dilute") << "Acetat-Ion" << "Essigsäure" << 4.75 << 1e-5 << 1e-5
        << text.arg("4.75", "5.27") << gilt.arg("die Lösung zu verdünnt ist", "H3O+");
    // Concentrated, but pKS 1 (13): no concentration helps.
    QTest::newRow("pKS 1 at 0.5 mol/l, only the pKS") << "Base" << "Säure" << 1.0 << 0.5 << 0.5
        << text.arg("1.00", "1.13") << gilt.arg("pKS zu nahe an 0 liegt", "H3O+");
    // Mirrors the row above: pKS 1 gives 1.13, so pKS 13 gives 14 − 1.13 = 12.87, with OH- in
    // place of H3O+.
    QTest::newRow("pKS 13 at 0.5 mol/l, only the pKS") << "Base" << "Säure" << 13.0 << 0.5 << 0.5
        << text.arg("13.00", "12.87") << gilt.arg("pKS zu nahe an 14 liegt", "OH-");
    // Inside its range the equation agrees within 0.05 and no note is shown.
    QTest::newRow("ammonium 0.01/0.01, within the range") << "Ammoniak" << "Ammonium-Ion" << 9.25 << 0.01 << 0.01
        << text.arg("9.25", "9.25") << QString();
}

void TestPhwert::pufferAusserhalbDerGleichung()
{
    QFETCH(QString, base);
    QFETCH(QString, saeure);
    QFETCH(double, pKS);
    QFETCH(double, cBase);
    QFETCH(double, cSaeure);
    QFETCH(QString, ergebnis);
    QFETCH(QString, hinweis);
    // The pKB of the conjugate base is 14 − pKS. QString::number writes 1e-5 as "1e-05" with six
    // significant digits, which is exact enough for these rows and reads back as the same number.
    const PhErgebnis e = phPuffer(base, 14 - pKS, saeure, pKS, konzentrationLesen(QString::number(cBase)),
                                  konzentrationLesen(QString::number(cSaeure)));
    QCOMPARE(e.ergebnis, ergebnis);
    QCOMPARE(e.hinweis, hinweis);
}

void TestPhwert::pufferLadungsbilanz_data()
{
    QTest::addColumn<double>("pKS");
    QTest::addColumn<double>("cBase");
    QTest::addColumn<double>("cSaeure");
    QTest::newRow("phosphate 0.05/0.01") << 12.38 << 0.05 << 0.01;
    QTest::newRow("phosphoric acid 0.001/0.001") << 2.15 << 0.001 << 0.001;
    QTest::newRow("acetate 0.1/0.1") << 4.75 << 0.1 << 0.1;
    // A hundredfold excess of acid in a dilute solution: the equation would give 4.75 − 2 = 2.75,
    // while the balance holds at h = 3.4e-5 mol/l, about pH 4.47.
    QTest::newRow("acetate 1e-6/1e-4") << 4.75 << 1e-6 << 1e-4;
    // The acid gives off nearly all its protons, so h is close to 0.1 mol/l and the pH close to 1,
    // not −2 as the equation would have it.
    QTest::newRow("strong acid pKS -2, 0.1/0.1") << -2.0 << 0.1 << 0.1;
}

void TestPhwert::pufferLadungsbilanz()
{
    QFETCH(double, pKS);
    QFETCH(double, cBase);
    QFETCH(double, cSaeure);
    // The charge balance c_B + [H+] = [OH-] + [A-] with [A-] = (c_B + c_S)·K/(K + [H+])
    // must hold at the returned pH. The simulation's model lets the counter-ion
    // come from an electrolyte with dissociation constant 1000, which leaves
    // up to 1e-4 of c_B; a wrong pair (T or N swapped) is off by far more.
    const double ph = pufferPhLadungsbilanz(pKS, cBase, cSaeure);
    const double h = std::pow(10.0, -ph), k = std::pow(10.0, -pKS);
    // cBase on the left stands for the counter-ion brought in with the base, and 1e-14 / h is
    // [OH-]. The acid anion is the dissociated part of the total of both concentrations.
    const double kationen = cBase + h, anionen = 1e-14 / h + (cBase + cSaeure) * k / (k + h);
    // The limit is relative to the larger sum, because the rows reach from 1e-6 to 0.1 mol/l and
    // no fixed limit would suit both ends.
    QVERIFY2(std::abs(kationen - anionen) <= 1e-4 * std::max(kationen, anionen),
             qPrintable(QString("pH %1: %2 gegen %3").arg(ph).arg(kationen).arg(anionen)));
}

// These calculations need no window, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestPhwert)
#include "tst_phwert.moc"
