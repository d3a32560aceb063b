// Substance tables: the tab-separated data files of the calculators and the
// simulation, and how a cell of them is read as a number.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace chemistry {

/// Marker values of the acid/base table for "no pKS given" and "no pKB given".
constexpr double keinPKS = -111.0;
constexpr double keinPKB = -222.0;

/// The name of the row that stands for input by the user.
inline const QString eigeneEingaben = QStringLiteral("eigene Eingaben");

/// Splits the content of a table file into rows of cells.
///
/// Lines (LF or CR LF) are split at every TAB, empty fields kept; the line
/// break belongs to no field. Lines beyond
/// @p zeilen and fields beyond @p spalten are dropped.
///
/// @param inhalt the file's bytes, UTF-8
/// @param zeilen row capacity of the table, @param spalten column count
///
/// @return one list of cells per line, at most @p zeilen lists of at most @p spalten cells.
QVector<QStringList> tabelleZerlegen(const QByteArray &inhalt, int zeilen, int spalten);

/// Title of the "file missing" warning for a table key ("HA-Tabelle",
/// "Basen-Tabelle", "HABase-Tabelle", "Puffer-Tabelle", "molareMasse").
///
/// @return the title; empty for an unknown key.
QString tabellenTitel(const QString &schluessel);

/// The text of the "file missing" warning for the path "./datfiles/" + @p datei.
QString fehltText(const QString &datei);

/// A number cell: the project's number rule (decimal point or comma), 0 when
/// the cell is empty or not a number.
double zahlZelle(const QString &zelle);

/// A pK cell of the acid/base table: @p leer when the cell holds nothing but
/// white space (its line break included), otherwise zahlZelle().
double pkZelle(const QString &zelle, double leer);

/// An integer cell (basicity): its base-10 value, 0 when not an integer.
int ganzzahlZelle(const QString &zelle);

} // namespace chemistry
