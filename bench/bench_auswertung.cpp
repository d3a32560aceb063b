// Time of the equivalence-point comparison, of the estimate a titration
// makes after every value, and of the fit of the simulation on computed
// acetic acid titrations of 201 and 2001 values (medians of several runs,
// milliseconds).
#include "chemistry/anpassung.h"
#include "chemistry/simulation.h"
#include "evaluation/aepschaetzung.h"
#include "evaluation/aequivalenzvergleich.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(const std::function<void()> &arbeit, int laeufe)
{
    std::vector<double> ms;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        arbeit();
        ms.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main()
{
    std::printf("%-8s %18s %14s %18s %12s\n", "Werte", "Methodenvergleich", "Schätzung", "Anpassung (ms)", "Schritte");
    for (int n : {201, 2001}) {
        chemistry::AnpassungsEingabe e;
        const double schritt = 20.0 / (n - 1);
        for (int i = 0; i < n; ++i) {
            e.xMl << i * schritt;
            e.ph << chemistry::modellPh(4.76, 0, 0.1, 0.1, 10, i * schritt) + 0.01 * std::sin(i * 12.9898);
        }
        e = chemistry::startwerte(e);
        chemistry::Anpassung a;
        const double tVergleich = median([&] { evaluation::alleMethoden(e.xMl, e.ph); }, 21);
        const double tSchaetzung = median([&] { evaluation::aepSchaetzen(e.xMl, e.ph); }, 21);
        const double tAnpassung = median([&] { a = chemistry::simulationAnpassen(e); }, 5);
        std::printf("%-8d %18.2f %14.3f %18.1f %12d\n", n, tVergleich, tSchaetzung, tAnpassung, a.iterationen);
    }
    return 0;
}
