// The transformation formula: the automaton, cutting out a, b and c, the
// display text, the evaluation and the values it refuses.
#include "editing/formel.h"

#include <QTest>

#include <cmath>

using editing::Achse;
using editing::Umrechnung;

// Lets Achse be used as a data column and fetched with QFETCH; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(editing::Achse)

class TestFormel : public QObject
{
    Q_OBJECT
private slots:
    void pruefen_data();
    void pruefen();
    void ablehnungNenntZeichen_data();
    void ablehnungNenntZeichen();
    void zerlegen_data();
    void zerlegen();
    void auswerten_data();
    void auswerten();
    void undefinierteWerte_data();
    void undefinierteWerte();
};

// The state column tells two kinds of failure apart: a wrong character leads to zf, while an entry
// that merely stops too early keeps the state it had reached.
void TestFormel::pruefen_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<QString>("zustand");
    QTest::addColumn<QString>("zeichen");   // character the rejection names
    // The entries are written with blanks between their parts; the blanks
    // are removed before checking.
    QTest::newRow("^ 2") << "^ 2" << true << "z3" << "";
    // Each part may stand alone. The closing parenthesis of a factor ends in z10, that of a
    // constant in z15, and both states accept.
    QTest::newRow("* ( 2 )") << "* ( 2 )" << true << "z10" << "";
    QTest::newRow("+ ( 5 )") << "+ ( 5 )" << true << "z15" << "";
    QTest::newRow("^ 2 * ( -3 ) + ( 4 )") << "^ 2 * ( -3 ) + ( 4 )" << true << "z15" << "";
    // A slash and a colon both divide and lead to the same state.
    QTest::newRow("^ 1 / 2") << "^ 1 / 2" << true << "z3b" << "";
    QTest::newRow("^ 1 : 2") << "^ 1 : 2" << true << "z3b" << "";
    QTest::newRow("^ 0,5") << "^ 0,5" << true << "z5" << "";
    // After an exponent with a divisor only a factor may follow, so the plus is already wrong
    // here; the next row reaches its constant by way of a factor.
    QTest::newRow("^ 1 / 2 + ( 3 ): rejected at +") << "^ 1 / 2 + ( 3 )" << false << "zf" << "+";
    QTest::newRow("^ 1 / 2 * ( 1 ) + ( 3 )") << "^ 1 / 2 * ( 1 ) + ( 3 )" << true << "z15" << "";
    // The plus is still valid after a plain exponent. The error falls on the 3, because an opening
    // parenthesis has to come next.
    QTest::newRow("^ 2 + 3: rejected at 3") << "^ 2 + 3" << false << "zf" << "3";
    // A plus directly after ^ is the sign of the exponent, the second one starts the constant.
    QTest::newRow("^ + 2 + ( 1 )") << "^ + 2 + ( 1 )" << true << "z15" << "";
    // Nothing was read, so there is no character to name and the error position is negative.
    QTest::newRow("empty entry") << "" << false << "z0" << "";
    QTest::newRow("only blanks") << "   " << false << "z0" << "";
    QTest::newRow("letter first") << "x^2" << false << "zf" << "x";
    // endings in states that do not accept name the last character
    QTest::newRow("^ alone") << "^" << false << "z1" << "^";
    // A decimal separator needs at least one digit behind it, though none in front of it, as the
    // rows with ^.5 and ^-,5 show.
    QTest::newRow("point without fraction") << "^2," << false << "z4" << ",";
    QTest::newRow("divisor missing") << "^1/" << false << "z3a" << "/";
    QTest::newRow("factor not closed") << "^2*(3" << false << "z8" << "3";
    QTest::newRow("constant not closed") << "+(1,5" << false << "z14" << "5";
    // exponent: sign, point first, fraction, divisor forms
    QTest::newRow("^.5") << "^.5" << true << "z5" << "";
    QTest::newRow("^-,5") << "^-,5" << true << "z5" << "";
    // A divisor that starts with its separator ends in a state of its own, z3d, which accepts just
    // like z3b.
    QTest::newRow("^1/,5") << "^1/,5" << true << "z3d" << "";
    QTest::newRow("^1/-2") << "^1/-2" << true << "z3b" << "";
    QTest::newRow("^1,5/2,5*(2)") << "^1,5/2,5*(2)" << true << "z10" << "";
    // Parts are joined by * or + only; a negative constant has to be written as +(-3).
    QTest::newRow("minus after exponent") << "^2-(3)" << false << "zf" << "-";
    QTest::newRow("second division") << "^1/2/3" << false << "zf" << "/";
    // factor and constant with every divisor form
    QTest::newRow("*(,5)") << "*(,5)" << true << "z10" << "";
    // Signs are allowed inside the parentheses, before the dividend as well as before the divisor.
    QTest::newRow("*(-2/3)") << "*(-2/3)" << true << "z10" << "";
    QTest::newRow("*(2/,5)") << "*(2/,5)" << true << "z10" << "";
    QTest::newRow("*(2,5:+1,5)") << "*(2,5:+1,5)" << true << "z10" << "";
    QTest::newRow("+(1:-4)") << "+(1:-4)" << true << "z15" << "";
    QTest::newRow("+(1,5/2,5)") << "+(1,5/2,5)" << true << "z15" << "";
    QTest::newRow("+(-,5)") << "+(-,5)" << true << "z15" << "";
    QTest::newRow("constant without parentheses") << "^2*(3)+4" << false << "zf" << "4";
    QTest::newRow("factor without parentheses") << "^2*3" << false << "zf" << "3";
    QTest::newRow("sign before parenthesis") << "^2*-(3)" << false << "zf" << "-";
    // The order exponent, factor, constant is fixed, so nothing can follow the constant.
    QTest::newRow("nothing after the constant") << "+(5)*(2)" << false << "zf" << "*";
    QTest::newRow("factor after constant") << "^2+(3)*(4)" << false << "zf" << "*";
    QTest::newRow("closing parenthesis first") << "^2)" << false << "zf" << ")";
    QTest::newRow("opening parenthesis first") << "(2)" << false << "zf" << "(";
    QTest::newRow("double point") << "^1,,5" << false << "zf" << ",";
    // Any Unicode decimal digit counts, here the Arabic-Indic two. The superscript two of the next
    // row is a number character but not a decimal digit.
    QTest::newRow("digits of another script") << QString::fromUtf8("^\u0662") << true << "z3" << "";
    QTest::newRow("superscript two is no digit") << QString::fromUtf8("^\u00b2") << false << "zf"
                                                 << QString::fromUtf8("\u00b2");
}

void TestFormel::pruefen()
{
    QFETCH(QString, eingabe);
    QFETCH(bool, angenommen);
    QFETCH(QString, zustand);
    QFETCH(QString, zeichen);
    // The error position counts in the text without blanks, so the character has to be looked up
    // in formel, not in eingabe.
    const QString formel = editing::formelOhneLeerzeichen(eingabe);
    QVERIFY(!formel.contains(' '));
    const editing::FormelPruefung p = editing::formelPruefen(formel);
    QCOMPARE(p.angenommen, angenommen);
    QCOMPARE(p.zustand, zustand);
    // A negative position stands for no error character and becomes an empty string, since at()
    // must not be called with it.
    QCOMPARE(p.fehlerStelle >= 0 ? QString(formel.at(p.fehlerStelle)) : QString(), zeichen);
}

// The message quotes the entry after its blanks are gone and names the single character at the
// error position.
void TestFormel::ablehnungNenntZeichen_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("text");
    QTest::newRow("^ 2 + 3") << "^ 2 + 3"
                             << "Eingabefehler in  ^2+3\n\nFehler:  3  (bzw. ein Zeichen weiter/vorher)\n\n"
                                "Formel neu eingeben!";
    QTest::newRow("^ 1 / 2 + ( 3 )") << "^ 1 / 2 + ( 3 )"
                                     << "Eingabefehler in  ^1/2+(3)\n\nFehler:  +  (bzw. ein Zeichen "
                                        "weiter/vorher)\n\nFormel neu eingeben!";
    // A blank entry leaves both quoted places empty, so the spaces around them run together: four
    // stand behind the second colon.
    QTest::newRow("empty") << " " << "Eingabefehler in  \n\nFehler:    (bzw. ein Zeichen weiter/vorher)\n\n"
                                     "Formel neu eingeben!";
    QTest::newRow("letter") << "a" << "Eingabefehler in  a\n\nFehler:  a  (bzw. ein Zeichen weiter/vorher)\n\n"
                                      "Formel neu eingeben!";
}

void TestFormel::ablehnungNenntZeichen()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, text);
    // Three usable values are passed in, so the empty result below comes from the rejection and
    // not from missing input.
    const Umrechnung u = editing::formelUmrechnen(eingabe, Achse::X, {1, 2, 3});
    QCOMPARE(u.status, Umrechnung::Status::Abgelehnt);
    QCOMPARE(u.meldung.titel, QString("Fehler in Umrechnungsformel"));
    QCOMPARE(u.meldung.text, text);
    QVERIFY(u.werte.isEmpty());
}

// Columns a, b and c hold the parts as text. A plain number stays as typed, with its sign and
// comma; a quotient is replaced by its computed value. The display text keeps the quotient as
// typed.
void TestFormel::zerlegen_data()
{
    QTest::addColumn<QString>("formel");
    QTest::addColumn<Achse>("achse");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("anzeige");
    // The display pulls the sign out of the parenthesis: *(-3) becomes -(3)*X, while b keeps the
    // -3 needed for calculating.
    QTest::newRow("full form, minus in b") << "^2*(-3)+(4)" << Achse::X << "2" << "-3" << "4"
                                           << "Umrechnungsformel: X = X^2-(3)*X+(4)";
    QTest::newRow("plus in b, minus in c, Y") << "^2*(+3)+(-4)" << Achse::Y << "2" << "+3" << "-4"
                                              << "Umrechnungsformel: Y = Y^2+(3)*Y-(4)";
    QTest::newRow("digit after *( becomes +(") << "^2*(3)+(+4)" << Achse::X << "2" << "3" << "+4"
                                               << "Umrechnungsformel: X = X^2+(3)*X+(4)";
    QTest::newRow("exponent as quotient") << "^1/2" << Achse::X << "0.5" << "" << ""
                                          << "Umrechnungsformel: X = X^1/2";
    // 1/3 is cut to six significant digits, and it is this text that the evaluation goes on with.
    QTest::newRow("quotient with colon, 6 digits") << "^1:3" << Achse::Y << "0.333333" << "" << ""
                                                   << "Umrechnungsformel: Y = Y^1:3";
    // The sign of an exponent is not moved, unlike the signs of factor and constant.
    QTest::newRow("exponent before constant") << "^+2+(1)" << Achse::X << "+2" << "" << "1"
                                              << "Umrechnungsformel: X = X^+2+(1)";
    QTest::newRow("exponent with divisor, then factor") << "^1/2*(1)+(3)" << Achse::X << "0.5" << "1" << "3"
                                                        << "Umrechnungsformel: X = X^1/2+(1)*X+(3)";
    // Without an exponent the power term disappears from the display altogether, and a stays empty
    // rather than becoming 1.
    QTest::newRow("factor only") << "*(2)" << Achse::X << "" << "2" << ""
                                 << "Umrechnungsformel: X = +(2)*X";
    // Only a digit or a sign after *( triggers the rewriting to +( or -(, so a leading comma
    // leaves the asterisk in place.
    QTest::newRow("factor with point first stays *(") << "*(,5)" << Achse::X << "" << ",5" << ""
                                                      << "Umrechnungsformel: X = *(,5)*X";
    // The minus belongs to the divisor and stays inside the parentheses, although the value of b
    // is negative.
    QTest::newRow("factor as quotient") << "*(6/-3)" << Achse::Y << "" << "-2" << ""
                                        << "Umrechnungsformel: Y = +(6/-3)*Y";
    QTest::newRow("constant only") << "+(5)" << Achse::X << "" << "" << "5" << "Umrechnungsformel: X = +(5)";
    QTest::newRow("negative constant only") << "+(-5)" << Achse::Y << "" << "" << "-5"
                                            << "Umrechnungsformel: Y = -(5)";
    // 1,5 / 2,5 = 0.6: commas are read as decimal separators, and the computed value is written
    // with a point.
    QTest::newRow("constant as quotient") << "+(1,5/2,5)" << Achse::X << "" << "" << "0.6"
                                          << "Umrechnungsformel: X = +(1,5/2,5)";
}

void TestFormel::zerlegen()
{
    QFETCH(QString, formel);
    QFETCH(Achse, achse);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, anzeige);
    // Cutting up is tested on accepted formulas only. The rows contain no blanks because this path
    // does not go through the step that removes them.
    QVERIFY(editing::formelPruefen(formel).angenommen);
    const editing::FormelTeile t = editing::formelZerlegen(formel, achse);
    QCOMPARE(t.a, a);
    QCOMPARE(t.b, b);
    QCOMPARE(t.c, c);
    QCOMPARE(t.anzeige, anzeige);
    QVERIFY(!t.divisionDurchNull);
}

// The result is w^a + b*w + c for each value w, where a missing part adds nothing.
void TestFormel::auswerten_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QVector<double>>("werte");
    QTest::addColumn<QVector<double>>("soll");
    QTest::addColumn<double>("tol");
    const QVector<double> w{-2, 0, 3};
    QTest::newRow("^ 2: squared") << "^ 2" << w << QVector<double>{4, 0, 9} << 1e-12;
    // Shows that a missing exponent is not taken as 1 or 0: -2 would then give -6 or -3 instead of
    // -4.
    QTest::newRow("* ( 2 ): doubled, no power part") << "* ( 2 )" << w << QVector<double>{-4, 0, 6} << 1e-12;
    // With the constant alone the measured value drops out, so each result is 5 whatever went in.
    QTest::newRow("+ ( 5 ): all 5") << "+ ( 5 )" << w << QVector<double>{5, 5, 5} << 1e-12;
    // For 5 the sum is 25 - 15 + 4 = 14, for 2 it is 4 - 6 + 4 = 2.
    QTest::newRow("^ 2 * ( -3 ) + ( 4 )") << "^ 2 * ( -3 ) + ( 4 )" << QVector<double>{0, 1, 2, 5}
                                          << QVector<double>{4, 2, 2, 14} << 1e-12;
    const QVector<double> q{0, 4, 9, 2.25};
    const QVector<double> wurzel{0, 2, 3, 1.5};
    QTest::newRow("^ 1 / 2: roots") << "^ 1 / 2" << q << wurzel << 1e-12;
    QTest::newRow("^ 1 : 2: roots") << "^ 1 : 2" << q << wurzel << 1e-12;
    QTest::newRow("^ 0,5: roots") << "^ 0,5" << q << wurzel << 1e-12;
    QTest::newRow("^ 0.5: roots") << "^ 0.5" << q << wurzel << 1e-12;
    // For 9 the sum is 3 + 9 + 3 = 15: the factor applies to the original value, not to its root.
    QTest::newRow("^ 1 / 2 * ( 1 ) + ( 3 )") << "^ 1 / 2 * ( 1 ) + ( 3 )" << QVector<double>{4, 9}
                                             << QVector<double>{9, 15} << 1e-12;
    QTest::newRow("^ + 2 + ( 1 ): exponent +2") << "^ + 2 + ( 1 )" << QVector<double>{2, -3}
                                                << QVector<double>{5, 10} << 1e-12;
    // A negative base is defined as long as the exponent is a whole number: (-0.5)^-1 = -2.
    QTest::newRow("^ - 1: reciprocal") << "^ - 1" << QVector<double>{4, -0.5} << QVector<double>{0.25, -2}
                                       << 1e-12;
    // the quotient is rounded to 6 significant digits before it is used
    QTest::newRow("^ 1 : 3 of 8") << "^ 1 : 3" << QVector<double>{8} << QVector<double>{std::pow(8.0, 0.333333)}
                                  << 1e-12;
    // 8 / 4 - 1 = 1 and -4 / 4 - 1 = -2.
    QTest::newRow("* ( 1 / 4 ) + ( -1 )") << "* ( 1 / 4 ) + ( -1 )" << QVector<double>{8, -4}
                                          << QVector<double>{1, -2} << 1e-12;
    // Accepting foreign digits is not enough, they have to be converted as well: 2^2 + 3 * 2 = 10.
    QTest::newRow("digits of another script") << QString::fromUtf8("^ \u0662 * ( \u0663 )") << QVector<double>{2}
                                              << QVector<double>{10} << 1e-12;
}

void TestFormel::auswerten()
{
    QFETCH(QString, eingabe);
    QFETCH(QVector<double>, werte);
    QFETCH(QVector<double>, soll);
    // The tolerance is absolute and tight enough to show the rounded exponent: 8^0.333333 misses 2
    // by about 1.4e-6.
    QFETCH(double, tol);
    const Umrechnung u = editing::formelUmrechnen(eingabe, Achse::X, werte);
    QCOMPARE(u.status, Umrechnung::Status::Ok);
    // Compared before the loop, which indexes both lists with the same i.
    QCOMPARE(u.werte.size(), soll.size());
    for (int i = 0; i < soll.size(); ++i)
        QVERIFY2(qAbs(u.werte[i] - soll[i]) <= tol,
                 qPrintable(QString("Wert %1: %2 statt %3").arg(i).arg(u.werte[i], 0, 'g', 17).arg(soll[i])));
    // the label shows the display text without its prefix, in red
    QVERIFY(u.statusText.startsWith("Umrechnungsformel: X = "));
    // The prefix with its colon and blank is 19 characters long, so the label starts at the axis
    // letter.
    QCOMPARE(u.label, "<font color=red>" + u.statusText.mid(19) + "</font>");
}

// These formulas pass the grammar check and fail only when applied. One bad value is enough to
// give up the whole conversion.
void TestFormel::undefinierteWerte_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<Achse>("achse");
    QTest::addColumn<QVector<double>>("werte");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    const QString hinweis = "Es werden die ursprünglichen Messwerte geladen!";
    // Two values have no real root; the message names the first of them, -4, and not -9.
    QTest::newRow("root of a negative value") << "^0,5" << Achse::Y << QVector<double>{4, -4, -9}
                                              << "Wert nicht definiert"
                                              << "Abbruch, da die Umrechnung für den Y-Wert -4 nicht definiert ist!\n"
                                                     + hinweis;
    // 0^-1 is infinite and therefore reported as too large, not as undefined. The valid 1 before
    // it does not save the conversion.
    QTest::newRow("negative power of 0") << "^-1*(2)" << Achse::X << QVector<double>{1, 0}
                                         << "Wert zu groß"
                                         << "Abbruch, da die Umrechnung für den X-Wert 0 einen zu großen Wert ergibt!\n"
                                                + hinweis;
    // 1e200 squared is 1e400, beyond the largest double of about 1.8e308.
    QTest::newRow("overflow") << "^2" << Achse::X << QVector<double>{1e200}
                              << "Wert zu groß"
                              << "Abbruch, da die Umrechnung für den X-Wert 1e+200 einen zu großen Wert ergibt!\n"
                                     + hinweis;
    // The fault lies in the formula itself, so the message names neither an axis nor a value.
    QTest::newRow("divisor 0 in the constant") << "+(1/0)" << Achse::X << QVector<double>{1, 2}
                                               << "Division durch 0"
                                               << "Abbruch, da in der Formel durch 0 geteilt wird!\n" + hinweis;
    QTest::newRow("divisor 0 in the exponent") << "^2:0" << Achse::Y << QVector<double>{1}
                                               << "Division durch 0"
                                               << "Abbruch, da in der Formel durch 0 geteilt wird!\n" + hinweis;
}

void TestFormel::undefinierteWerte()
{
    QFETCH(QString, eingabe);
    QFETCH(Achse, achse);
    QFETCH(QVector<double>, werte);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    const Umrechnung u = editing::formelUmrechnen(eingabe, achse, werte);
    // Undefiniert is kept apart from Abgelehnt, the status of formulas that fail the grammar
    // check.
    QCOMPARE(u.status, Umrechnung::Status::Undefiniert);
    QCOMPARE(u.meldung.titel, titel);
    QCOMPARE(u.meldung.text, text);
    // Values converted before the failing one are not handed out either.
    QVERIFY(u.werte.isEmpty());
}

QTEST_GUILESS_MAIN(TestFormel)
#include "tst_formel.moc"
