// Converter parameters: reading a meter's parameter file, turning
// the parameter texts into port settings, the summary shown in `lE_Wandler`,
// and the text of "myadw.dat" that the parameter dialog writes.
#pragma once

#include <QByteArray>
#include <QString>

#include "data/textdatei.h"
#include "measurement/serialport.h"

namespace measurement {

/// The eight `Wandlerparameter`, as texts, in file order.
struct Wandlerparameter
{
    QString geraetName;   ///< line 1; selects the decoder (protocolFor())
    QString baudrate;     ///< line 2, e.g. "2400"
    QString paritaet;     ///< line 3, e.g. "ungerade (odd)"
    QString datenbits;    ///< line 4, e.g. "7"
    QString stoppbits;    ///< line 5, e.g. "1", "1.5", "2"
    QString sendezeichen; ///< line 6; "-" means none (the meter sends by itself)
    QString dtr;          ///< line 7 without "Dtr:"; containing "true" switches DTR on
    QString rts;          ///< line 8 without "Rts:"; containing "true" switches RTS on

    bool operator==(const Wandlerparameter &o) const;
};

/// "./datfiles/" + key + ".dat", the parameter file of a meter key ("vc820", "myadw", ...).
QString parameterdateiPfad(const QString &geraetSchluessel);

/// Reads the text of a parameter file: UTF-8, one parameter per line, each
/// line trimmed; "Dtr:" is removed from line 7 and "Rts:" from line 8 before
/// trimming; lines after the eighth are ignored; missing lines stay empty.
Wandlerparameter parseParameterdatei(const QByteArray &utf8);

/// Port settings of the parameters: each of
/// baud rate, parity, data bits and stop bits takes the first candidate text
/// the parameter contains — baud "19200", "9600", "4800", "2400", "1200",
/// "600"; parity "keine", "ungerade", "gerade"; data bits "5", "6", "7", "8";
/// stop bits "1.5", "2", "1" — and keeps the SerialPort::Settings default when
/// it contains none. A baud rate, data bits or stop bits text that is a number
/// (zahlLesen(): "1,5" is 1.5) takes the candidate of that number, or the
/// default when no candidate has it. DTR and RTS are on when their text
/// contains "true", else off.
///
/// @param portName the port chosen in `cB_portBox`, copied into Settings::name.
SerialPort::Settings portSettings(const Wandlerparameter &p, const QString &portName = QString());

/// `lE_Wandler` after loading a parameter file: the eight texts joined by
/// ", ", with "Dtr: " and "Rts: " before the last two.
QString wandlerText(const Wandlerparameter &p);

/// The dialog's input as the program takes it: name, baud rate and send
/// character as one line each (line breaks become blanks) and trimmed, the
/// send character in upper case, the rest unchanged. What a parameter file
/// can hold, so that "myadw.dat" reads back the same.
Wandlerparameter dialogEingabe(const Wandlerparameter &roh);

/// `lE_Wandler` after the parameter dialog: the eight texts joined by ", ",
/// with "Dtr:" and "Rts:" (no blank) before the last two.
QString dialogWandlerText(const Wandlerparameter &p);

/// Text of "myadw.dat": the eight parameters one per line in file order, with
/// "Dtr:" and "Rts:" before the last two and no line feed after the last line,
/// so that parseParameterdatei() reads back the parameters of dialogEingabe()
/// even when a text holds ", " (as in "Voltcraft, VC-820"). Write it as UTF-8,
/// the encoding parseParameterdatei() reads.
QString myadwDateiText(const Wandlerparameter &p);

/**
 * @brief Writes "myadw.dat" (myadwDateiText(), UTF-8) to @p pfad, replacing
 * an existing file only when the new one has been written completely.
 *
 * @return an empty Meldung on success, otherwise a German warning
 *         (data::schreibeDatei()); the old file then stays as it was.
 */
data::Meldung speichereMyadw(const QString &pfad, const Wandlerparameter &p);

/// Whether `lE_sendEdit_usb` and `l_sendezeichen` are hidden: the name contains "VC-820", "UT70B" or "MS8250D", or the send
/// character contains "-".
bool sendefelderVerbergen(const Wandlerparameter &p);

} // namespace measurement
