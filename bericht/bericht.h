// The content of the printed report, without widgets: the results of the
// evaluations as the report lists them, its text sections, the table of
// values and the placement of all these blocks on the pages.
#pragma once

#include "chemistry/anpassung.h"
#include "chemistry/simulation.h"
#include "evaluation/aequivalenzvergleich.h"

#include <QDateTime>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace bericht {

/// One evaluation result as the report lists it.
struct Ergebnis
{
    QString titel;                  ///< e.g. "Äquivalenzpunkt: 3-Geradenmethode (Kurve 1)"
    QStringList zeilen;             ///< the result lines
    QVector<QStringList> tabelle;   ///< optional table; the first row is its head
    int kurve = 0;                  ///< curve (0 to 3) the points lie on
    QVector<QPointF> punkte;        ///< points the plot marks (equivalence points)
};

/// Adds @p e to @p liste. An earlier result with the same title is
/// replaced in its place: evaluating again gives the newer result, not two.
void ergebnisMerken(QVector<Ergebnis> &liste, const Ergebnis &e);

/// The result of the three-line method or the slope method.
///
/// @param methode "3-Geradenmethode" or "Steigungsmethode"
/// @param kurve curve (0 to 3) of the point
/// @param aep the equivalence point (X, Y)
/// @param gleichungen equation texts of the fitted lines; may be empty
Ergebnis aepErgebnis(const QString &methode, int kurve, const QPointF &aep, const QString &xEinheit,
                     const QString &yEinheit, const QStringList &gleichungen = {});

/// The lines of a three-line run without an equivalence point (fewer than
/// three lines): only the equations.
Ergebnis geradenErgebnis(int kurve, const QStringList &gleichungen);

/// The comparison of the four methods: one table row per method (name, X,
/// Y, note), the spread and the verdict.
Ergebnis vergleichsErgebnis(int kurve, const QVector<evaluation::AepPunkt> &punkte,
                            const QString &xEinheit, const QString &yEinheit);

/// The GC area table: area number, area in FE and its percentage of the
/// sum, and the sum.
Ergebnis gcErgebnis(const QVector<double> &flaechen, double summe);

/// The fit of the simulation: pKS (pKS2) and c with their errors, the
/// scatter and the fixed inputs.
Ergebnis anpassungsErgebnis(int kurve, const chemistry::Anpassung &a, double cTitrator, double vTitrandMl);

/// The parameters of a simulated curve.
///
/// @param name the acid or base, @param titrator the titrant's name
Ergebnis simulationsErgebnis(const chemistry::SimEingabe &e, const QString &name, const QString &titrator);

/// One curve of the report's plot and table.
struct Kurve
{
    QString name;                   ///< legend text (legendenName())
    QVector<double> x, y;
    QString xEinheit, yEinheit;
    bool verborgen = false;
    bool berechnet = false;         ///< simulated or fitted: a line without markers
    bool rechteAchse = false;       ///< drawn against the right axis (curve 2)
};

/// Limits of one pair of axes.
struct Achsen
{
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
};

/// Everything the report shows.
struct Daten
{
    QString info;                   ///< the info text: the report's title
    QDateTime zeit;
    QString datei;                  ///< name of the loaded file; may be empty
    QVector<Kurve> kurven;
    Achsen links;                   ///< curve 1 (and every curve without the right axis)
    bool rechteAchse = false;
    Achsen rechts;                  ///< curve 2 in right-axis mode
    QVector<Ergebnis> ergebnisse;
    QStringList schritte;           ///< editing steps in plain words; empty: no section
    bool wertetabelle = false;      ///< append the table of values
    /// How measured curves are drawn, as chosen below the plot: markers only,
    /// a line only, or both. Computed curves are always a line.
    enum class Stil { Punkte, Linien, PunkteLinien };
    Stil stil = Stil::PunkteLinien;
};

/// The legend text of curve @p kurve (0 to 3): "Kurve k: " followed by its
/// info text, else the file name, else "ohne Angabe".
QString legendenName(int kurve, const QString &info, const QString &datei);

/// The title: the info text, or "Messkurven" when there is none.
QString titel(const Daten &d);

/// The line under the title: "Datum: dd.MM.yyyy, hh:mm Uhr" and, when a
/// file is named, "   Datei: " with its name without the folder.
QString kopfzeile(const Daten &d);

/// One section of text below the plot.
struct Abschnitt
{
    QString titel;
    QStringList zeilen;
    QVector<QStringList> tabelle;   ///< first row is the head; repeated on each new page
};

/// The sections in order: each evaluation result ("Auswertungen: keine"
/// when there is none), "Bearbeitungsschritte" numbered 1., 2., … only when
/// there are steps, and "Wertetabelle" (three values side by side) when it
/// is wanted.
QVector<Abschnitt> abschnitte(const Daten &d);

/// The table of values: head "Nr.", ("Kurve",) "X [unit]", "Y [unit]" and
/// one row per value of every shown curve; the column "Kurve" only with
/// more than one curve, the unit of curve 1 in the head.
///
/// @param gruppen the values of that many rows side by side in one row,
///        in reading order (1, 2, 3 | 4, 5, 6 …), the head repeated for each;
///        the cells of the last row's missing values are empty
QVector<QStringList> wertetabelle(const QVector<Kurve> &kurven, int gruppen = 1);

/// The proposed file name: @p wort, then day, short month name of
/// @p locale, year and "_hh.mm" as the image export names its files, e.g.
/// "bericht_5Dez2023_14.30".
QString dateiVorschlag(const QString &wort, const QDateTime &zeit, const QLocale &locale);

/// @p name with "." + @p endung appended unless it already ends so, in any
/// case ("kurve" → "kurve.pdf", "kurve.PDF" stays).
QString mitEndung(const QString &name, const QString &endung);

/// One block of the page flow (a heading, a line, a table row).
struct Block
{
    double hoehe = 0;
    bool mitNaechstem = false;      ///< keep on the page of the next block (headings)
    int kopf = -1;                  ///< a table row: index of its head, repeated on a new page
};

/// Where one block is drawn.
struct Platz
{
    int block = 0;
    int seite = 0;                  ///< 0 for the first page
    double y = 0;                   ///< top edge, in the units of the heights
};

/// Places the blocks one below the other: the first page from @p startErste
/// down to @p seitenEnde, every further page from @p startWeitere. A block
/// that does not fit opens a new page; a heading moves with the block after
/// it; a table row that opens a page gets the table's head repeated above it.
/// A block higher than a whole page still gets a page of its own.
///
/// @return the places in drawing order (repeated heads included).
QVector<Platz> anordnen(const QVector<Block> &bloecke, double startErste, double startWeitere,
                        double seitenEnde);

} // namespace bericht
