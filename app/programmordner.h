// Where the program finds what it ships and where it keeps what it writes.
// The read-only data (datfiles/, icons/, hilfe/, beispiele/) lie in one base
// folder; the user's working folder stays the working folder; files the
// program writes for later runs (myadw.dat) go to the user's data folder.
#pragma once

#include <QString>

#include <optional>

namespace programmordner {

/// The base folder of the shipped data: the first of @p aktuell (the working
/// folder at start), @p programm (the folder of the executable) and
/// @p programm/../share/vexolab that holds a folder datfiles/.
///
/// @return the cleaned absolute path; @p aktuell when none of them holds it
QString basisSuchen(const QString &aktuell, const QString &programm);

/// The user's writable data folder of the program
/// (QStandardPaths::AppDataLocation, e.g. ~/.local/share/vexolab).
QString benutzerOrdner();

/// The parameter file of a meter key to read: the user's copy in
/// @p benutzer/datfiles/ when it exists, else the shipped one in
/// @p basis/datfiles/.
QString parameterdateiLesen(const QString &basis, const QString &benutzer, const QString &schluessel);

/// The parameter file of a meter key to write: @p benutzer/datfiles/KEY.dat.
QString parameterdateiSchreiben(const QString &benutzer, const QString &schluessel);

/// @p pfad as messages show it: "./" + the relative path when it lies in the
/// current working folder, else the absolute path.
QString anzeigePfad(const QString &pfad);

/// True when the folder @p ordner holds a measurement file: a file whose
/// extension the load dialog reads as the program's own format or a known
/// foreign type (see data::fremdtyp; a file without extension or with any
/// other extension does not count), or a two-channel folder "zweiKanal_…".
bool haeltMesswerte(const QString &ordner);

/// The folder the load dialog opens in before the user has loaded or saved
/// anything: @p basis/beispiele, when @p dateiPfad is still the initial
/// "~/", the working folder @p arbeitsordner holds no measurement file
/// (haeltMesswerte()) and the examples folder exists; so that a first start
/// after installing shows files to try.
///
/// @return the cleaned absolute path with a trailing "/", or nothing: the
///         dialog opens in @p dateiPfad as usual
std::optional<QString> beispielOrdnerZumLaden(const QString &dateiPfad, const QString &arbeitsordner,
                                              const QString &basis);

} // namespace programmordner
