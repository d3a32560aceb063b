// Savitzky-Golay smoothing and derivatives: polynomials come back exactly
// on even and uneven X, the textbook weights of the even case, equal X in a
// row, the refused inputs, and the equivalence point of a noisy titration
// as the peak of the smoothed first derivative.
#include "evaluation/glaettung.h"

#include "data/nativdatei.h"
#include "titration.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using evaluation::Glaettung;

// Compares savitzkyGolay() with results known by other means: polynomials that a least-squares fit
// must return unchanged, tabulated weights, averaged readings, and titration curves with their
// jump at 10 ml. The helpers in the unnamed namespace supply the X grids and the exact values.
// Tests check ok() before they index the results, because a refused input leaves the three result
// lists empty. The unit text of a derivative is a separate function with its own table.
class TestGlaettung : public QObject
{
    Q_OBJECT
private slots:
    void polynomExakt_data();
    void polynomExakt();
    void bekannteGewichte_data();
    void bekannteGewichte();
    void gleicheXWieMittelwert();
    void fehler_data();
    void fehler();
    void titrationsMaximum_data();
    void titrationsMaximum();
    void rauschenGedaempft();
    void einheit_data();
    void einheit();
};

namespace {

using Polynom = QVector<double>;    // a0, a1, a2, a3 about x0

// Exact value, first and second derivative of a polynomial at one X.
struct Soll
{
    double wert, erste, zweite;
};

// Needs all four coefficients, so a parabola carries a 0 for a3. Example with 3, 2, −0.6, 0.05 at
// t = 2: the value is 3 + 4 − 2.4 + 0.4 = 5, the first derivative 2 − 2.4 + 0.6 = 0.2, the second
// −1.2 + 0.6 = −0.6.
Soll auswerten(const Polynom &a, double x0, double x)
{
    const double t = x - x0;
    return {a[0] + t * (a[1] + t * (a[2] + t * a[3])), a[1] + t * (2 * a[2] + t * 3 * a[3]), 2 * a[2] + 6 * a[3] * t};
}

// Each X is computed from its index instead of being summed up, so rounding errors do not grow
// along the curve.
QVector<double> gleichmaessig(int n, double start, double schritt)
{
    QVector<double> x;
    for (int i = 0; i < n; ++i)
        x << start + i * schritt;
    return x;
}

// Steps of 0.5 ± 0.2, in no pattern the window could align with.
QVector<double> ungleichmaessig(int n)
{
    QVector<double> x;
    double v = 0;
    // ++i comes before the sine, so the first step already uses i = 1: 0.5 + 0.2 · sin(2.3) ≈
    // 0.649. Steps stay between 0.3 and 0.7, so X always rises, as the filter demands.
    for (int i = 0; i < n; ++i, v += 0.5 + 0.2 * std::sin(i * 2.3))
        x << v;
    return x;
}

QString beispiel(const QString &name)
{
    // The macro must be a string literal set by the build, since it is joined to the path at
    // compile time. It makes the test independent of the directory it is started from.
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/beispiele/") + name;
}

} // namespace

// A polynomial whose degree does not exceed the order is its own best fit, whatever the spacing
// and the window. That is why the cubic appears with order 3 alone, while the parabola may have 2
// or 3.
void TestGlaettung::polynomExakt_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<Polynom>("a");
    QTest::addColumn<double>("x0");
    QTest::addColumn<int>("fenster");
    QTest::addColumn<int>("ordnung");
    QTest::addColumn<bool>("geglaettet");
    const Polynom parabel{7.0, -1.5, 0.25, 0}, kubisch{3.0, 2.0, -0.6, 0.05};
    QTest::newRow("Parabel, gleichmäßig, Fenster 5, Ordnung 2")
        << gleichmaessig(20, 0, 1) << parabel << 0.0 << 5 << 2 << false;
    QTest::newRow("Parabel, gleichmäßig, Fenster 11, Ordnung 3")
        << gleichmaessig(30, -3, 0.2) << parabel << 0.0 << 11 << 3 << false;
    QTest::newRow("Parabel, ungleichmäßig, Fenster 11, Ordnung 2")
        << ungleichmaessig(40) << parabel << 0.0 << 11 << 2 << false;
    QTest::newRow("kubisch, gleichmäßig, Fenster 7, Ordnung 3")
        << gleichmaessig(25, 0, 0.5) << kubisch << 0.0 << 7 << 3 << false;
    QTest::newRow("kubisch, ungleichmäßig, Fenster 11, Ordnung 3")
        << ungleichmaessig(40) << kubisch << 0.0 << 11 << 3 << false;
    // Here the derivatives are taken from the smoothed curve. Smoothing leaves the cubic as it is,
    // so the same exact values apply.
    QTest::newRow("kubisch, ungleichmäßig, geglättet abgeleitet")
        << ungleichmaessig(40) << kubisch << 0.0 << 9 << 3 << true;
    // 51 is the widest window allowed, and with 51 values just one full window fits on the curve.
    QTest::newRow("Gerade, Fenster 51 = ganze Kurve")
        << ungleichmaessig(51) << Polynom{1, 0.3, 0, 0} << 0.0 << 51 << 2 << false;
    // a day in seconds: without centring the powers of X lose every digit
    QTest::newRow("kubisch, X um 86400 s")
        << gleichmaessig(60, 86400, 1) << Polynom{20, 0.1, -0.004, 0.0001} << 86400.0 << 15 << 3 << false;
    // 13 readings, but 11 different X: 1 and 3.5 occur twice. Both readings of a pair get the same
    // Y from the polynomial, so averaging them changes nothing.
    QTest::newRow("Parabel mit zweimal gleichem X")
        << QVector<double>{0, 0.5, 1, 1, 1.5, 2, 2.5, 3, 3.5, 3.5, 4, 4.5, 5} << parabel << 0.0 << 5 << 2 << false;
}

void TestGlaettung::polynomExakt()
{
    QFETCH(QVector<double>, x);
    QFETCH(Polynom, a);
    QFETCH(double, x0);
    QFETCH(int, fenster);
    QFETCH(int, ordnung);
    QFETCH(bool, geglaettet);
    QVector<double> y;
    for (double v : x)
        y << auswerten(a, x0, v).wert;
    const Glaettung g = evaluation::savitzkyGolay(x, y, fenster, ordnung, geglaettet);
    // Prints the message of the filter on failure and leaves the test before the empty lists are
    // indexed.
    QVERIFY2(g.ok(), qPrintable(g.fehler));
    QCOMPARE(g.werte.size(), x.size());
    QCOMPARE(g.ersteAbleitung.size(), x.size());
    QCOMPARE(g.zweiteAbleitung.size(), x.size());
    // Runs over all values, including those at both ends, where no window can be centred on the
    // value.
    for (int i = 0; i < x.size(); ++i) {
        const Soll s = auswerten(a, x0, x[i]);
        const QString wo = QStringLiteral("Wert %1 bei X = %2").arg(i + 1).arg(x[i]);
        // The limit is absolute up to 1 and relative above it. The last value of the curve around
        // 86400 s is about 32.5, so it may be off by about 3.3e-8.
        QVERIFY2(std::abs(g.werte[i] - s.wert) <= 1e-9 * std::max(1.0, std::abs(s.wert)),
                 qPrintable(wo + QStringLiteral(": ") + QString::number(g.werte[i], 'g', 17)));
        QVERIFY2(std::abs(g.ersteAbleitung[i] - s.erste) <= 1e-9 * std::max(1.0, std::abs(s.erste)),
                 qPrintable(wo + QStringLiteral(": y' = ") + QString::number(g.ersteAbleitung[i], 'g', 17)));
        QVERIFY2(std::abs(g.zweiteAbleitung[i] - s.zweite) <= 1e-9 * std::max(1.0, std::abs(s.zweite)),
                 qPrintable(wo + QStringLiteral(": y'' = ") + QString::number(g.zweiteAbleitung[i], 'g', 17)));
    }
}

// A single 1 among zeros (even X, step h) gives back, around it, the
// weights of the textbook tables (Savitzky & Golay 1964), mirrored.
void TestGlaettung::bekannteGewichte_data()
{
    QTest::addColumn<int>("fenster");
    QTest::addColumn<int>("ordnung");
    QTest::addColumn<int>("ableitung");
    QTest::addColumn<double>("h");
    QTest::addColumn<QVector<double>>("gewichte");    // from offset −halb to +halb
    // The dot in 35. is needed: 3 / 35 in integers would be 0.
    QTest::newRow("Glättung, 5 Werte, Ordnung 2") << 5 << 2 << 0 << 1.0
                                                  << QVector<double>{-3 / 35., 12 / 35., 17 / 35., 12 / 35., -3 / 35.};
    // In a symmetric window the cubic term adds nothing at the middle, so orders 2 and 3 smooth
    // with the same weights.
    QTest::newRow("Glättung, 5 Werte, Ordnung 3 wie Ordnung 2") << 5 << 3 << 0 << 1.0
                                                                << QVector<double>{-3 / 35., 12 / 35., 17 / 35., 12 / 35., -3 / 35.};
    QTest::newRow("Glättung, 7 Werte, Ordnung 2")
        << 7 << 2 << 0 << 1.0 << QVector<double>{-2 / 21., 3 / 21., 6 / 21., 7 / 21., 6 / 21., 3 / 21., -2 / 21.};
    // the filter reads y[j + k]; an impulse at j + k = mitte lands at j = mitte − k
    QTest::newRow("1. Ableitung, 5 Werte, Schritt 0,5")
        << 5 << 2 << 1 << 0.5 << QVector<double>{0.4, 0.2, 0, -0.2, -0.4};
    // The weights for step 1 are 2, −1, −2, −1, 2 over 7. The second derivative divides by h² = 4,
    // which gives 28. Being symmetric, they look the same mirrored.
    QTest::newRow("2. Ableitung, 5 Werte, Schritt 2")
        << 5 << 2 << 2 << 2.0 << QVector<double>{2 / 28., -1 / 28., -2 / 28., -1 / 28., 2 / 28.};
}

void TestGlaettung::bekannteGewichte()
{
    QFETCH(int, fenster);
    QFETCH(int, ordnung);
    QFETCH(int, ableitung);
    QFETCH(double, h);
    QFETCH(QVector<double>, gewichte);
    // With 21 values and the 1 at index 10, even the outermost value checked, index 6 or 14 for a
    // window of 7, still has a full window centred on it.
    const int n = 21, mitte = 10, halb = fenster / 2;
    QVector<double> y(n, 0.0);
    y[mitte] = 1;
    const Glaettung g = evaluation::savitzkyGolay(gleichmaessig(n, 0, h), y, fenster, ordnung);
    QVERIFY2(g.ok(), qPrintable(g.fehler));
    // 0 stands for the smoothed values, 1 and 2 for the derivatives. The reference stays valid
    // because g lives to the end of the test.
    const QVector<double> &ergebnis = ableitung == 0 ? g.werte : ableitung == 1 ? g.ersteAbleitung : g.zweiteAbleitung;
    for (int k = -halb; k <= halb; ++k)
        QVERIFY2(std::abs(ergebnis[mitte + k] - gewichte[halb + k]) <= 1e-12,
                 qPrintable(QStringLiteral("Versatz %1: %2").arg(k).arg(ergebnis[mitte + k], 0, 'g', 17)));
    // values whose window does not reach the 1 stay 0
    QVERIFY(std::abs(ergebnis[mitte - halb - 1]) <= 1e-12);
    QVERIFY(std::abs(ergebnis[mitte + halb + 1]) <= 1e-12);
}

// Two readings at the same X weigh like two points with their mean: the
// result is that of the same curve with both readings set to their mean,
// and both get the same result.
void TestGlaettung::gleicheXWieMittelwert()
{
    const QVector<double> x{0, 1, 2, 3, 3, 4, 5, 6, 7, 8};
    const QVector<double> y{1.0, 1.4, 2.1, 2.0, 3.0, 2.9, 3.3, 4.2, 4.1, 5.0};
    QVector<double> gemittelt = y;
    // Indexes 3 and 4 are the two readings at X = 3; the mean of 2.0 and 3.0 is 2.5.
    gemittelt[3] = gemittelt[4] = 2.5;
    const Glaettung g = evaluation::savitzkyGolay(x, y, 5, 2);
    const Glaettung m = evaluation::savitzkyGolay(x, gemittelt, 5, 2);
    QVERIFY2(g.ok(), qPrintable(g.fehler));
    // One pair of equal X in the curve is reported as 1.
    QCOMPARE(g.gleicheX, 1);
    QCOMPARE(g.werte.size(), x.size());
    QCOMPARE(g.werte[3], g.werte[4]);
    QCOMPARE(g.ersteAbleitung[3], g.ersteAbleitung[4]);
    // The whole curve is compared, since the pair also acts on neighbours whose window contains
    // it.
    for (int i = 0; i < x.size(); ++i) {
        QVERIFY(std::abs(g.werte[i] - m.werte[i]) <= 1e-12);
        QVERIFY(std::abs(g.ersteAbleitung[i] - m.ersteAbleitung[i]) <= 1e-12);
    }
    // with both readings kept as two points the window reaches one value
    // less far, so the result differs from treating them as one point of weight 1
    const Glaettung einzeln = evaluation::savitzkyGolay({0, 1, 2, 3, 4, 5, 6, 7, 8},
                                                       {1.0, 1.4, 2.1, 2.5, 2.9, 3.3, 4.2, 4.1, 5.0}, 5, 2);
    // Index 3 is X = 3 in both curves. There the pair must pull harder than a single point, by far
    // more than the 1e-12 allowed for rounding above.
    QVERIFY(std::abs(einzeln.werte[3] - g.werte[3]) > 1e-6);
}

// The messages are compared word for word, including the numbers inserted, so a change of wording
// has to be made here as well.
void TestGlaettung::fehler_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<int>("fenster");
    QTest::addColumn<int>("ordnung");
    QTest::addColumn<QString>("text");
    // A valid curve for the rows with a bad window or order, so that nothing but the setting can
    // be the reason for the refusal.
    const QVector<double> x20 = gleichmaessig(20, 0, 1), y20(20, 1.0);
    const QString fensterText = QStringLiteral("Die Fensterbreite muss eine ungerade Zahl von 5 bis 51 sein (gewählt: %1).");
    // 10 lies within 5 to 51 and fails for being even. 3 and 53 are the odd numbers just outside
    // the range.
    QTest::newRow("Fenster gerade") << x20 << y20 << 10 << 2 << fensterText.arg(10);
    QTest::newRow("Fenster zu klein") << x20 << y20 << 3 << 2 << fensterText.arg(3);
    QTest::newRow("Fenster zu groß") << x20 << y20 << 53 << 2 << fensterText.arg(53);
    QTest::newRow("Ordnung 1") << x20 << y20 << 5 << 1 << "Die Ordnung des Polynoms muss 2 oder 3 sein (gewählt: 1).";
    QTest::newRow("Ordnung 4") << x20 << y20 << 5 << 4 << "Die Ordnung des Polynoms muss 2 oder 3 sein (gewählt: 4).";
    QTest::newRow("weniger Werte als das Fenster")
        << gleichmaessig(8, 0, 1) << QVector<double>(8, 1.0) << 11 << 2
        << "Zu wenige Messwerte: Die Kurve hat 8 verschiedene X-Werte, das Fenster umfasst aber 11 Werte. "
           "Ein kleineres Fenster wählen.";
    // Five readings would fill the window, but 0, 1, 2, 2, 3 has four different X, and those are
    // what counts.
    QTest::newRow("genug Werte, aber zwei mit gleichem X")
        << QVector<double>{0, 1, 2, 2, 3} << QVector<double>(5, 1.0) << 5 << 2
        << "Zu wenige Messwerte: Die Kurve hat 4 verschiedene X-Werte, das Fenster umfasst aber 5 Werte. "
           "Ein kleineres Fenster wählen.";
    // The message counts from 1, so index 3 is the 4th reading, and it writes 1.5 with a decimal
    // comma.
    QTest::newRow("X fällt") << QVector<double>{0, 1, 2, 1.5, 3, 4} << QVector<double>(6, 1.0) << 5 << 2
                             << "Die X-Werte müssen von Wert zu Wert steigen: Auf X = 2 folgt beim 4. Messwert X = 1,5.";
    QTest::newRow("Y keine Zahl") << gleichmaessig(6, 0, 1) << QVector<double>{1, 2, qQNaN(), 4, 5, 6} << 5 << 2
                                  << "Der 3. Messwert ist keine Zahl.";
    QTest::newRow("ungleich lang") << gleichmaessig(6, 0, 1) << QVector<double>(5, 1.0) << 5 << 2
                                   << "Die Kurve hat nicht gleich viele X- und Y-Werte.";
    QTest::newRow("leere Kurve") << QVector<double>{} << QVector<double>{} << 5 << 2
                                 << "Zu wenige Messwerte: Die Kurve hat 0 verschiedene X-Werte, das Fenster umfasst "
                                    "aber 5 Werte. Ein kleineres Fenster wählen.";
}

// A refusal must leave all three lists empty, so that no partial result can be taken for a curve.
void TestGlaettung::fehler()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(int, fenster);
    QFETCH(int, ordnung);
    QFETCH(QString, text);
    const Glaettung g = evaluation::savitzkyGolay(x, y, fenster, ordnung);
    QVERIFY(!g.ok());
    QCOMPARE(g.fehler, text);
    QVERIFY(g.werte.isEmpty() && g.ersteAbleitung.isEmpty() && g.zweiteAbleitung.isEmpty());
}

// All curves have their equivalence point at 10 ml; the rows differ in spacing, noise, window and
// order.
void TestGlaettung::titrationsMaximum_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<int>("fenster");
    QTest::addColumn<int>("ordnung");
    QTest::addColumn<bool>("geglaettet");
    const data::NativDatei d = data::ladeNativDatei(beispiel(QStringLiteral("essigsaeure_natronlauge.vxl")));
    // On a load error this leaves the function before a row is built from d.
    QVERIFY2(d.ok(), qPrintable(d.fehler.text));
    QTest::newRow("Beispieldatei, Fenster 11, Ordnung 2") << d.x << d.y << 11 << 2 << false;
    QTest::newRow("Beispieldatei, Fenster 11, Ordnung 3") << d.x << d.y << 11 << 3 << false;
    QTest::newRow("Beispieldatei, geglättete Kurve abgeleitet") << d.x << d.y << 11 << 2 << true;
    const titration::Kurve fein = titration::essigsaeureFein(0.05, 0.02, 7);
    // 21 values at steps of 0.05 ml span 1 ml around the jump.
    QTest::newRow("Simulation 0,05 ml, Rauschen 0,02 pH, Fenster 21") << fein.ml << fein.ph << 21 << 3 << false;
    // uneven X at the jump: 9,7, 9,9, 10,1 and 10,3 ml missing
    titration::Kurve luecke = titration::essigsaeureFein(0.1, 0.015, 3);
    // Runs backwards, so a removal shifts only values that were already checked. The comparison
    // has a tolerance because 9.7 and its like have no exact binary form. Around the jump 9.6,
    // 9.8, 10.0, 10.2 and 10.4 remain, twice the usual step.
    for (int i = luecke.ml.size() - 1; i >= 0; --i)
        for (double weg : {9.7, 9.9, 10.1, 10.3})
            if (std::abs(luecke.ml[i] - weg) < 1e-9) {
                // X and pH have to lose the same index, or every later pH would belong to the
                // wrong volume.
                luecke.ml.remove(i);
                luecke.ph.remove(i);
            }
    QTest::newRow("Simulation, ungleichmäßig am Sprung, Fenster 7") << luecke.ml << luecke.ph << 7 << 3 << false;
}

void TestGlaettung::titrationsMaximum()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(int, fenster);
    QFETCH(int, ordnung);
    QFETCH(bool, geglaettet);
    const Glaettung g = evaluation::savitzkyGolay(x, y, fenster, ordnung, geglaettet);
    QVERIFY2(g.ok(), qPrintable(g.fehler));
    // Takes the index of the largest slope, the first one if several are equal. The result is thus
    // a measured X, not a value interpolated between two readings.
    const int i = int(std::max_element(g.ersteAbleitung.begin(), g.ersteAbleitung.end()) - g.ersteAbleitung.begin());
    // With steps of 0.05 ml the neighbours 9.95 and 10.05 still pass; with steps of 0.1 ml only
    // 10.0 itself does. The 1e-12 absorbs rounding at the limit.
    QVERIFY2(std::abs(x[i] - 10.0) <= 0.05 + 1e-12, qPrintable(QString::number(x[i])));
}

// In the buffer region the smoothed curve lies much nearer to the noise-free
// one than the noisy readings do: a window of 11 with order 2 keeps about
// √0,21 ≈ 0,46 of the noise at the middle value (its middle weight 89/429).
void TestGlaettung::rauschenGedaempft()
{
    // Both curves use the same step, so index i means the same volume in each and the pH values
    // can be subtracted directly.
    const titration::Kurve rein = titration::essigsaeureFein(0.1), verrauscht = titration::essigsaeureFein(0.1, 0.02, 5);
    const Glaettung g = evaluation::savitzkyGolay(verrauscht.ml, verrauscht.ph, 11, 2);
    QVERIFY2(g.ok(), qPrintable(g.fehler));
    double roh = 0, glatt = 0;
    int n = 0;
    for (int i = 0; i < rein.ml.size(); ++i) {
        // Keeps to the flat part. Near the jump at 10 ml the fit also rounds off the curve itself,
        // and that error would hide the gain in noise.
        if (rein.ml[i] < 2 || rein.ml[i] > 8)
            continue;
        roh += std::pow(verrauscht.ph[i] - rein.ph[i], 2);
        glatt += std::pow(g.werte[i] - rein.ph[i], 2);
        ++n;
    }
    roh = std::sqrt(roh / n);
    glatt = std::sqrt(glatt / n);
    // 0.6 leaves room above the expected 0.46, because the ratio of a single noisy curve scatters
    // around it.
    QVERIFY2(glatt < 0.6 * roh, qPrintable(QStringLiteral("roh %1, geglättet %2").arg(roh).arg(glatt)));
}

// The X unit carries the power of the derivative, the Y unit stays as it is.
void TestGlaettung::einheit_data()
{
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<QString>("soll");
    QTest::newRow("pH über ml") << "pH" << "ml" << 1 << "pH/ml";
    QTest::newRow("pH über ml, 2. Ableitung") << "pH" << "ml" << 2 << "pH/ml²";
    // A unit that contains a slash is put in brackets, or mS/cm/sec would be ambiguous. In the
    // next row the brackets also make the square apply to all of m/s.
    QTest::newRow("Leitfähigkeit über Zeit") << "mS/cm" << "sec" << 1 << "(mS/cm)/sec";
    QTest::newRow("über zusammengesetzte X-Einheit, 2. Ableitung") << "mV" << "m/s" << 2 << "mV/(m/s)²";
    QTest::newRow("Leerzeichen am Rand") << " pH " << "ml " << 1 << "pH/ml";
    // If either unit is missing, no derived unit can be formed and the placeholder "---" is
    // returned.
    QTest::newRow("X ohne Einheit") << "pH" << "---" << 1 << "---";
    QTest::newRow("Y leer") << "" << "ml" << 2 << "---";
}

void TestGlaettung::einheit()
{
    QFETCH(QString, y);
    QFETCH(QString, x);
    QFETCH(int, stufe);
    QFETCH(QString, soll);
    QCOMPARE(evaluation::ableitungsEinheit(y, x, stufe), soll);
}

QTEST_GUILESS_MAIN(TestGlaettung)
#include "tst_glaettung.moc"
