// One editing step as the difference between two states of the curve store:
// the value lists keep only the part that changed, everything small is kept
// whole, so that a step can be taken back and done again exactly.
#pragma once

#include "data/kurvenspeicher.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>
#include <utility>

namespace editing {

/// What the window shows of the store beside the values: the unit labels of
/// curve 1 and 2 (text and whether shown), the formula labels of the last
/// transformation, the loaded file and the slider positions.
struct Anzeige
{
    std::array<QString, 4> einheitenTexte;    // X, Y of curve 1, X, Y of curve 2
    std::array<bool, 4> einheitenSichtbar{{false, false, false, false}};
    QString xFormel, yFormel;                 // empty: no formula label
    QString geladeneDatei, dateiName;
    int sliderX = 0, sliderY = 0;

    bool operator==(const Anzeige &o) const;
    bool operator!=(const Anzeige &o) const { return !(*this == o); }
};

/// The part of the store an editing step may change, and what the window
/// shows of it. Copies share the value lists until one side changes them.
struct Speicherstand
{
    enum Liste { X, Y, UrX, UrY, Listen };
    std::array<QVector<double>, Listen> werte;

    int wertAnzahl = 0, kurvenAnzahl = 0;
    QVector<int> kurvenEnden, kurvenBereiche;
    bool bereicheAktuell = false;
    int kurve1Ende = 0, kurve2Start = 0;
    std::array<bool, data::Kurvenspeicher::maxKurven> kurveVerborgen{{false, false, false, false}};
    int verborgenAnzahl = 0;
    QStringList xEinheiten, yEinheiten, kurvenInfos;
    QString messInfos;
    std::optional<std::pair<QString, QString>> urEinheitenLabels;
    bool rechteYAchse = false;
    // xMin … yMax, x2Min … y2Max, k1XMin … k1YMax
    std::array<double, 12> grenzen{};
    Anzeige anzeige;

    /// Reads the store's part (the Anzeige stays default).
    static Speicherstand aus(const data::Kurvenspeicher &s);
    /// Writes the store's part back.
    void in(data::Kurvenspeicher &s) const;

    /// Equal bit for bit (a value list compares its doubles as bytes).
    bool operator==(const Speicherstand &o) const;
    bool operator!=(const Speicherstand &o) const { return !(*this == o); }
};

/// The difference between two store states. It keeps, for each value list,
/// the run that differs between them in the state it is not in (the deleted
/// range, the old values of a transformation), and the small rest of both.
class Schritt
{
public:
    /// The step from @p vorher to @p nachher.
    Schritt(const Speicherstand &vorher, const Speicherstand &nachher);

    /// Turns @p nachher (the state after the step) into the state before;
    /// after that the step can be done again.
    void zurueck(Speicherstand &nachher);
    /// Turns @p vorher into the state after; after that it can be taken back.
    void vor(Speicherstand &vorher);

    /// Memory the step holds beyond its object, in bytes (the values held
    /// and the small parts, roughly).
    qint64 bytes() const;

private:
    // The run [anfang, size - endeAbstand) of one list, as the other state has it.
    struct Spanne
    {
        int anfang = 0, endeAbstand = 0;
        QVector<double> andere;
        bool gleich = true;    // the list is the same in both states
    };
    void tauschen(Speicherstand &s, const Speicherstand &klein);

    std::array<Spanne, Speicherstand::Listen> m_spannen;
    Speicherstand m_kleinVorher, m_kleinNachher;    // without their value lists
};

} // namespace editing
