// The operating system's reason for a port error in German: the C library
// and Qt give it in English ("No such file or directory"), and the program's
// messages are German throughout.
#pragma once

#include <QString>

namespace measurement {

/// The German text of a system reason as QSerialPort::errorString() gives it
/// (the C library's error texts, Qt's "Unknown error").
///
/// Known reasons are compared without regard to case and surrounding
/// blanks. A reason that only repeats "unknown error" (also with a number)
/// and every reason not in the program's table give an empty text, so that
/// no English text reaches a message; the caller's own German description
/// of the error stays.
///
/// @param grund the reason as the system gives it; may be empty
///
/// @return the German reason, or an empty text.
QString systemGrundDeutsch(const QString &grund);

} // namespace measurement
