// One run of the three-line method: the equivalence point of a computed
// titration curve, the number of lines, intersections and list rows for
// N = 1, 2, 3, picks in either direction, decimals, the right axis and the
// ranges that give no line or no intersection.
#include "evaluation/dreigeraden.h"

#include "plot/scalemap.h"
#include "titration.h"

#include <QtTest>

#include <cmath>

using evaluation::DreiGeradenEingabe;
using evaluation::DreiGeradenErgebnis;
using evaluation::ErgebnisMarke;

namespace {

// Values whose pixel offsets are the values themselves.
DreiGeradenEingabe eingabe(const QVector<double> &x, const QVector<double> &y, const QVector<int> &grenzen,
                           const evaluation::Achsengrenzen &links)
{
    DreiGeradenEingabe e;
    e.x = e.pixelX = x;
    e.y = e.pixelY = y;
    e.grenzen = grenzen;
    e.grenzenLinks = links;
    e.aepAnzeigen = true;
    return e;
}

// The titration in steps of 0.5 ml up to 20 ml, with its axes and pixels.
DreiGeradenEingabe titrationsLauf(const QVector<int> &grenzen, bool aep = true)
{
    DreiGeradenEingabe e;
    const titration::Kurve k = titration::essigsaeure();
    e.x = k.ml;
    e.y = k.ph;
    e.grenzenLinks = {0, 20, e.y.first(), e.y.last()};
    const plot::ScaleMap mx = plot::ScaleMap::xAchse(0, 20), my = plot::ScaleMap::yAchse(e.y.first(), e.y.last());
    for (int i = 0; i < e.x.size(); ++i) {
        e.pixelX << mx.toPixel(e.x[i]);
        e.pixelY << my.toPixel(e.y[i]);
    }
    e.grenzen = grenzen;
    e.aepAnzeigen = aep;
    return e;
}

int anzahl(const DreiGeradenErgebnis &r, ErgebnisMarke::Art art)
{
    int n = 0;
    for (const ErgebnisMarke &m : r.marken)
        n += m.art == art;
    return n;
}

bool endlich(const DreiGeradenErgebnis &r)
{
    for (const QLineF &l : r.linien)
        if (!std::isfinite(l.x1()) || !std::isfinite(l.y1()) || !std::isfinite(l.x2()) || !std::isfinite(l.y2()))
            return false;
    for (const ErgebnisMarke &m : r.marken)
        if (!std::isfinite(m.wert.x()) || !std::isfinite(m.wert.y()))
            return false;
    return !r.listenZeilen.join(' ').contains("nan") && !r.listenZeilen.join(' ').contains("inf");
}

} // namespace

class TestDreiGeraden : public QObject
{
    Q_OBJECT
private slots:
    void essigsaeure();
    void linienAnzahl_data();
    void linienAnzahl();
    void pixelLinie();
    void dezimalen();
    void rechteAchse();
    void ohneGerade_data();
    void ohneGerade();
    void steileLinieBleibtEndlich();
};

void TestDreiGeraden::essigsaeure()
{
    // Before the jump (2 to 8 ml), the jump (9.5 to 10.5 ml), after it (12 to 20 ml).
    const DreiGeradenEingabe e = titrationsLauf({4, 16, 19, 21, 24, 40});
    const DreiGeradenErgebnis r = evaluation::dreiGeradenAuswerten(e);
    QVERIFY(r.fehler.isEmpty());
    QVERIFY(r.aequivalenzpunkt);
    QVERIFY2(qAbs(r.aequivalenzpunkt->x() - 10.0) <= 0.2, qPrintable(QString::number(r.aequivalenzpunkt->x())));
    QCOMPARE(r.schnittpunkte.size(), 2);
    // the equivalence point is the midpoint of the two intersections
    QCOMPARE(r.aequivalenzpunkt->x(), (r.schnittpunkte[0].x() + r.schnittpunkte[1].x()) / 2);
    QCOMPARE(r.aequivalenzpunkt->y(), (r.schnittpunkte[0].y() + r.schnittpunkte[1].y()) / 2);
    QCOMPARE(r.listenZeilen.size(), 12);
    QCOMPARE(r.listenZeilen.mid(8), QStringList({"----------------------", "Äquivalenzpunkt:",
                                                  " X:  10.01", " Y:  8.79"}));
    QCOMPARE(r.listenZeilen.mid(0, 2), QStringList({"----------------------", "Schnittpunkt:"}));
    QCOMPARE(r.listenZeilen[2], QString(" X:  9.42"));
    const ErgebnisMarke &ep = r.marken.last();
    QCOMPARE(int(ep.art), int(ErgebnisMarke::Art::Aequivalenzpunkt));
    QCOMPARE(ep.tip, QString("Äquivalenzpunkt:\nX = 10.01\nY = 8.79"));
    QCOMPARE(ep.groesse, 6.0);
    QCOMPARE(r.gleichungen.size(), 3);
    QVERIFY(r.gleichungen[1].startsWith("    Y2 = 5.348·X -44.76"));
    // the red circles sit on the ends of the ranges
    QCOMPARE(r.grenzKreise.size(), 6);
    QCOMPARE(r.grenzKreise[0], QPointF(310 + e.pixelX[4], 86 + e.pixelY[4]));
    QCOMPARE(r.grenzKreise[5], QPointF(310 + e.pixelX[40], 86 + e.pixelY[40]));
}

void TestDreiGeraden::linienAnzahl_data()
{
    QTest::addColumn<QVector<int>>("grenzen");
    QTest::addColumn<bool>("aep");
    QTest::addColumn<int>("linien");
    QTest::addColumn<int>("schnitte");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<bool>("aepMarke");
    QTest::newRow("N = 1") << QVector<int>{4, 16} << true << 1 << 0 << 0 << false;
    QTest::newRow("N = 2, ÄP gewünscht") << QVector<int>{4, 16, 19, 21} << true << 2 << 1 << 4 << false;
    QTest::newRow("N = 3, ÄP nein") << QVector<int>{4, 16, 19, 21, 24, 40} << false << 3 << 2 << 8 << false;
    QTest::newRow("N = 3 von rechts nach links") << QVector<int>{16, 4, 21, 19, 40, 24} << true << 3 << 2 << 12 << true;
}

void TestDreiGeraden::linienAnzahl()
{
    QFETCH(QVector<int>, grenzen);
    QFETCH(bool, aep);
    QFETCH(int, linien);
    QFETCH(int, schnitte);
    QFETCH(int, zeilen);
    QFETCH(bool, aepMarke);
    const DreiGeradenErgebnis r = evaluation::dreiGeradenAuswerten(titrationsLauf(grenzen, aep));
    QVERIFY(r.fehler.isEmpty());
    QCOMPARE(r.linien.size(), linien);
    QCOMPARE(r.gleichungen.size(), linien);
    QCOMPARE(r.schnittpunkte.size(), schnitte);
    QCOMPARE(r.listenZeilen.size(), zeilen);
    QCOMPARE(bool(r.aequivalenzpunkt), aepMarke);
    QCOMPARE(anzahl(r, ErgebnisMarke::Art::Aequivalenzpunkt), aepMarke ? 1 : 0);
    // Lines inside the plot have both end markers, each with the equation.
    QCOMPARE(anzahl(r, ErgebnisMarke::Art::LinienEnde), 2 * linien);
    QCOMPARE(r.marken.first().tip, r.gleichungen.first());
    // Picked right to left, the ranges give the same lines as left to right.
    QVector<int> links = grenzen;
    for (int j = 0; j + 1 < links.size(); j += 2)
        if (links[j] > links[j + 1])
            std::swap(links[j], links[j + 1]);
    const DreiGeradenErgebnis l = evaluation::dreiGeradenAuswerten(titrationsLauf(links, aep));
    QCOMPARE(l.linien, r.linien);
    QCOMPARE(l.listenZeilen, r.listenZeilen);
}

void TestDreiGeraden::pixelLinie()
{
    // Pixels 0, 10, 20 with y 300, 280, 260: c = 300, m = -2 pixels per pixel.
    DreiGeradenEingabe e = eingabe({0, 1, 2}, {0, 1, 2}, {0, 2}, {0, 2, 0, 2});
    e.pixelX = {0, 10, 20};
    e.pixelY = {300, 280, 260};
    const DreiGeradenErgebnis r = evaluation::dreiGeradenAuswerten(e);
    QCOMPARE(r.linien.size(), 1);
    QCOMPARE(r.linien[0], QLineF(310, 386, 891, 386 - 2 * 581));
    QCOMPARE(r.geraden[0]->steigung, 1.0);
    QCOMPARE(r.geraden[0]->abschnitt, 0.0);
}

void TestDreiGeraden::dezimalen()
{
    // X spans 1.2 only: the intersections get three decimals, the
    // equivalence point keeps two.
    DreiGeradenEingabe e = eingabe({0, 0.1, 0.2, 0.5, 0.6, 0.7, 1.0, 1.1, 1.2},
                                   {1, 1, 1, 2.24, 4.24, 6.24, 7.4, 7.4, 7.4}, {0, 2, 3, 5, 6, 8}, {0, 1.2, 1, 7.4});
    const DreiGeradenErgebnis r = evaluation::dreiGeradenAuswerten(e);
    // line 2: y = 20x - 7.76; intersections at x = 0.438 and 0.758
    QCOMPARE(r.listenZeilen[2], QString(" X:  0.438"));
    QCOMPARE(r.listenZeilen[3], QString(" Y:  1.00"));
    QCOMPARE(r.listenZeilen[6], QString(" X:  0.758"));
    QCOMPARE(r.listenZeilen[7], QString(" Y:  7.40"));
    QCOMPARE(r.listenZeilen[10], QString(" X:  0.60"));
    QCOMPARE(r.listenZeilen[11], QString(" Y:  4.20"));
    // with wide axes the same intersection has two
    e.grenzenLinks = {0, 12, 1, 7.4};
    QCOMPARE(evaluation::dreiGeradenAuswerten(e).listenZeilen[2], QString(" X:  0.44"));
}

void TestDreiGeraden::rechteAchse()
{
    // Curve 1 is values 0-2 (X 0..2), curve 2 values 3-8 (X 0..10, Y 0..100)
    // on the right axis; the third line ends in curve 2, so the equivalence
    // point is placed with the right-axis limits.
    DreiGeradenEingabe e = eingabe({0, 1, 2, 0, 2, 4, 6, 8, 10}, {0, 1, 2, 10, 10, 30, 70, 90, 90},
                                   {3, 4, 4, 7, 7, 8}, {0, 2, 0, 2});
    e.rechteAchse = true;
    e.kurve2Start = 3;
    e.grenzenRechts = {0, 10, 0, 100};
    const DreiGeradenErgebnis r = evaluation::dreiGeradenAuswerten(e);
    QVERIFY(r.aequivalenzpunkt);
    const ErgebnisMarke &ep = r.marken.last();
    QCOMPARE(int(ep.art), int(ErgebnisMarke::Art::Aequivalenzpunkt));
    const double px = plot::ScaleMap::xAchse(0, 10).toPixel(r.aequivalenzpunkt->x());
    const double py = plot::ScaleMap::yAchse(0, 100).toPixel(r.aequivalenzpunkt->y());
    QCOMPARE(ep.ecke, QPoint(int(px - 3) + 310, int(py - 3) + 86));
    // the line ends of the lines on curve 2 lie on the right axis too
    QCOMPARE(anzahl(r, ErgebnisMarke::Art::LinienEnde), 6);
    // Without the right axis the left limits 0..2 apply: the point lies
    // outside the plot and gets no marker, but still its list rows.
    e.rechteAchse = false;
    const DreiGeradenErgebnis links = evaluation::dreiGeradenAuswerten(e);
    QCOMPARE(anzahl(links, ErgebnisMarke::Art::Aequivalenzpunkt), 0);
    QCOMPARE(links.listenZeilen, r.listenZeilen);
}

void TestDreiGeraden::ohneGerade_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<int>>("grenzen");
    QTest::addColumn<int>("linien");
    QTest::addColumn<QStringList>("fehler");
    const QString ohne2 = "Die 2. Ausgleichsgerade lässt sich nicht berechnen: ihre Messwerte haben nicht "
                          "mindestens zwei verschiedene X-Werte.";
    const QString ohneAep = "Ohne zwei Schnittpunkte lässt sich kein Äquivalenzpunkt bestimmen.";
    QTest::newRow("alle X gleich")
        << QVector<double>{0, 1, 2, 2, 2, 5, 6} << QVector<double>{0, 1, 2, 3, 4, 5, 6}
        << QVector<int>{0, 1, 2, 4, 5, 6} << 2 << QStringList{ohne2, ohneAep};
    QTest::newRow("eine Grenze zweimal")
        << QVector<double>{0, 1, 2, 3, 4, 5, 6} << QVector<double>{0, 1, 4, 9, 16, 25, 36}
        << QVector<int>{0, 1, 3, 3, 5, 6} << 2 << QStringList{ohne2, ohneAep};
    QTest::newRow("parallele Geraden")
        << QVector<double>{0, 1, 2, 3, 4, 5} << QVector<double>{0, 2, 5, 6, 7, 8}
        << QVector<int>{0, 1, 2, 3, 4, 5} << 3
        << QStringList{"Die 2. und die 3. Ausgleichsgerade sind parallel und haben keinen Schnittpunkt.", ohneAep};
}

void TestDreiGeraden::ohneGerade()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QVector<int>, grenzen);
    QFETCH(int, linien);
    QFETCH(QStringList, fehler);
    const DreiGeradenErgebnis r = evaluation::dreiGeradenAuswerten(eingabe(x, y, grenzen, {0, 6, 0, 36}));
    QCOMPARE(r.fehler, fehler);
    QCOMPARE(r.linien.size(), linien);
    QCOMPARE(r.gleichungen.size(), linien);
    QVERIFY(!r.aequivalenzpunkt);
    QCOMPARE(anzahl(r, ErgebnisMarke::Art::Aequivalenzpunkt), 0);
    QVERIFY(endlich(r));
}

void TestDreiGeraden::steileLinieBleibtEndlich()
{
    // X differs by 1e-9 only: a nearly vertical line whose far end lies
    // billions of pixels away is cut back, still on the same line.
    DreiGeradenEingabe e = eingabe({1, 1 + 1e-9}, {0, 10}, {0, 1}, {0, 2, 0, 10});
    e.pixelX = {100, 100 + 1e-7};
    e.pixelY = {362, 0};
    const DreiGeradenErgebnis r = evaluation::dreiGeradenAuswerten(e);
    QCOMPARE(r.linien.size(), 1);
    const QLineF l = r.linien[0];
    QVERIFY(qAbs(l.y1()) <= 1e6 && qAbs(l.y2()) <= 1e6);
    QVERIFY(qAbs(l.x1() - 410) < 1 && qAbs(l.x2() - 410) < 1);
    QVERIFY(endlich(r));
}

QTEST_GUILESS_MAIN(TestDreiGeraden)
#include "tst_dreigeraden.moc"
