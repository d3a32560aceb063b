// Transforming all X or all Y values of a curve: the seven fixed functions
// and the free formula, the texts of their dialogs, and the result of one
// transformation as the main window applies it.
#pragma once

#include "data/textdatei.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace editing {

enum class Achse { X, Y };

/// The kinds of transformation, in the order of the choice dialog.
enum class Umrechnungsart {
    Faktor,           ///< f · v
    Summand,          ///< v + a
    Kehrwert,         ///< 1/v
    KehrwertQuadrat,  ///< 1/(v·v)
    Ln,               ///< ln v
    Lg,               ///< lg v
    Zehnhoch,         ///< 10^v
    Formel            ///< v^a + b·v + c
};
constexpr int umrechnungsArtenAnzahl = 8;

/// Names of the kinds as the choice dialog lists them ("f * Wert" …).
QStringList umrechnungsNamen();

/// What the input dialog of one kind and axis shows.
struct UmrechnungsDialog
{
    QString titel;
    QString label;          ///< label beside the line edit, or the only text
    QString kopf;           ///< formula only: heading across the top
    QString vorgabe;        ///< preset of the line edit
    bool eingabe = true;    ///< the line edit is shown (and has the focus)
    QString schluessel;     ///< kind key: "f_mal_x" … "YFormel"
    int breite = 280;
    int hoehe = 160;
};

/// The input dialog of kind @p art for axis @p achse.
UmrechnungsDialog umrechnungsDialog(Umrechnungsart art, Achse achse);

/// Kind and axis named by a kind key.
struct ArtUndAchse
{
    Umrechnungsart art;
    Achse achse;
};

/// @return kind and axis of @p schluessel, or nothing for an unknown key.
std::optional<ArtUndAchse> artAusSchluessel(const QString &schluessel);

/// The outcome of one transformation of one axis.
struct Umrechnung
{
    enum class Status {
        Ok,           ///< werte holds the new values of the axis
        Undefiniert,  ///< a value could not be transformed: meldung (about box), then restore
        Abgelehnt     ///< formula rejected: meldung (information box), restore, reopen the choice
    };
    Status status = Status::Ok;
    QVector<double> werte;
    /// Ok: text of the axis' formula label ("<font color=red>" … "</font>").
    QString label;
    /// Formula, once accepted: "Umrechnungsformel: X = …" for the status bar.
    QString statusText;
    data::Meldung meldung;
};

/**
 * @brief Applies a fixed function (every kind but Formel) to all values.
 *
 * Stops when the function is not defined for a value (0 for the reciprocals,
 * 0 or less for the logarithms: the first such value counts), and otherwise
 * at the first value whose result is not a finite number (an overflow such
 * as 10^400), so that no such value ever reaches the curve.
 *
 * @param art a fixed function
 * @param achse the axis transformed, for the texts
 * @param werte all values of the axis, in order
 * @param parameter factor f (Faktor) or summand a (Summand); ignored otherwise
 *
 * @return Ok with the new values and the label "<font color=red>op</font>",
 *         or Undefiniert with the title and text of the about box.
 */
Umrechnung funktionAnwenden(Umrechnungsart art, Achse achse, const QVector<double> &werte,
                            double parameter);

/**
 * @brief Computes f(v) for every value, stopping at the first result that
 * is not a finite number.
 *
 * @param operation the transformation as the axis label shows it
 *
 * @return Ok with the new values and the label "<font color=red>" +
 *         operation + "</font>", or Undefiniert with nichtDarstellbar().
 */
Umrechnung werteBerechnen(Achse achse, const QVector<double> &werte,
                          const std::function<double(double)> &f, const QString &operation);

/// The number typed for a factor or a summand.
struct ParameterEingabe
{
    double wert = 0.0;
    /// Set when the text is not a number: the dialog refuses it and stays open.
    data::Meldung fehler;
    bool ok() const { return fehler.text.isEmpty(); }
};

/**
 * @brief Reads the factor f or the summand a typed into the input dialog.
 *
 * The text is read by zahlLesen() (decimal comma allowed). A text that is no
 * finite number would silently become 0 and, as a factor, wipe every value,
 * so it is refused instead.
 *
 * @param art the kind; only Faktor and Summand take a number
 * @param text the line edit's text
 *
 * @return the number (0 for kinds without a number), or the German warning
 *         "Eingabe nicht korrekt" naming the text.
 */
ParameterEingabe parameterLesen(Umrechnungsart art, const QString &text);

/// "X" or "Y".
QString achsenBuchstabe(Achse achse);

/// The about box when the result for value @p wert is no finite number
/// (@p ergebnis NaN: not defined; infinite: too large), ending with
/// urWerteHinweis.
data::Meldung nichtDarstellbar(Achse achse, double wert, double ergebnis);

/// Line that every about box of a stopped transformation ends with.
extern const QString urWerteHinweis;

} // namespace editing
