// Slopes, equivalence point and slope curve of the slope method.
#include "evaluation/steigung.h"

#include "plot/scalemap.h"

#include <cmath>

namespace evaluation {

namespace {
// Base line of the slope curve: 350 pixels below the top of the plot.
constexpr double basisY = plot::ursprungY + 350;
constexpr double yGrenze = 1e5;

struct Schritte
{
    int erster = 0;         // first examined step i (from value i to i + 1)
    int letzter = -1;       // last examined step
    int zaehltAb = 0;       // first step that may give the equivalence point
};

std::optional<Schritte> schritte(const QVector<int> &b, int anzahl, SteigungsFall fall)
{
    switch (fall) {
    case SteigungsFall::Einzelkurve:
        if (b.size() < 2)
            return std::nullopt;
        return Schritte{b[0], qMin(b[1], anzahl) - 2, 4};
    case SteigungsFall::Kanal1:
        if (b.size() < 2)
            return std::nullopt;
        return Schritte{b[0], qMin(b[1], anzahl - 1) - 1, b[0]};
    case SteigungsFall::Kanal2:
        // Only steps inside curve 2: the step from the end of curve 1 to the
        // start of curve 2 joins two different curves.
        if (b.size() < 4)
            return std::nullopt;
        return Schritte{b[2], qMin(b[3], anzahl) - 2, b[2]};
    }
    return std::nullopt;
}
} // namespace

SteigungsLauf steigungenBerechnen(const QVector<double> &x, const QVector<double> &y,
                                  const QVector<int> &kurvenBereiche, SteigungsFall fall)
{
    SteigungsLauf lauf;
    const auto s = schritte(kurvenBereiche, qMin(x.size(), y.size()), fall);
    if (!s || s->erster < 0 || s->letzter < s->erster)
        return lauf;
    lauf.steigungen.fill(0.0, s->erster + 1);
    double beste = 0;
    for (int i = s->erster; i <= s->letzter; ++i) {
        const double dx = std::abs(x[i + 1] - x[i]);
        const double dy = std::abs(y[i + 1] - y[i]);
        // Equal X: the slope of the step before; the first step has none and
        // takes 0, so that it cannot win.
        const double wert = dx == 0 ? (i > s->erster ? lauf.steigungen.last() : 0.0) : -(dy / dx);
        lauf.steigungen.append(wert);
        if (i >= s->zaehltAb && wert < beste) {
            beste = wert;
            lauf.aepIndex = i + 1;
        }
    }
    return lauf;
}

double vergroesserung(double steigungMin)
{
    if (!(steigungMin < 0))
        return 0.0;
    if (steigungMin + 350 <= 128)
        return 222 / -steigungMin;
    for (int m = 1; m <= 1000; ++m)
        if (steigungMin * (7 * m + 1) + 350 <= 128)
            return 7.0 * m;
    return 7000.0;
}

SteigungsBild steigungsBild(const QVector<double> &steigungen, SteigungsFall fall,
                            const QVector<int> &kurvenBereiche, double pKS,
                            bool kurve1Verborgen, bool kurve2Verborgen)
{
    SteigungsBild bild;
    const int anzahl = steigungen.size();
    if (kurvenBereiche.size() < 2 || anzahl < 2)
        return bild;
    const bool saeureSchwach = pKS > 6;
    int sucheVon = 1, sucheBis = kurvenBereiche[1], start = kurvenBereiche[0];
    if (saeureSchwach)
        sucheVon = kurvenBereiche[1] / 10;
    if (fall == SteigungsFall::Kanal2 && kurvenBereiche.size() >= 4) {
        start = kurvenBereiche[2];
        sucheBis = anzahl;
        sucheVon = start + qMax(1, saeureSchwach ? (anzahl - start) / 10 : 1);
    }
    sucheBis = qMin(sucheBis, anzahl);
    if (sucheVon >= 0 && sucheVon < anzahl) {
        bild.steigungMin = steigungen[sucheVon];
        for (int i = sucheVon; i < sucheBis; ++i)
            if (steigungen[i] < bild.steigungMin)
                bild.steigungMin = steigungen[i];
    }
    bild.vergroesserung = vergroesserung(bild.steigungMin);

    bild.bis = anzahl - 1;      // the last entry is never a b
    if (fall == SteigungsFall::Kanal2)
        bild.von = kurve2Verborgen ? bild.bis : start + (saeureSchwach ? 5 : 2);
    else if (fall == SteigungsFall::Kanal1 && kurve1Verborgen)
        bild.von = bild.bis;
    else if (fall == SteigungsFall::Kanal1 && kurve2Verborgen)
        bild.von = 2;
    else
        bild.von = saeureSchwach ? start + 5 : 3;
    return bild;
}

QVector<QLineF> steigungsLinien(const QVector<double> &steigungen, const QVector<double> &x,
                                const QVector<double> &pixelX, const SteigungsBild &bild)
{
    QVector<QLineF> linien;
    const int n = qMin(qMin(steigungen.size(), x.size()), pixelX.size());
    auto hoehe = [&](int b) {
        const double y = bild.vergroesserung * steigungen[b] + basisY;
        return std::isnan(y) ? basisY : qBound(-yGrenze, y, yGrenze);
    };
    for (int b = qMax(1, bild.von); b < bild.bis && b < n; ++b) {
        if (x[b - 1] > x[b])
            continue;   // values running backwards are not joined
        if (!std::isfinite(pixelX[b]) || !std::isfinite(pixelX[b - 1]))
            continue;
        linien.append(QLineF(plot::ursprungX + pixelX[b], hoehe(b),
                             plot::ursprungX + pixelX[b - 1], hoehe(b - 1)));
    }
    return linien;
}

} // namespace evaluation
