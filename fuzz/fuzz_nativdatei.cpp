// Fuzz target: the reader of native measurement files and the round trip
// read -> write -> read, which must give the same values. Every value read
// must be finite. The reader works on the file's bytes; the same rule
// written with strings (decoded text, lines, words, zahlLesen()) must give
// the same values, rows and skipped lines.
#include "data/nativdatei.h"
#include "numbers/zahllesen.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Checks the native reader against a second, string-based reading of the same bytes. mitText()
// fills this struct line by line, with istTextZeile() picking out the lines it passes over
// silently. The entry point compares it with the reader's result, then writes the values out and
// reads them back.
struct MitText
{
    QVector<double> x, y;
    QStringList zeilen;
    data::Uebersprungen uebersprungen;
};

bool istZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A letter that is not the "e" of an exponent ("1e-05", "2,5E+03").
bool istTextZeile(const QString &z)
{
    for (int i = 0; i < z.size(); ++i) {
        const QChar c = z.at(i);
        const bool buchstabe = c.unicode() < 128 ? (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('z'))
                                                 : c.isLetter();
        if (!buchstabe)
            continue;
        // In "1e-05" the digit before the e and, past the sign, the 0 after it make an exponent;
        // "5e" or "e5" has only one of the two and makes the line text.
        bool exponent = (c == QLatin1Char('e') || c == QLatin1Char('E')) && i > 0
                        && (istZiffer(z.at(i - 1)) || z.at(i - 1) == QLatin1Char('.') || z.at(i - 1) == QLatin1Char(','));
        int j = i + 1;
        if (j < z.size() && (z.at(j) == QLatin1Char('+') || z.at(j) == QLatin1Char('-')))
            ++j;
        exponent = exponent && j < z.size() && istZiffer(z.at(j));
        if (!exponent)
            return true;
    }
    return false;
}

MitText mitText(const QByteArray &inhalt)
{
    MitText r;
    const QStringList zeilen = data::textZeilen(data::dekodiere(inhalt, data::Kodierung::Windows1250));
    // Values can start on the third line at the earliest; the two lines before it are neither read
    // nor counted as skipped.
    for (int nummer = 2; nummer < zeilen.size(); ++nummer) {
        QString zeile = zeilen.at(nummer).trimmed();
        if (zeile.isEmpty() || istTextZeile(zeile))
            continue;
        zeile.replace(QLatin1Char(','), QLatin1Char('.'));
        const QStringList w = data::woerter(zeile, 2);
        // The size test comes first because w.at() must not be called for a word that is not
        // there.
        const std::optional<double> x = w.size() < 2 ? std::nullopt : numbers::zahlLesen(w.at(0));
        const std::optional<double> y = w.size() < 2 ? std::nullopt : numbers::zahlLesen(w.at(1));
        if (!x || !y) {
            r.uebersprungen.zaehle(nummer + 1);
            continue;
        }
        r.x.append(*x);
        r.y.append(*y);
        // x already holds the new value, so its size is the row number: the first pair 0,5 and
        // 7,01 gives "1.  0.5/7.01".
        r.zeilen.append(QStringLiteral("%1.  %2/%3").arg(r.x.size()).arg(w.at(0), w.at(1)));
    }
    return r;
}

bool gleich(const QVector<double> &a, const QVector<double> &b)
{
    // Comparing bytes tells 0.0 from -0.0, which == would not; the size test keeps memcmp inside
    // both arrays.
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(double) * size_t(a.size())) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char *>(daten), int(groesse));
    const data::NativDatei d = data::leseNativDatei(inhalt, QStringLiteral("fuzz.vxl"));
    if (!inhalt.contains('\0')) {
        const MitText t = mitText(inhalt);
        // Line counts must agree even when the reader refuses the file, which it must do exactly
        // when no pair was found.
        if (d.ok() != !t.x.isEmpty() || d.uebersprungen.anzahl != t.uebersprungen.anzahl
            || d.uebersprungen.ersteZeile != t.uebersprungen.ersteZeile)
            std::abort();
        if (d.ok() && (!gleich(d.x, t.x) || !gleich(d.y, t.y) || d.listenZeilen.texte() != t.zeilen))
            std::abort();
    }
    if (!d.ok())
        return 0;
    if (d.x.size() != d.y.size() || d.x.size() != d.listenZeilen.size())
        std::abort();
    for (int i = 0; i < d.x.size(); ++i) {
        if (!std::isfinite(d.x[i]) || !std::isfinite(d.y[i]))
            std::abort();
    }
    const QByteArray geschrieben =
        data::nativDateiInhalt(d.messInfos, d.xEinheit, d.yEinheit, d.x, d.y);
    const data::NativDatei zurueck = data::leseNativDatei(geschrieben, QStringLiteral("fuzz.vxl"));
    // Here == suffices: NaN, which never equals itself, was ruled out above.
    if (!zurueck.ok() || zurueck.x != d.x || zurueck.y != d.y)
        std::abort();
    return 0;
}
