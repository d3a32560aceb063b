// The markers of the plot as one transparent child widget of the main window
// instead of one widget per marker: it keeps the markers in creation order,
// paints them (later ones over earlier ones), shows their tool tips and
// reports clicks on them. Its mask is the union of the markers' areas, so
// everywhere else the mouse reaches the main window and the widgets below,
// exactly as if each marker were a widget of its own.
#pragma once

#include "plot/mypunkt.h"
#include "plot/punktlage.h"

#include <QHash>
#include <QImage>
#include <QVector>
#include <QWidget>

#include <deque>
#include <vector>

class PunktLayer : public QWidget
{
    Q_OBJECT
public:
    /// Creates the layer over the whole of @p parent (it follows the
    /// parent's size); the marker corners are in the parent's pixels.
    explicit PunktLayer(QWidget *parent);

    /// Value markers for the placed values: colour of their curve, value
    /// number index + 1, X and Y, and the tool tip of plot::punktTooltip()
    /// (made when shown, MyPunkt::tipText()).
    ///
    /// @param plaetze from plot::punktePlatzieren()
    /// @param xWerte, yWerte the values of all curves
    /// @param kurvenAnzahl number of curves loaded (for the tool tip)
    /// @param punktGroesse marker diameter in pixels
    static std::deque<MyPunkt> wertPunkte(const QVector<plot::PunktPlatz> &plaetze,
                                           const QVector<double> &xWerte,
                                           const QVector<double> &yWerte, int kurvenAnzahl,
                                           double punktGroesse);

    /// Removes every marker. Pointers to markers become invalid.
    void leeren();
    /// Replaces all markers by @p punkte and brings the layer up to date at
    /// once (mask, stacking, repaint). Pointers to old markers become invalid.
    /// The markers are taken over, not copied: a million of them are not
    /// held twice.
    void setzen(std::deque<MyPunkt> punkte);
    /// Appends one marker on top of the others and returns it. The mask and
    /// stacking follow when control returns to the event loop, or at
    /// fertigstellen(). Pointers to other markers stay valid.
    MyPunkt &hinzufuegen(const MyPunkt &punkt);
    /// Brings mask, stacking and painting up to date after hinzufuegen().
    void fertigstellen();

    int anzahl() const { return int(m_punkte.size()); }
    bool leer() const { return m_punkte.empty(); }
    MyPunkt &operator[](int i) { return m_punkte[std::size_t(i)]; }
    std::deque<MyPunkt>::iterator begin() { return m_punkte.begin(); }
    std::deque<MyPunkt>::iterator end() { return m_punkte.end(); }

    /// The marker of value number @p wertNr (1-based), the topmost if
    /// several carry it; nullptr when the value has none (outside the area,
    /// hidden curve) or @p wertNr < 1.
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

    const QImage &bild(MyPunkt::Aussehen a, const MyPunkt &p);
    void maskeAktualisieren();
    void indexAktualisieren();
    void spaeterFertigstellen();

    std::deque<MyPunkt> m_punkte;
    std::vector<int> m_wertIndex;       // value number -> position in m_punkte, or -1
    bool m_indexVeraltet = false;
    bool m_fertigAusstehend = false;    // hinzufuegen() waits for fertigstellen()
    bool m_zeitgeberLaeuft = false;
    QHash<Schluessel, QImage> m_bilder; // rendered look of each marker kind
};
