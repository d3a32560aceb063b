// Time of a full redraw of the plot with markers: marker corners, the lines
// per pixel column, rebuilding the marker layer and rendering a
// main-window-sized widget with frame, axes, lines and markers, for growing
// numbers of values.
// Run with QT_QPA_PLATFORM=offscreen; "--widgets" also times one widget per
// marker for comparison, "--png <file>" saves the picture of 1000 values.
#include "plot/linienzug.h"
#include "plot/plotzeichner.h"
#include "plot/punktlage.h"
#include "plot/punktlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The main window's plot: frame, axes and lines under a marker layer.
class PlotFenster : public QWidget
{
public:
    PlotFenster()
    {
        setFixedSize(980, 616);
        setAutoFillBackground(true);
        // As a child widget the layer is painted after this widget's own paintEvent(), so the
        // markers lie on top of the lines, and Qt deletes it with its parent.
        punkte = new PunktLayer(this);
    }

    // The values of all curves one after the other; the same index in both vectors is one point.
    QVector<double> xWerte, yWerte;
    // Two entries per curve, so size() / 2 is the number of curves.
    QVector<int> kurvenBereiche;
    std::array<bool, 4> kurveVerborgen{{false, false, false, false}};
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double punktGroesse = 6.0;
    QVector<plot::Segment> linien;
    plot::Spaltenauszug auszug;
    // Raised before each auszug.aktualisieren(), here and in main(), so no two calls pass the same
    // number, even when the values did not change between runs.
    quint64 stand = 0;
    PunktLayer *punkte;

    // Built anew on each call from the current limits, so datenErzeugen() has to set them before a
    // redraw is computed.
    plot::Abbildung abbildung() const { return plot::Abbildung::normal(xMin, xMax, yMin, yMax); }

    // Everything a redraw does after the data changed; the times of its
    // steps in ms go to @p ms (marker corners, lines, layer).
    void neuZeichnen(double ms[3])
    {
        // The timer runs through without a restart; each later step is the reading minus the steps
        // before it. Readings of 2, 5 and 9 ms give 2, 3 and 4.
        QElapsedTimer uhr;
        uhr.start();
        std::vector<plot::Ecke> ecken =
            plot::punktEcken(xWerte, yWerte, kurvenBereiche, kurveVerborgen, abbildung(), punktGroesse);
        ms[0] = uhr.nsecsElapsed() / 1e6;
        auszug.aktualisieren(xWerte, yWerte, ++stand);
        linien = plot::spaltenLinien(xWerte, yWerte, kurvenBereiche, kurveVerborgen, false, abbildung(), &auszug);
        ms[1] = uhr.nsecsElapsed() / 1e6 - ms[0];
        // The corners are moved into the layer's data, so ecken must not be used after this line.
        punkte->wertmarkenSetzen(PunktLayer::Wertmarken(std::move(ecken), kurvenBereiche, xWerte, yWerte,
                                                        punktGroesse, kurvenBereiche.size() / 2));
        ms[2] = uhr.nsecsElapsed() / 1e6 - ms[0] - ms[1];
    }

protected:
    // Draws the lines as last stored in linien and computes none, so neuZeichnen() has to run
    // before grab() to show new data.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        plot::drawFrame(p);
        plot::drawXAchse(p, 0, xMin, xMax, Qt::darkBlue, false);
        plot::drawYAchse(p, -91, 310, yMin, yMax, Qt::darkBlue, Qt::AlignRight, false);
        plot::drawLines(p, linien, punktGroesse);
    }
};

// Two titration-like curves of n/2 values each, with some noise.
void datenErzeugen(PlotFenster &f, int n)
{
    f.xWerte.clear();
    f.yWerte.clear();
    const int haelfte = n / 2;
    // The fixed start value gives the same noise on every call, which keeps runs of the program
    // comparable.
    unsigned zufall = 12345;
    for (int i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps around by definition, so the overflow here is intended and
        // harmless.
        zufall = zufall * 1103515245u + 12345u;
        // Gives -0.1 to 0.0998 in steps of 0.0002. The first pass has 54236 in the upper bits,
        // remainder 236, hence 0.0472 - 0.1 = -0.0528.
        const double rauschen = ((zufall >> 16) % 1000) / 1000.0 * 0.2 - 0.1;
        // Restarts X at 0 for the second curve: with n = 1000, i = 500 gives j = 0, and both
        // curves end at 24.95.
        const int j = i < haelfte ? i : i - haelfte;
        const double x = 25.0 * j / haelfte;
        const double y = 7 + 5 * std::tanh((x - (i < haelfte ? 12.5 : 15.0)) / 0.8) + rauschen;
        f.xWerte << x;
        f.yWerte << y;
    }
    f.kurvenBereiche = {0, haelfte - 1, haelfte, n};
    // The limits cover both curves including the noise. On empty vectors min_element() returns
    // end(), which must not be dereferenced, so n may not be 0.
    f.xMin = *std::min_element(f.xWerte.begin(), f.xWerte.end());
    f.xMax = *std::max_element(f.xWerte.begin(), f.xWerte.end());
    f.yMin = *std::min_element(f.yWerte.begin(), f.yWerte.end());
    f.yMax = *std::max_element(f.yWerte.begin(), f.yWerte.end());
}

// Sorts its own copy, so the caller's order stays. With an even count it takes the upper middle
// value: of six times the fourth smallest. The vector must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One widget per marker, as a marker widget would be: for comparison only.
class EinzelPunkt : public QFrame
{
public:
    EinzelPunkt(double d, const QColor &f, QWidget *parent) : QFrame(parent), m_d(d), m_farbe(f)
    {
        setMaximumSize(int(d + 2), int(d + 2));
        // A child added to a parent that is already visible stays hidden until it is shown itself.
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        MyPunkt::zeichneForm(p, MyPunkt::Aussehen::Normal, m_d, m_farbe);
    }

private:
    double m_d;
    QColor m_farbe;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream aus(stdout);
    aus.setCodec("UTF-8");
    const QStringList argumente = app.arguments();
    const bool mitWidgets = argumente.contains(QStringLiteral("--widgets"));
    const int pngIndex = argumente.indexOf(QStringLiteral("--png"));
    // value() returns an empty string past the end of the list, so "--png" as the last argument
    // saves nothing.
    const QString pngDatei = pngIndex > 0 ? argumente.value(pngIndex + 1) : QString();

    PlotFenster fenster;
    fenster.show();
    // Handles the events of the first show now, so they do not fall into the first measurement.
    QApplication::processEvents();

    aus << "Werte    Marker  Lage ms  Linien ms  Layer ms  Darstellung ms  gesamt ms  ms je 1000 Werte\n";
    for (int n : {1000, 10000, 30000, 100000}) {
        datenErzeugen(fenster, n);
        std::vector<double> lage, marker, layer, darstellung, gesamt;
        for (int lauf = 0; lauf < 7; ++lauf) {
            double schritte[3];
            QElapsedTimer uhr;
            uhr.start();
            fenster.neuZeichnen(schritte);
            const qint64 t1 = uhr.nsecsElapsed();
            // grab() renders the window and its child widgets at once, without waiting for the
            // event loop, so t2 - t1 holds the whole painting.
            const QPixmap bild = fenster.grab();
            const qint64 t2 = uhr.nsecsElapsed();
            if (lauf == 0) {
                // Saved after t2 was read and in the run that is not counted, so writing the file
                // affects none of the times.
                if (n == 1000 && !pngDatei.isEmpty())
                    bild.save(pngDatei);
                continue;       // warm-up: caches of fonts and marker images
            }
            lage.push_back(schritte[0]);
            marker.push_back(schritte[1]);
            layer.push_back(schritte[2]);
            darstellung.push_back((t2 - t1) / 1e6);
            gesamt.push_back(t2 / 1e6);
        }
        const double g = median(gesamt);
        aus << QString("%1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(n, 6)
                   .arg(fenster.punkte->anzahl(), 8)
                   .arg(median(lage), 8, 'f', 1)
                   .arg(median(marker), 10, 'f', 1)
                   .arg(median(layer), 9, 'f', 1)
                   .arg(median(darstellung), 15, 'f', 1)
                   .arg(g, 10, 'f', 1)
                   .arg(g / n * 1000, 17, 'f', 2);
        aus.flush();
    }

    if (mitWidgets) {
        aus << QStringLiteral("\nZum Vergleich: ein Widget je Marker (Erzeugen, Darstellen, Löschen)\n");
        aus << "Werte  gesamt ms  ms je 1000 Werte\n";
        // Otherwise the layer's markers would be painted along with the widgets and counted in
        // their time.
        fenster.punkte->leeren();
        for (int n : {1000, 3000, 10000}) {
            datenErzeugen(fenster, n);
            // Lines and corners are prepared before the timer starts, and without neuZeichnen(),
            // which would fill the layer again.
            fenster.auszug.aktualisieren(fenster.xWerte, fenster.yWerte, ++fenster.stand);
            fenster.linien = plot::spaltenLinien(fenster.xWerte, fenster.yWerte, fenster.kurvenBereiche,
                                                 fenster.kurveVerborgen, false, fenster.abbildung(), &fenster.auszug);
            const std::vector<plot::Ecke> ecken = plot::punktEcken(
                fenster.xWerte, fenster.yWerte, fenster.kurvenBereiche, fenster.kurveVerborgen, fenster.abbildung(), 6.0);
            QElapsedTimer uhr;
            uhr.start();
            std::vector<std::unique_ptr<EinzelPunkt>> widgets;
            for (int i = 0; i < int(ecken.size()); ++i) {
                if (!ecken[std::size_t(i)].gesetzt())
                    continue;
                const int kurve = data::kurveVonIndex(fenster.kurvenBereiche, i);
                // The window is the Qt parent, but the unique_ptr deletes the widget first; its
                // destructor then removes it from the parent, so it is not deleted twice.
                widgets.emplace_back(new EinzelPunkt(6.0, plot::kurvenFarbe(kurve), &fenster));
                widgets.back()->setToolTip(plot::punktTooltip(i + 1, kurve, 2, 0, 0));
                widgets.back()->move(ecken[std::size_t(i)].punkt());
            }
            fenster.grab();
            // Deleting the widgets and handling the events this leaves behind belong to the
            // measured time.
            widgets.clear();
            QApplication::processEvents();
            const double ms = uhr.nsecsElapsed() / 1e6;
            aus << QString("%1 %2 %3\n").arg(n, 6).arg(ms, 10, 'f', 1).arg(ms / n * 1000, 17, 'f', 2);
            aus.flush();
        }
    }
    return 0;
}
