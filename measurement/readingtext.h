// The number-text rule of the live measurement: how a reading becomes
// text for the live display, how meter bytes become text, and how a text
// line shows an overload. Texts become numbers by zahlLesen() (ui/zahllesen.h).
// The byte forms give the same results without a string for the ASCII
// bytes that meters send; they run for every frame.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace measurement {

/// Text of a reading as the program shows it: `QString("%1").arg(value)`,
/// format 'g' with the default precision (6 significant digits), C locale.
///
/// @return for example "1.23457", "-0.0123", "1.234e+06"
QString readingText(double value);

/// The reading text read back as a number, zahlOderNull(readingText(value)),
/// computed without a string: @p value rounded to six significant digits
/// (half away from zero, as the text rounds), 0 for a value that is not
/// finite, and 0 (not -0) for a zero.
double readingTextValue(double value);

/// Text of an overload in the live display.
inline QString overloadText()
{
    return QStringLiteral("OL");
}

/// Turns meter bytes into text: up to the first NUL byte; UTF-8 when the bytes
/// are valid UTF-8, otherwise Latin-1 (8-bit text).
QString eightBitText(const QByteArray &bytes);

/// The length of eightBitText() when it is the bytes themselves: the bytes up
/// to the first NUL, when all of them are ASCII.
///
/// @return the length, or -1 when a byte above 127 comes before the first NUL
int asciiTextLength(std::string_view bytes);

/// Whether a text line of a meter shows an overload: one of its blank-separated
/// words is "OL" or "0L" (letter O or digit zero, either case, with any sign
/// and points, such as ".OL", "O.L" or "-0.L"), or "OVER".
///
/// @return true for "DC   OL     V\r", "  O.L\r\n" and "OVER\r\n"; false for
///         "DC  1.234  V\r".
bool textShowsOverload(const QString &text);

/// textShowsOverload() of a text of ASCII bytes.
bool textShowsOverload(std::string_view ascii);

/// zahlLesen() of a text whose characters are the bytes of @p text read as
/// Latin-1; without a string when they are all ASCII.
std::optional<double> latin1Number(std::string_view text);

/// textShowsOverload(eightBitText(bytes)), without a string when the bytes
/// are ASCII up to their first NUL.
bool eightBitTextShowsOverload(std::string_view bytes);

/// The display text of a frame meter gathered on the stack: at most 8
/// characters, the bytes read as Latin-1.
struct DisplayChars
{
    char text[8];
    int size = 0;

    void add(char c) { text[size++] = c; }
    QString toString() const { return QString::fromLatin1(text, size); }
    /// The text read by zahlLesen().
    std::optional<double> number() const { return latin1Number({text, std::size_t(size)}); }
};

} // namespace measurement
