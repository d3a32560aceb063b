// Simpson areas, their texts and the hatching lines.
#include "evaluation/flaechen.h"

#include "evaluation/dreigeraden.h"
#include "plot/scalemap.h"
#include "numbers/zahltext.h"

#include <cmath>

namespace evaluation {

namespace {
// Composite Simpson rule over the even number n of intervals from index a.
double simpson(const QVector<double> &y, int a, int n, double h, double basis)
{
    double s = (y[a] - basis) + (y[a + n] - basis);
    // The two ends count once; inside, odd offsets weigh 4 and even ones 2, so n = 4 gives 1, 4,
    // 2, 4, 1.
    for (int i = 1; i < n; ++i)
        s += (i % 2 ? 4 : 2) * (y[a + i] - basis);
    return h / 3 * s;
}

// Simpson's 3/8 rule over the three intervals from index a.
double dreiAchtel(const QVector<double> &y, int a, double h, double basis)
{
    return 3 * h / 8 * ((y[a] - basis) + 3 * (y[a + 1] - basis) + 3 * (y[a + 2] - basis) + (y[a + 3] - basis));
}
} // namespace

double flaeche(const QVector<double> &x, const QVector<double> &y, int von, int bis, double basis)
{
    if (von > bis)
        std::swap(von, bis);
    // After the swap, testing the lower index against 0 and the upper against the shorter list
    // covers both. Equal indices must leave here too, since n would be 0 and the step below
    // divides by it.
    if (von < 0 || bis >= qMin(x.size(), y.size()) || von == bis)
        return 0.0;
    const int n = bis - von;
    const double h = (x[bis] - x[von]) / n;
    if (n % 2 == 0)
        return simpson(y, von, n, h, basis);
    if (n == 1)
        return h / 2 * ((y[von] - basis) + (y[bis] - basis));
    // For odd n the two rules meet at index bis − 3: with von = 0 and bis = 5, Simpson takes 0 to
    // 2 and the 3/8 rule 2 to 5. For n = 3 Simpson must be skipped, because with no intervals it
    // would still add the start value twice.
    const double vorne = n > 3 ? simpson(y, von, n - 3, h, basis) : 0.0;
    return vorne + dreiAchtel(y, bis - 3, h, basis);
}

GcFlaechen gcFlaechen(const QVector<double> &x, const QVector<double> &y,
                      const QVector<int> &grenzen, double basis)
{
    GcFlaechen r;
    const QVector<int> g = bereicheOrdnen(grenzen);
    // A last limit without a partner is ignored.
    for (int k = 0; k + 1 < g.size(); k += 2) {
        r.flaechen.append(flaeche(x, y, g[k], g[k + 1], basis));
        // Areas are signed: parts below the base line reduce the sum.
        r.summe += r.flaechen.last();
    }
    return r;
}

QString flaechenText(double flaeche, double summe)
{
    const QString a = numbers::zahlText(flaeche, 2) + QStringLiteral(" FE");
    // Signed areas can cancel to 0, which would make the share a division by zero. Areas of 30 and
    // −10 give shares of 150 and −50 percent.
    if (summe == 0)
        return a;
    return a + QStringLiteral("  (") + numbers::zahlText(flaeche * 100 / summe, 2) + QStringLiteral("%)");
}

GcFenstermasse gcFenstermasse(int anzahl)
{
    static const GcFenstermasse masse[] = {{90, 55}, {115, 80}, {150, 115}, {175, 140}, {205, 170}};
    return masse[qBound(1, anzahl, 5) - 1];
}

QVector<QLineF> schraffur(const QVector<double> &pixelX, const QVector<double> &pixelY,
                          int von, int bis)
{
    if (von > bis)
        std::swap(von, bis);
    QVector<QLineF> linien;
    const int unten = plot::ursprungY + int(plot::flaecheHoehe);
    for (int j = qMax(0, von); j <= bis && j < qMin(pixelX.size(), pixelY.size()); ++j) {
        // This has to come before the int() below, as converting a non-finite or far too large
        // double to int is undefined.
        if (!std::isfinite(pixelX[j]) || !std::isfinite(pixelY[j]) || std::abs(pixelX[j]) > 1e6)
            continue;
        const double x = plot::ursprungX + int(pixelX[j]);
        // A far-off Y is clamped rather than skipped, so the value keeps its hatching line.
        const double y = plot::ursprungY + qBound(-1e6, pixelY[j], 1e6);
        linien.append(QLineF(x, unten, x, y));
    }
    return linien;
}

QVector<QLineF> grenzLinien(const QVector<double> &pixelX, const QVector<int> &indizes)
{
    QVector<QLineF> linien;
    const double oben = plot::ursprungY, unten = plot::ursprungY + int(plot::flaecheHoehe);
    for (int i : indizes) {
        // The index tests stand first because the later ones already read pixelX[i].
        if (i < 0 || i >= pixelX.size() || !std::isfinite(pixelX[i]) || std::abs(pixelX[i]) > 1e6)
            continue;
        const double x = plot::ursprungX + int(pixelX[i]);
        linien.append(QLineF(x, unten, x, oben));
    }
    return linien;
}

} // namespace evaluation
