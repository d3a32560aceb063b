// Converter parameter files and port settings.
#include "measurement/parameterdatei.h"

#include <QStringList>

#include "measurement/protocols.h"
#include "numbers/zahllesen.h"

namespace measurement {

namespace {

// Index of the first candidate that `text` contains, or -1.
int firstContained(const QString &text, const QStringList &candidates)
{
    // List order decides when a text contains several candidates, so a candidate that is part of
    // another must stand after it: "9600 Baud" contains both "9600" and "600".
    for (int i = 0; i < candidates.size(); ++i) {
        if (text.contains(candidates.at(i)))
            return i;
    }
    return -1;
}

// Index of the candidate a numeric parameter names, or -1. A text that is a
// number is read as one, so that "1,5" stop bits are 1.5 and not 1; any other
// text ("9600 Baud") takes the first candidate it contains.
int chosenNumber(const QString &text, const QStringList &candidates)
{
    const std::optional<double> zahl = numbers::zahlLesen(text);
    // Only a text that is no number as a whole is searched for substrings.
    if (!zahl)
        return firstContained(text, candidates);
    for (int i = 0; i < candidates.size(); ++i) {
        // Both sides go through zahlLesen(), so different spellings of one number compare equal:
        // "1,5" matches "1.5".
        if (numbers::zahlLesen(candidates.at(i)) == zahl)
            return i;
    }
    // There is no fallback to the substring search here: "57600" contains "600" and would
    // otherwise select 600 baud instead of leaving the default.
    return -1;
}

// One line of a parameter file holds one text: a line break would split it.
QString eineZeile(const QString &text)
{
    QString t = text;
    // Each character is replaced singly, so a CR LF inside the text becomes two blanks; at either
    // end trimmed() removes them.
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.trimmed();
}

// The labels are parameters because the two summaries differ in the blank after the colon.
QString joined(const Wandlerparameter &p, const QString &dtrLabel, const QString &rtsLabel)
{
    const QString sep = QStringLiteral(", ");
    return p.geraetName + sep + p.baudrate + sep + p.paritaet + sep + p.datenbits + sep
           + p.stoppbits + sep + p.sendezeichen + sep + dtrLabel + p.dtr + sep + rtsLabel + p.rts;
}

} // namespace

// Compares the texts, not their meaning: stop bits "1,5" and "1.5" are unequal although
// portSettings() treats them alike.
bool Wandlerparameter::operator==(const Wandlerparameter &o) const
{
    return geraetName == o.geraetName && baudrate == o.baudrate && paritaet == o.paritaet
           && datenbits == o.datenbits && stoppbits == o.stoppbits
           && sendezeichen == o.sendezeichen && dtr == o.dtr && rts == o.rts;
}

QString parameterdateiPfad(const QString &geraetSchluessel)
{
    // The path is relative, so it depends on the working directory of the process.
    return QStringLiteral("./datfiles/") + geraetSchluessel + QStringLiteral(".dat");
}

Wandlerparameter parseParameterdatei(const QByteArray &utf8)
{
    // Splitting at the line feed alone also serves CR LF files, since trimmed() removes the
    // carriage return left at the end of each line.
    QStringList lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    // Padding to eight lines keeps every at() below in range, even for empty input, which splits
    // into one empty line.
    while (lines.size() < 8)
        lines.append(QString());
    Wandlerparameter p;
    p.geraetName = lines.at(0).trimmed();
    p.baudrate = lines.at(1).trimmed();
    p.paritaet = lines.at(2).trimmed();
    p.datenbits = lines.at(3).trimmed();
    p.stoppbits = lines.at(4).trimmed();
    p.sendezeichen = lines.at(5).trimmed();
    // remove() changes its string in place, hence the copy of the constant list entry. "Dtr: true"
    // becomes " true", then "true".
    p.dtr = QString(lines.at(6)).remove(QStringLiteral("Dtr:")).trimmed();
    p.rts = QString(lines.at(7)).remove(QStringLiteral("Rts:")).trimmed();
    return p;
}

SerialPort::Settings portSettings(const Wandlerparameter &p, const QString &portName)
{
    SerialPort::Settings s;
    s.name = portName;
    static const QStringList bauds = {QStringLiteral("19200"), QStringLiteral("9600"),
                                      QStringLiteral("4800"),  QStringLiteral("2400"),
                                      QStringLiteral("1200"),  QStringLiteral("600")};
    // Runs parallel to bauds: "2400" is found at index 3 and gives 2400. A change to one list
    // needs the same change in the other.
    static const qint32 baudValues[] = {19200, 9600, 4800, 2400, 1200, 600};
    int i = chosenNumber(p.baudrate, bauds);
    if (i >= 0)
        s.baud = baudValues[i];

    // "ungerade" must precede "gerade", which it contains: "ungerade (odd)" stops at index 1 and
    // gives Odd.
    static const QStringList parities = {QStringLiteral("keine"), QStringLiteral("ungerade"),
                                         QStringLiteral("gerade")};
    static const SerialPort::Parity parityValues[] = {
        SerialPort::Parity::None, SerialPort::Parity::Odd, SerialPort::Parity::Even};
    i = firstContained(p.paritaet, parities);
    if (i >= 0)
        s.parity = parityValues[i];

    static const QStringList dataBits = {QStringLiteral("5"), QStringLiteral("6"),
                                         QStringLiteral("7"), QStringLiteral("8")};
    i = chosenNumber(p.datenbits, dataBits);
    // The candidates run from 5 without a gap, so the index gives the value: "7" is at index 2,
    // and 5 + 2 = 7.
    if (i >= 0)
        s.dataBits = 5 + i;

    // "1.5" comes before "1" because a text such as "1.5 Bit" contains both.
    static const QStringList stopBits = {QStringLiteral("1.5"), QStringLiteral("2"),
                                         QStringLiteral("1")};
    static const SerialPort::StopBits stopValues[] = {
        SerialPort::StopBits::OneAndHalf, SerialPort::StopBits::Two, SerialPort::StopBits::One};
    i = chosenNumber(p.stoppbits, stopBits);
    if (i >= 0)
        s.stopBits = stopValues[i];

    // Unlike the settings above, both lines are always assigned; an empty text or "True" switches
    // the line off, whatever the default.
    s.dtr = p.dtr.contains(QStringLiteral("true"));
    s.rts = p.rts.contains(QStringLiteral("true"));
    return s;
}

QString wandlerText(const Wandlerparameter &p)
{
    return joined(p, QStringLiteral("Dtr: "), QStringLiteral("Rts: "));
}

Wandlerparameter dialogEingabe(const Wandlerparameter &roh)
{
    Wandlerparameter p = roh;
    p.geraetName = eineZeile(roh.geraetName);
    p.baudrate = eineZeile(roh.baudrate);
    p.sendezeichen = eineZeile(roh.sendezeichen).toUpper();
    return p;
}

QString dialogWandlerText(const Wandlerparameter &p)
{
    return joined(p, QStringLiteral("Dtr:"), QStringLiteral("Rts:"));
}

// Expects texts without line breaks, as dialogEingabe() leaves the typed ones: a name holding one
// would push its second half into the baud rate line and shift all later parameters.
QString myadwDateiText(const Wandlerparameter &p)
{
    // Line by line, not the summary with its ", " made line feeds: a name
    // such as "Voltcraft, VC-820" must stay one line.
    const QStringList zeilen = {p.geraetName, p.baudrate, p.paritaet, p.datenbits, p.stoppbits,
                                p.sendezeichen, QStringLiteral("Dtr:") + p.dtr, QStringLiteral("Rts:") + p.rts};
    return zeilen.join(QLatin1Char('\n'));
}

data::Meldung speichereMyadw(const QString &pfad, const Wandlerparameter &p)
{
    return data::schreibeDatei(pfad, myadwDateiText(p).toUtf8());
}

bool sendefelderVerbergen(const Wandlerparameter &p)
{
    // A hyphen counts only in the send character, so the name "ADW-16" alone hides nothing;
    // neither does an empty send character.
    return isDauersender(p.geraetName) || p.sendezeichen.contains(QLatin1Char('-'));
}

} // namespace measurement
