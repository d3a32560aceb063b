// Savitzky-Golay smoothing and derivatives by a local least-squares fit per
// value, for unevenly spaced X.
#include "evaluation/glaettung.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace evaluation {

namespace {

constexpr int maxKoeffizienten = 4;     // order 3
using Koeffizienten = std::array<double, maxKoeffizienten>;

// "4,8": a number as the user reads it in messages.
QString zahl(double v)
{
    return QString::number(v, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The curve with equal X values in a row joined: X, mean Y, how many.
struct Punkte
{
    std::vector<double> x, y, gewicht;
    std::vector<int> gruppe;    // per value of the curve: its point
};

Punkte zusammenfassen(const QVector<double> &x, const QVector<double> &y)
{
    Punkte p;
    for (int i = 0; i < x.size(); ++i) {
        if (!p.x.empty() && x[i] == p.x.back()) {
            const double n = p.gewicht.back();
            p.y.back() = (p.y.back() * n + y[i]) / (n + 1);
            p.gewicht.back() = n + 1;
        } else {
            p.x.push_back(x[i]);
            p.y.push_back(y[i]);
            p.gewicht.push_back(1);
        }
        p.gruppe.push_back(int(p.x.size()) - 1);
    }
    return p;
}

// Weighted least squares for the coefficients c of c0 + c1·u + … on the rows
// u[i], target z[i], weight w[i], by Householder reflections (no normal
// equations, so the fit stays accurate for order 3 on one-sided windows).
// Golub/Van Loan, Matrix Computations, 4th ed., Alg. 5.3.2.
Koeffizienten ausgleichen(const std::vector<double> &u, const std::vector<double> &z,
                          const std::vector<double> &w, int spalten)
{
    const int m = int(u.size());
    std::vector<double> a(static_cast<std::size_t>(m * spalten)), b(static_cast<std::size_t>(m));
    auto A = [&a, m](int i, int j) -> double & { return a[std::size_t(j * m + i)]; };
    for (int i = 0; i < m; ++i) {
        const double s = std::sqrt(w[std::size_t(i)]);
        double potenz = s;
        for (int j = 0; j < spalten; ++j, potenz *= u[std::size_t(i)])
            A(i, j) = potenz;
        b[std::size_t(i)] = s * z[std::size_t(i)];
    }
    for (int k = 0; k < spalten; ++k) {
        double norm = 0;
        for (int i = k; i < m; ++i)
            norm += A(i, k) * A(i, k);
        norm = std::sqrt(norm);
        if (norm == 0)
            continue;
        const double alpha = A(k, k) > 0 ? -norm : norm;
        std::vector<double> v(static_cast<std::size_t>(m - k));
        for (int i = k; i < m; ++i)
            v[std::size_t(i - k)] = A(i, k);
        v[0] -= alpha;
        double vv = 0;
        for (double e : v)
            vv += e * e;
        auto spiegeln = [&](auto &&element) {
            double t = 0;
            for (int i = k; i < m; ++i)
                t += v[std::size_t(i - k)] * element(i);
            t = 2 * t / vv;
            for (int i = k; i < m; ++i)
                element(i) -= t * v[std::size_t(i - k)];
        };
        for (int j = k; j < spalten; ++j)
            spiegeln([&](int i) -> double & { return A(i, j); });
        spiegeln([&](int i) -> double & { return b[std::size_t(i)]; });
    }
    Koeffizienten c{};
    for (int k = spalten - 1; k >= 0; --k) {
        double s = b[std::size_t(k)];
        for (int j = k + 1; j < spalten; ++j)
            s -= A(k, j) * c[std::size_t(j)];
        c[std::size_t(k)] = A(k, k) != 0 ? s / A(k, k) : 0;
    }
    return c;
}

// Value, first and second derivative at every point, from the fit of the
// window around it (the first or last full window near the ends).
struct Ergebnisse
{
    std::vector<double> wert, erste, zweite;
};

Ergebnisse lokalAusgleichen(const Punkte &p, const std::vector<double> &z, int fenster, int ordnung)
{
    const int n = int(p.x.size()), halb = fenster / 2;
    Ergebnisse e;
    const auto groesse = static_cast<std::size_t>(fenster);
    std::vector<double> u(groesse), zf(groesse), wf(groesse);
    for (int g = 0; g < n; ++g) {
        const int von = std::clamp(g - halb, 0, n - fenster);
        const double mitte = p.x[std::size_t(g)];
        // X scaled to [−1, 1] about the value, so the powers up to u³ stay of one size.
        const double skala = std::max(mitte - p.x[std::size_t(von)], p.x[std::size_t(von + fenster - 1)] - mitte);
        for (int j = 0; j < fenster; ++j) {
            const std::size_t q = std::size_t(von + j);
            u[std::size_t(j)] = (p.x[q] - mitte) / skala;
            zf[std::size_t(j)] = z[q];
            wf[std::size_t(j)] = p.gewicht[q];
        }
        const Koeffizienten c = ausgleichen(u, zf, wf, ordnung + 1);
        e.wert.push_back(c[0]);
        e.erste.push_back(c[1] / skala);
        e.zweite.push_back(2 * c[2] / (skala * skala));
    }
    return e;
}

QString eingabeFehler(const QVector<double> &x, const QVector<double> &y, int fenster, int ordnung)
{
    if (fenster < glaettungFensterMin || fenster > glaettungFensterMax || fenster % 2 == 0)
        return QStringLiteral("Die Fensterbreite muss eine ungerade Zahl von %1 bis %2 sein (gewählt: %3).")
            .arg(glaettungFensterMin).arg(glaettungFensterMax).arg(fenster);
    if (ordnung != 2 && ordnung != 3)
        return QStringLiteral("Die Ordnung des Polynoms muss 2 oder 3 sein (gewählt: %1).").arg(ordnung);
    if (x.size() != y.size())
        return QStringLiteral("Die Kurve hat nicht gleich viele X- und Y-Werte.");
    for (int i = 0; i < x.size(); ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            return QStringLiteral("Der %1. Messwert ist keine Zahl.").arg(i + 1);
        if (i > 0 && x[i] < x[i - 1])
            return QStringLiteral("Die X-Werte müssen von Wert zu Wert steigen: Auf X = %1 folgt beim %2. Messwert X = %3.")
                .arg(zahl(x[i - 1])).arg(i + 1).arg(zahl(x[i]));
    }
    return QString();
}

} // namespace

Glaettung savitzkyGolay(const QVector<double> &x, const QVector<double> &y, int fenster, int ordnung,
                        bool geglaettetAbleiten)
{
    Glaettung g;
    g.fehler = eingabeFehler(x, y, fenster, ordnung);
    if (!g.ok())
        return g;
    const Punkte p = zusammenfassen(x, y);
    if (int(p.x.size()) < fenster) {
        g.fehler = QStringLiteral("Zu wenige Messwerte: Die Kurve hat %1 verschiedene X-Werte, das Fenster "
                                  "umfasst aber %2 Werte. Ein kleineres Fenster wählen.")
                       .arg(p.x.size()).arg(fenster);
        return g;
    }
    g.gleicheX = x.size() - int(p.x.size());
    const Ergebnisse glatt = lokalAusgleichen(p, p.y, fenster, ordnung);
    const Ergebnisse abgeleitet = geglaettetAbleiten ? lokalAusgleichen(p, glatt.wert, fenster, ordnung) : glatt;
    for (int q : p.gruppe) {
        const std::size_t k = std::size_t(q);
        g.werte << glatt.wert[k];
        g.ersteAbleitung << abgeleitet.erste[k];
        g.zweiteAbleitung << abgeleitet.zweite[k];
    }
    return g;
}

QString ableitungsEinheit(const QString &yEinheit, const QString &xEinheit, int stufe)
{
    const QString y = yEinheit.trimmed(), x = xEinheit.trimmed();
    const QString keine = QStringLiteral("---");
    if (y.isEmpty() || x.isEmpty() || y == keine || x == keine)
        return keine;
    // A unit that is a quotient or product of several goes into brackets,
    // so the quotient below reads unambiguously.
    static const QRegularExpression zusammengesetzt(QStringLiteral("[/·*\\s]"));
    auto klammern = [](const QString &e) {
        return e.contains(zusammengesetzt) ? QStringLiteral("(") + e + QStringLiteral(")") : e;
    };
    QString nenner = klammern(x);
    if (stufe == 2)
        nenner += QStringLiteral("²");
    return klammern(y) + QStringLiteral("/") + nenner;
}

} // namespace evaluation
