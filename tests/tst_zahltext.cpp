// Number texts with fixed decimals (rounding, padding, exponent form) and the
// one rule by which numbers are read from text.
#include "numbers/zahllesen.h"
#include "numbers/zahltext.h"

#include <QTest>

#include <cmath>

// Checks number formatting and number reading by comparing table rows with the exact expected
// result. Qt Test runs a slot ending in _data first to fill the table, then calls the slot of the
// same name once per row, so the two must agree on column names and types. One group covers the
// texts of zahlText(), kommaZahl() and mitFehlerText(). The other covers zahlLesen(), which reads
// a QString, and zahlAusBytes(), which reads raw bytes. For ASCII input the byte form is compared
// with zahlLesen() itself, so a change to one reader has to be made in the other too.
class TestZahltext : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void lesen_data();
    void lesen();
    void bytesWieText_data();
    void bytesWieText();
    void komma_data();
    void komma();
    void mitFehler_data();
    void mitFehler();
};

void TestZahltext::text_data()
{
    // Each value streamed into a row must have exactly the column's type, hence 7.0 and not 7; a
    // plain string literal is stored as a QString.
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("soll");
    QTest::newRow("pi, 2 Stellen") << 3.14159 << 2 << "3.14";
    QTest::newRow("eine Nachkommastelle bekommt eine 0") << 2.5 << 2 << "2.50";
    // Here d is the place to round to, not the number of decimals shown: the text is padded to two
    // decimals but not to three.
    QTest::newRow("ganze Zahl bekommt .00") << 7.0 << 3 << "7.00";
    QTest::newRow("null") << 0.0 << 2 << "0.00";
    QTest::newRow("ab 10000 Exponentform") << 12345.678 << 1 << "1.2346E+04";
    QTest::newRow("negativ, eine Stelle") << -3.5 << 1 << "-3.50";
    QTest::newRow("Halbe aufwärts") << 0.125 << 2 << "0.13";
    // Halves go towards plus infinity, as with floor(x + 0.5): -2.5 + 0.5 = -2, so the result is
    // -2.00, whereas rounding away from zero would give -3.00.
    QTest::newRow("negative Halbe aufwärts, nicht weg von 0") << -2.5 << 0 << "-2.00";
    // The exponent form is chosen after rounding: 9999.996 becomes 10000.00 with two places and so
    // reaches the limit, while 9999.994 in the next row becomes 9999.99 and stays below it.
    QTest::newRow("rundet auf 10000") << 9999.996 << 2 << "1.0000E+04";
    QTest::newRow("knapp unter 10000") << 9999.994 << 2 << "9999.99";
    QTest::newRow("große negative Zahl in Exponentform") << -1234567.0 << 0 << "-1.2346E+06";
    QTest::newRow("negativ ab -10000 Exponentform, keine erfundene Ziffer") << -12345.678 << 2 << "-1.2346E+04";
    QTest::newRow("knapp über -10000") << -9999.994 << 2 << "-9999.99";
    // Rounding gives a zero that came from a negative number; the text must not show it as -0.00.
    QTest::newRow("kleine negative Zahl wird 0") << -0.001 << 2 << "0.00";
    // Scaling by 10^d leaves the 32-bit range: 5e9 × 100 = 5e11, and in the next rows 3e7 × 1000 =
    // 3e10, against a limit of about 2.1e9. An int as intermediate value would break these rows.
    QTest::newRow("jenseits 32 Bit: 5e9 mit 2 Stellen") << 5e9 << 2 << "5.0000E+09";
    QTest::newRow("jenseits 32 Bit: 3e7 mit 3 Stellen") << 30000000.123 << 3 << "3.0000E+07";
    QTest::newRow("jenseits 32 Bit: -3e7 mit 3 Stellen") << -30000000.0 << 3 << "-3.0000E+07";
    QTest::newRow("viele Stellen bei kleinem Wert") << 1e-5 << 6 << "1e-05";
    // Two limits apply in turn: three places give 1234.568, then six significant digits leave
    // 1234.57.
    QTest::newRow("sechs signifikante Stellen") << 1234.5678 << 3 << "1234.57";
    QTest::newRow("drei Nachkommastellen") << 0.0625 << 3 << "0.063";
    QTest::newRow("d = 0") << 2.4 << 0 << "2.00";
}

void TestZahltext::text()
{
    QFETCH(double, x);
    QFETCH(int, d);
    QFETCH(QString, soll);
    QCOMPARE(numbers::zahlText(x, d), soll);
}

void TestZahltext::komma_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("soll");
    // Unlike zahlText(), d is the exact number of decimals here, so 0.1 with d = 4 is filled up to
    // four places and d = 0 leaves no separator at all.
    QTest::newRow("Dezimalkomma, aufgefüllt") << 0.1 << 4 << "0,1000";
    QTest::newRow("gerundet") << 10.0364 << 3 << "10,036";
    QTest::newRow("negativ") << -1.5 << 1 << "-1,5";
    QTest::newRow("keine Nachkommastellen") << 12.7 << 0 << "13";
    // A negative d rounds to the left of the separator: -1 gives tens, so 123.4 becomes 120, and
    // -2 gives hundreds, so -1260 becomes -1300.
    QTest::newRow("auf Zehner") << 123.4 << -1 << "120";
    QTest::newRow("auf Hunderter, negativ") << -1260.0 << -2 << "-1300";
    QTest::newRow("negative Null wird 0") << -0.0004 << 3 << "0,000";
    QTest::newRow("kein Tausenderpunkt") << 12345.5 << 1 << "12345,5";
    QTest::newRow("nicht endlich") << qInf() << 2 << "–";
}

void TestZahltext::komma()
{
    QFETCH(double, x);
    QFETCH(int, d);
    QFETCH(QString, soll);
    QCOMPARE(numbers::kommaZahl(x, d), soll);
}

void TestZahltext::mitFehler_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<double>("fehler");
    // The sentinel cannot be -1, because that is a real result: an error of 31 is rounded to tens.
    QTest::addColumn<int>("dezimalen");     // numbers::fehlerDezimalen(); -99: none
    QTest::addColumn<QString>("soll");
    // The error is rounded up and the value to the nearest: at seven places 0.00000051 becomes
    // 0.0000006 and 0.09999946 becomes 0.0999995.
    QTest::newRow("c mit winzigem Fehler") << 0.09999946 << 0.00000051 << 7 << "0,0999995 ± 0,0000006";
    QTest::newRow("c auf den Fehler gerundet") << 0.10003 << 0.00046 << 4 << "0,1000 ± 0,0005";
    // An error that already fits its one digit must stay as it is; rounding up must not turn
    // 0.0005 into 0.0006 through a tiny floating-point excess.
    QTest::newRow("Fehler genau eine Ziffer") << 0.1 << 0.0005 << 4 << "0,1000 ± 0,0005";
    // A leading 1 or 2 keeps two digits, a leading 3 or higher keeps one. So 0.0123 needs three
    // decimals and becomes 0.013, while 0.031 needs two and becomes 0.04.
    QTest::newRow("führende 1: zwei Ziffern") << 4.7599 << 0.0123 << 3 << "4,760 ± 0,013";
    QTest::newRow("führende 2: zwei Ziffern") << 4.7599 << 0.21 << 2 << "4,76 ± 0,21";
    QTest::newRow("führende 3: eine Ziffer") << 4.7599 << 0.031 << 2 << "4,76 ± 0,04";
    // The number of decimals is fixed before rounding up: 0.0096 has one digit at the third place,
    // and 9.6 thousandths become 10, shown as 0.010 and not shortened to 0.01.
    QTest::newRow("aufgerundet in die nächste Stelle") << 2.345 << 0.0096 << 3 << "2,345 ± 0,010";
    QTest::newRow("Fehler eine Zehnerpotenz") << 5.0 << 0.001 << 4 << "5,0000 ± 0,0010";
    QTest::newRow("Fehler über 10") << 123.4 << 31.0 << -1 << "120 ± 40";
    QTest::newRow("negativer Wert") << -1.2345 << 0.05 << 2 << "-1,23 ± 0,05";
    // An error of zero has no leading digit to take the decimals from, so the last argument of
    // mitFehlerText(), 3 in this test, decides for both numbers.
    QTest::newRow("Fehler 0: Ersatzstellen") << 4.7599 << 0.0 << -99 << "4,760 ± 0,000";
    QTest::newRow("Fehler nicht endlich") << 4.7599 << qQNaN() << -99 << "4,760 ± –";
}

void TestZahltext::mitFehler()
{
    QFETCH(double, wert);
    QFETCH(double, fehler);
    QFETCH(int, dezimalen);
    QFETCH(QString, soll);
    QCOMPARE(numbers::fehlerDezimalen(fehler).value_or(-99), dezimalen);
    QCOMPARE(numbers::mitFehlerText(wert, fehler, 3), soll);
}

void TestZahltext::lesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("zahl");
    // Rows without a number hold 0.0 here because zahlOderNull() is compared with this column in
    // every row, also when zahlLesen() returns nothing.
    QTest::addColumn<double>("soll");
    QTest::newRow("ganze Zahl") << "42" << true << 42.0;
    QTest::newRow("Dezimalpunkt") << "7.25" << true << 7.25;
    QTest::newRow("Dezimalkomma") << "7,25" << true << 7.25;
    QTest::newRow("Komma mit Exponent") << "1,5e3" << true << 1500.0;
    QTest::newRow("Vorzeichen und Leerzeichen") << "  -0.5 " << true << -0.5;
    QTest::newRow("Plus und großes E") << "+2E-3" << true << 0.002;
    QTest::newRow("Punkt ohne Vorkomma") << ".5" << true << 0.5;
    QTest::newRow("Punkt ohne Nachkomma") << "5." << true << 5.0;
    QTest::newRow("größte endliche Zahl") << "1.7976931348623157e308" << true << 1.7976931348623157e308;
    QTest::newRow("leer") << "" << false << 0.0;
    QTest::newRow("nur Vorzeichen") << "-" << false << 0.0;
    QTest::newRow("Buchstaben") << "abc" << false << 0.0;
    QTest::newRow("Zahl mit Einheit") << "7.25 V" << false << 0.0;
    QTest::newRow("zwei Zahlen") << "1 2" << false << 0.0;
    QTest::newRow("zwei Dezimaltrenner") << "1.2.3" << false << 0.0;
    // A comma is accepted as decimal separator only when there is no second separator; with both
    // present the text is rejected, not guessed at.
    QTest::newRow("Tausenderpunkt und Komma") << "1.000,5" << false << 0.0;
    QTest::newRow("Exponent ohne Ziffern") << "1e" << false << 0.0;
    // The largest double is about 1.8e308. A value beyond it counts as no number, so callers do
    // not receive an infinity.
    QTest::newRow("Überlauf") << "1e309" << false << 0.0;
    QTest::newRow("negativer Überlauf") << "-1e309" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("eine Million Ziffern") << QString(1000000, QLatin1Char('1')) << false << 0.0;
}

void TestZahltext::lesen()
{
    QFETCH(QString, text);
    QFETCH(bool, zahl);
    QFETCH(double, soll);
    const std::optional<double> wert = numbers::zahlLesen(text);
    QCOMPARE(wert.has_value(), zahl);
    QCOMPARE(numbers::zahlOderNull(text), soll);
    if (zahl)
        QCOMPARE(*wert, soll);
}

void TestZahltext::bytesWieText_data()
{
    // The cells are written as QByteArray(...) because a bare literal would be stored as a QString
    // and not fit this column. There is no column for the value, since zahlLesen() supplies it.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("zahl");
    // 2^53 + 1 lies halfway between two doubles: the digits after it decide.
    const QByteArray halbweg = "9007199254740993";
    QTest::newRow("Dezimalkomma") << QByteArray("7,25") << true;
    QTest::newRow("Komma mit Exponent") << QByteArray("1,5e3") << true;
    QTest::newRow("Plus, Komma und großes E") << QByteArray("+2,5E-3") << true;
    QTest::newRow("Plus ohne Komma") << QByteArray("+17") << true;
    QTest::newRow("negative Null bleibt negativ") << QByteArray("-0") << true;
    QTest::newRow("Blanks, TAB und Zeilenende am Rand") << QByteArray(" \t-0.5\r\n\v\f") << true;
    QTest::newRow("Punkt ohne Vorkomma") << QByteArray("-.5") << true;
    QTest::newRow("Punkt ohne Nachkomma, mit Exponent") << QByteArray("5.e2") << true;
    QTest::newRow("Exponent mit Plus und Nullen") << QByteArray("1e+005") << true;
    QTest::newRow("größte endliche Zahl") << QByteArray("1.7976931348623157e308") << true;
    // Half a step above the largest double lies at about 1.79769313486231581e308; this number is
    // beyond that and would round to infinity, so it is rejected.
    QTest::newRow("knapp über der größten Zahl") << QByteArray("1.7976931348623159e308") << false;
    QTest::newRow("308 Neunen") << QByteArray(308, '9') << true;
    QTest::newRow("309 Neunen: Überlauf") << QByteArray(309, '9') << false;
    QTest::newRow("kleinste Subnormale") << QByteArray("4.9406564584124654e-324") << true;
    QTest::newRow("Subnormale 1e-320") << QByteArray("1e-320") << true;
    // Half of the smallest subnormal is about 2.47032822920623272e-324. This text is just above it
    // and rounds up to a number, while 2.4e-324 in the next row rounds to zero and is rejected as
    // underflow.
    QTest::newRow("knapp über halber kleinster Subnormale") << QByteArray("2.4703282292062328e-324") << true;
    QTest::newRow("Unterlauf auf null") << QByteArray("2.4e-324") << false;
    QTest::newRow("Unterlauf 1e-400, negativ") << QByteArray("-1e-400") << false;
    QTest::newRow("Unterlauf in langer Nachkommafolge") << "0." + QByteArray(400, '0') + "1" << false;
    // A zero mantissa stays zero whatever the exponent, so this is a number although the exponent
    // does not fit into 64 bits; with the mantissa 1 in the next row the same size is an overflow.
    QTest::newRow("Null mit riesigem Exponenten") << QByteArray("0e99999999999999999999") << true;
    QTest::newRow("Exponent mit 20 Stellen") << QByteArray("1e99999999999999999999") << false;
    QTest::newRow("halbweg: gerade Ziffer gewinnt") << halbweg << true;
    // The tie alone rounds to the even neighbour 9007199254740992. The final 1 lifts the value
    // above the tie to 9007199254740994, so a reader that drops late digits gets this row wrong.
    QTest::newRow("halbweg mit 900 Nullen und einer 1") << halbweg + "." + QByteArray(900, '0') + "1" << true;
    QTest::newRow("halbweg mit Komma und 900 Nullen") << halbweg + "," + QByteArray(900, '0') << true;
    QTest::newRow("800 Nachkommastellen") << "0." + QByteArray(800, '3') << true;
    QTest::newRow("leer") << QByteArray() << false;
    QTest::newRow("nur Blanks") << QByteArray(" \t ") << false;
    QTest::newRow("nur Vorzeichen") << QByteArray("-") << false;
    QTest::newRow("nur Punkt") << QByteArray(".") << false;
    QTest::newRow("zwei Vorzeichen") << QByteArray("+-1") << false;
    QTest::newRow("Exponent ohne Ziffern") << QByteArray("1e+") << false;
    QTest::newRow("Exponent ohne Mantisse") << QByteArray("e5") << false;
    QTest::newRow("Tausenderpunkt und Komma") << QByteArray("1.000,5") << false;
    QTest::newRow("zwei Kommas") << QByteArray("1,2,3") << false;
    QTest::newRow("zwei Zahlen") << QByteArray("1 2") << false;
    QTest::newRow("inf") << QByteArray("inf") << false;
    QTest::newRow("-infinity") << QByteArray("-infinity") << false;
    QTest::newRow("nan") << QByteArray("nan") << false;
    QTest::newRow("NaN mit Vorzeichen") << QByteArray("+NaN") << false;
    QTest::newRow("hex") << QByteArray("0x10") << false;
    QTest::newRow("hex mit Binärexponent") << QByteArray("0x1p3") << false;
    // The length 3 is given because the constructor would otherwise stop at the NUL and test a
    // plain "1". The escape \000 ends after three octal digits, so the 2 is a character of its
    // own.
    QTest::newRow("NUL in der Zahl") << QByteArray("1\0002", 3) << false;
    // Bytes above 127 are no number for the byte form (zahlLesen() would strip
    // a U+00A0 at the edge; such text is read with zahlLesen()).
    QTest::newRow("Byte über 127 am Rand") << QByteArray("\xa0" "1") << false;
    QTest::newRow("Mikro-Zeichen nach der Zahl") << QByteArray("1\xb5") << false;
}

void TestZahltext::bytesWieText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, zahl);
    // The length is passed along with the pointer, so a NUL inside the bytes reaches the reader
    // instead of ending the text.
    const std::optional<double> bytes = numbers::zahlAusBytes({text.constData(), size_t(text.size())});
    QCOMPARE(bytes.has_value(), zahl);
    bool ascii = true;
    // Plain char may be signed; without the cast a byte such as 0xa0 would be negative and pass as
    // ASCII.
    for (const char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 128;
    if (!ascii)
        return;
    // Bit for bit the value of zahlLesen(), also the sign of a zero.
    const std::optional<double> text16 = numbers::zahlLesen(QString::fromLatin1(text.constData(), text.size()));
    QCOMPARE(bytes.has_value(), text16.has_value());
    // QCOMPARE on two doubles is fuzzy, but 17 significant digits identify a double exactly. The
    // sign is appended from signbit() so that -0 and 0 differ however the digits are printed.
    if (bytes)
        QCOMPARE(QByteArray::number(*bytes, 'g', 17) + (std::signbit(*bytes) ? "-" : "+"),
                 QByteArray::number(*text16, 'g', 17) + (std::signbit(*text16) ? "-" : "+"));
}

// Runs without a GUI application, so no display is needed. The .moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestZahltext)
#include "tst_zahltext.moc"
