// The markers of the plot as one transparent child widget of the main window
// instead of one widget per marker: it paints them (later ones over earlier
// ones), shows their tool tips and reports clicks on them. Its mask is the
// union of the markers' areas, so everywhere else the mouse reaches the main
// window and the widgets below, exactly as if each marker were a widget of
// its own.
//
// The layer holds two kinds of markers. The markers of the values of the
// curve store are data, not records: a corner per value, the colours of the
// curves and the flags they all share; only a value marker that is asked for
// (punktFuerWert(), a click) gets a record of its own, which keeps its own
// flags from then on. A million values thus cost four bytes each, and
// painting them draws each look once per pixel position. The results of the
// evaluations are a few records of their own (setzen(), hinzufuegen()),
// which lie on top of the value markers.
#pragma once

#include "data/kurvenspeicher.h"
#include "plot/mypunkt.h"
#include "plot/punktlage.h"

#include <QHash>
#include <QImage>
#include <QVector>
#include <QWidget>

#include <array>
#include <deque>
#include <map>
#include <vector>

class PunktLayer : public QWidget
{
    Q_OBJECT
public:
    /// Creates the layer over the whole of @p parent (it follows the
    /// parent's size); the marker corners are in the parent's pixels.
    explicit PunktLayer(QWidget *parent);

    /// The markers of the values of the curve store.
    struct Wertmarken
    {
        Wertmarken() = default;
        /// The markers at @p ecken in the colours of their curves.
        Wertmarken(std::vector<plot::Ecke> ecken, const QVector<int> &kurvenBereiche,
                   const QVector<double> &x, const QVector<double> &y, double durchmesser, int kurvenAnzahl);

        std::vector<plot::Ecke> ecken;      ///< one per value (plot::punktEcken())
        QVector<int> kurvenBereiche;        ///< start/end pairs of the curves
        std::array<QColor, 4> farben;       ///< marker colour of each curve
        double durchmesser = 6.0;           ///< marker diameter in pixels
        int kurvenAnzahl = 1;               ///< curves loaded, for the tool tip
        /// The values, for tool tips and the records of clicked markers; they
        /// must stay as they are while the markers are shown.
        const QVector<double> *x = nullptr;
        const QVector<double> *y = nullptr;
    };

    /// Removes every marker. Pointers to markers become invalid.
    void leeren();
    /// Replaces all markers by the markers of the values in @p werte: value
    /// number index + 1, the colour of its curve, the tool tip of
    /// plot::punktTooltip(); flags all clear. Brings the layer up to date at
    /// once (mask, stacking, repaint).
    void wertmarkenSetzen(Wertmarken werte);
    /// Replaces all markers by the records @p punkte (taken over, not copied)
    /// and brings the layer up to date at once. Pointers to old markers
    /// become invalid.
    void setzen(std::deque<MyPunkt> punkte);
    /// Appends one record on top of the others and returns it. The mask and
    /// stacking follow when control returns to the event loop, or at
    /// fertigstellen(). Pointers to other markers stay valid.
    MyPunkt &hinzufuegen(const MyPunkt &punkt);
    /// Brings mask, stacking and painting up to date after hinzufuegen().
    void fertigstellen();

    /// Number of markers: value markers and records.
    int anzahl() const { return m_wertAnzahl + int(m_punkte.size()); }
    bool leer() const { return anzahl() == 0; }
    /// Every marker as a record, in painting order (value markers by value
    /// number, then the records); for looking at a small plot, since each
    /// value marker is made a record here.
    std::vector<MyPunkt> alle() const;

    /// The marker of value number @p wertNr (1-based), the topmost if
    /// several carry it; nullptr when the value has none (outside the area,
    /// hidden curve) or @p wertNr < 1. A value marker gets its record here.
    MyPunkt *punktFuerWert(int wertNr);
    /// The topmost marker whose area contains @p pos (parent pixels), or nullptr.
    MyPunkt *punktBei(const QPoint &pos);

    /// Sets @p flag of every marker to @p wert and repaints,
    /// e.g. alleSetzen(&MyPunkt::dreiGeradenPick, false).
    void alleSetzen(bool MyPunkt::*flag, bool wert);
    /// Repaints the area of one marker (after changing its flags).
    void punktNeuZeichnen(const MyPunkt &punkt) { update(punkt.rechteck()); }

signals:
    /// A mouse press hit @p punkt (the topmost marker under the pointer).
    /// The receiver handles it, e.g. through MyPunkt::klick(); afterwards the
    /// marker's area is repainted. The receiver may replace the markers;
    /// @p punkt is valid only during the call.
    void punktGeklickt(MyPunkt *punkt, Qt::MouseButton taste, Qt::MouseButtons tasten);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *objekt, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    struct Schluessel
    {
        int aussehen;
        QRgb farbe;
        double durchmesser;
        qreal pixelVerhaeltnis;
        bool operator==(const Schluessel &o) const
        {
            return aussehen == o.aussehen && farbe == o.farbe && durchmesser == o.durchmesser
                   && pixelVerhaeltnis == o.pixelVerhaeltnis;
        }
    };
    friend uint qHash(const Schluessel &s, uint seed);

    /// What lies under a point: a record, a value marker, or nothing.
    struct Treffer
    {
        int eintrag = -1;   // position in m_punkte
        int wert = -1;      // index of a value
    };

    const QImage &bild(MyPunkt::Aussehen a, const QColor &farbe, double durchmesser);
    void maskeAktualisieren();
    void indexAktualisieren();
    void spaeterFertigstellen();
    void wertmarkenLeeren();
    void gitterBauen();
    int kurveVon(int wert) const;
    MyPunkt wertPunkt(int wert) const;
    MyPunkt &geweckt(int wert);
    Treffer trefferBei(const QPoint &pos) const;
    int wertBei(const QPoint &pos) const;
    /// The values whose markers are to be drawn for the corners in
    /// @p eckenBereich to give the picture of drawing all of them, ascending.
    std::vector<int> zuMalendeWerte(const QRect &eckenBereich);
    void wertmarkenMalen(QPainter &maler, const QRect &bereich, const QRegion &region, bool einfach);

    // Records, in creation order.
    std::deque<MyPunkt> m_punkte;
    std::vector<int> m_wertIndex;       // value number -> position in m_punkte, or -1
    bool m_indexVeraltet = false;
    bool m_fertigAusstehend = false;    // hinzufuegen() waits for fertigstellen()
    bool m_zeitgeberLaeuft = false;

    // Value markers.
    Wertmarken m_werte;
    int m_wertAnzahl = 0;               // values with a corner
    QVector<data::Kurvenabschnitt> m_abschnitte;
    std::map<int, MyPunkt> m_geweckt;   // value index -> its own record
    MyPunkt m_vorlage;                  // the flags of every value marker without a record
    // The last value with its corner at each position of m_gitterRahmen
    // (-1: none): what a click there hits, and where the mask lies.
    QRect m_gitterRahmen;
    std::vector<int> m_gitter;
    std::vector<quint64> m_gemalt;      // while painting: positions already drawn

    QHash<Schluessel, QImage> m_bilder; // rendered look of each marker kind
};
