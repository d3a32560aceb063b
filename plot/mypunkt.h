// One marker of the plot: a small rounded square for a value (or for a
// result of an evaluation) with its value number, values and display flags.
// It is a plain record, not a widget; a PunktLayer holds, paints and hit-tests
// the markers.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

class MyPunkt
{
public:
    /// How the marker looks, by the first flag that applies.
    enum class Aussehen {
        Keins,          ///< nothing visible (invisible or see-through)
        Gedrueckt,      ///< red fill, red outline; shown once
        Aequivalenz,    ///< blue fill, red outline 2 pixels wide
        Hervorgehoben,  ///< red fill, outline in its colour
        Normal          ///< filled and outlined in its colour
    };

    /// What the main window has to do after a click on the marker.
    enum class KlickAktion {
        Keine,              ///< nothing more
        DreiGeradenGrenze,  ///< the value (wertNr − 1) is a limit of a regression line
        Info,               ///< show the value in an information box
        GcGrenze,           ///< the value is a limit of a peak area
        Loeschen            ///< delete the value (wertNr − 1)
    };

    MyPunkt() = default;
    MyPunkt(double durchmesser, const QColor &farbe);

    double durchmesser = 6.0;   ///< side of the square in pixels
    QColor farbe;
    double x = 0.0, y = 0.0;    ///< the value
    QPoint ecke;                ///< top-left corner in the layer's (main window's) pixels
    QString tip;                ///< tool tip text; empty: none (unless a value tip, below)
    int wertNr = 0;             ///< 1-based number of the value in the store
    /// Curve of a value marker whose tool tip is made from wertNr, x and y
    /// when it is shown (plot::punktTooltip()), so that a plot with a million
    /// markers keeps no text per marker; -1: only `tip` counts.
    signed char tipKurve = -1;
    signed char tipKurvenAnzahl = 0;  ///< curves loaded, for the value tip

    bool hervorgehoben = false;     ///< drawn red until cleared
    bool gedrueckt = false;         ///< drawn red at the next paint only
    bool dreiGeradenPick = false;   ///< a click picks a regression-line limit
    bool unsichtbar = false;        ///< not drawn, still clickable (tool tip carriers)
    bool aequivalenzPunkt = false;  ///< drawn as the equivalence point
    bool durchsichtig = false;      ///< not drawn (also hides an equivalence point)
    bool gcPick = false;            ///< a click picks a peak-area limit
    bool loeschPick = false;        ///< a click deletes the value

    /// The tool tip text: `tip` when set, otherwise the value tip when
    /// tipKurve is set, otherwise "" (no tool tip).
    QString tipText() const;

    /// The area the marker covers and answers clicks in: its corner and
    /// int(durchmesser + 2) pixels wide and high.
    QRect rechteck() const;

    /// The look by the first matching flag: pressed, invisible, equivalence
    /// point (none when also see-through), see-through, highlighted, normal.
    Aussehen aussehen() const;

    /// Paints the marker at its corner, clipped to rechteck(), and clears
    /// the pressed flag.
    void paint(QPainter &p);

    /// Paints the rounded square of look @p a with side @p durchmesser and
    /// colour @p farbe at the painter's origin (no clipping).
    static void zeichneForm(QPainter &p, Aussehen a, double durchmesser, const QColor &farbe);

    /// Applies a mouse press with @p taste to the flags and says what
    /// follows: any button but the left one clears the highlight; a left
    /// click highlights the marker when it picks a limit, is an ordinary
    /// value marker (information box) or deletes its value. Invisible and
    /// equivalence-point markers without a pick flag do nothing.
    KlickAktion klick(Qt::MouseButton taste);
};
