// Units and info texts of foreign measurement files, by file type.
#include "data/fremdkopf.h"

#include "data/textdatei.h"

#include <QFile>
#include <QStringList>

namespace data {

namespace {

// Compared as whole strings against the upper-case extension, so a new entry must be in capitals
// and a longer extension such as "SPA2" does not match.
const char *const instrumentEndungen[] = {"GCG", "LFK", "TEM", "SPA", "PHA",
                                          "TRA", "ETK", "MAS", "KZT", "RTK"};

/// Cuts line 5 of a parameter file after its last lower-case letter or ")";
/// what follows is padding of the fixed-width line.
QString bisLetztemKleinbuchstaben(const QString &zeile)
{
    // Scans from the end, so trailing digits and capitals go along with the blanks: "Lauf 12   "
    // stops at the "f" and yields "Lauf".
    for (int i = zeile.size() - 1; i >= 0; --i) {
        if (zeile.at(i).isLower() || zeile.at(i) == QLatin1Char(')'))
            return zeile.left(i + 1);
    }
    // Without a lower-case letter or ")" the line adds nothing to the info text.
    return QString();
}

/// Path of a companion file: same base name, the extension in lower case or,
/// failing that, in upper case; nothing when neither exists.
std::optional<QString> begleitDatei(const QString &pfad, const QString &endung)
{
    const int schraegstrich = pfad.lastIndexOf(QLatin1Char('/'));
    const int punkt = pfad.lastIndexOf(QLatin1Char('.'));
    // A dot counts as the start of the extension only after the last slash. In "a.b/messung" the
    // dot is at 1 and the slash at 3, so the whole path stays the base name; the same holds when
    // neither occurs, as both positions are then -1.
    const QString basis = punkt > schraegstrich ? pfad.left(punkt) : pfad;
    // Only the all-lower and all-upper spellings are tried; where file names are case-sensitive, a
    // mixed one such as ".Par" is not found.
    for (const QString &kandidat : {basis + QLatin1Char('.') + endung.toLower(),
                                    basis + QLatin1Char('.') + endung.toUpper()}) {
        if (QFile::exists(kandidat))
            return kandidat;
    }
    return std::nullopt;
}

// A read error is dropped here and looks like an empty file to the header functions, so an
// unreadable companion does not stop loading.
QByteArray inhaltOderLeer(const QString &pfad)
{
    const DateiInhalt datei = leseDatei(pfad);
    return datei.ok() ? datei.inhalt : QByteArray();
}

} // namespace

bool istNativEndung(const QString &dateiEndung)
{
    return dateiEndung.contains(QLatin1String("VXL"));
}

Fremdtyp fremdtyp(const QString &dateiEndung)
{
    // These are substring tests, so an extension such as "DAT2" also counts as a parameter file,
    // unlike the exact comparisons for instrument and CSV files.
    if (dateiEndung.contains(QLatin1String("VXC")) || dateiEndung.contains(QLatin1String("TXT"))
        || dateiEndung.contains(QLatin1String("DAT")))
        return Fremdtyp::Parameter;
    for (const char *endung : instrumentEndungen) {
        if (dateiEndung == QLatin1String(endung))
            return Fremdtyp::Instrument;
    }
    if (dateiEndung.contains(QLatin1String("WER")))
        return Fremdtyp::Wer;
    if (dateiEndung == QLatin1String("CSV"))
        return Fremdtyp::Csv;
    return Fremdtyp::Unbekannt;
}

std::optional<QString> parameterXEinheit(const QString &beschreibung)
{
    // Time is tested first, so a line naming both "sec" and "ml" gives "sec". The lone "s" needs
    // its brackets and blanks, since a bare letter would match inside ordinary words.
    if (beschreibung.contains(QLatin1String("sec")) || beschreibung.contains(QLatin1String("sek"))
        || beschreibung.contains(QLatin1String("( s )")))
        return QStringLiteral("sec");
    if (beschreibung.contains(QLatin1String("ml")))
        return QStringLiteral("ml");
    return std::nullopt;
}

std::optional<QString> parameterYEinheit(const QString &beschreibung)
{
    // First match wins: "mA" must be tested before the bare "A", "mV" before "V".
    static const struct
    {
        const char *suche;
        const char *einheit;
    } regeln[] = {{"pH", "pH"},  {"ph", "pH"}, {"GC", "GC-Int."},      {u8"\u00b0C", u8"\u00b0C"},
                  {"mA", "mA"},  {"I", "mA"},  {"A", "A"},             {"Trans", "Trans."},
                  {"mV", "mV"},  {"V", "V"},   {"U", "V"},             {u8"\u00b5S/cm", u8"\u00b5S/cm"}};
    // Matching is case-sensitive and works anywhere in the line, so table order decides: "Spannung
    // U in mV" reaches "mV" before "U" and gives "mV". A new rule containing one of the single
    // letters must stand before that letter's rule.
    for (const auto &regel : regeln) {
        if (beschreibung.contains(QString::fromUtf8(regel.suche)))
            return QString::fromUtf8(regel.einheit);
    }
    return std::nullopt;
}

FremdKopf parameterKopf(const QByteArray &par)
{
    const QStringList zeilen = textZeilen(dekodiere(par, Kodierung::Ibm850));
    // value() gives an empty string for a line beyond the end, so a short file needs no length
    // checks.
    auto zeile = [&](int nummer) { return zeilen.value(nummer - 1).left(24); };

    const QString beschreibung = zeile(2);
    FremdKopf kopf;
    kopf.typ = Fremdtyp::Parameter;
    kopf.xEinheit = parameterXEinheit(beschreibung).value_or(QString());
    kopf.yEinheit = parameterYEinheit(beschreibung).value_or(QString());
    // The cut follows the first "c" of the line, which need not be the one in "sec": "t in sec
    // Titration" has it at index 7 and leaves " Titration". Lines with "sek" take the other
    // branch, where at most 9 of the 24 characters remain.
    const QString erstesStueck = beschreibung.contains(QLatin1String("sec"))
                                     ? beschreibung.mid(beschreibung.indexOf(QLatin1Char('c')) + 1)
                                     : beschreibung.mid(15);
    kopf.info = erstesStueck + zeile(3) + zeile(4) + bisLetztemKleinbuchstaben(zeile(5));
    return kopf;
}

QString textInfo(const QByteArray &inhalt)
{
    // Decode only the first line: the file may hold many thousand more.
    const int ende = inhalt.indexOf('\n');
    return ersteZeile(dekodiere(ende < 0 ? inhalt : inhalt.left(ende), Kodierung::Windows1250)).left(80);
}

QString instrumentYEinheit(const QString &wort)
{
    if (wort.contains(QLatin1String("pH")) || wort.contains(QLatin1String("ph")))
        return QStringLiteral("pH");
    if (wort.contains(QLatin1String("GC")))
        return QStringLiteral("GC-Int.");
    if (wort.contains(QLatin1String("Extink")))
        return QStringLiteral("Extinkt.");
    if (wort.contains(QLatin1String("Temp")))
        return QStringLiteral("Temp.");
    if (wort.contains(QLatin1String("Transm")))
        return QStringLiteral("Transm.");
    if (wort.contains(QLatin1String("Leit")))
        return QStringLiteral("Leit. mS");
    return wort;
}

FremdKopf instrumentKopf(const QByteArray &inhalt)
{
    // Only the header words are needed; a spectrum may have many thousand lines.
    const QStringList w = woerter(dekodiere(inhalt, Kodierung::Ibm850), 11);
    auto wort = [&](int nummer) { return w.value(nummer - 1); };

    FremdKopf kopf;
    kopf.typ = Fremdtyp::Instrument;
    const QString x = wort(2);
    // A lower-case "s" anywhere in the word is enough, so "s", "sec" and "sek" all become "sec",
    // while "nm" stays.
    kopf.xEinheit = x.contains(QLatin1Char('s')) ? QStringLiteral("sec") : x;
    const QString y = wort(3);
    kopf.yEinheit = y.isEmpty() ? QString() : instrumentYEinheit(y);
    // The bound on w.size() keeps missing words from adding stray blanks: with six words only
    // words 4 to 6 are joined.
    for (int nummer = 4; nummer <= 8 && nummer <= w.size(); ++nummer)
        kopf.info += wort(nummer) + QLatin1Char(' ');
    const QString elftes = wort(11);
    // Words 9 and 10 are skipped. No separator is needed, because word 8 already left a blank
    // behind it.
    if (!elftes.isEmpty() && elftes != QLatin1String("-") && elftes != QLatin1String("0"))
        kopf.info += elftes;
    return kopf;
}

FremdKopf werKopf(const QByteArray &inhalt)
{
    // The header rules look at lines 1 to 18 only.
    const QStringList zeilen = textZeilen(dekodiere(inhalt, Kodierung::Ibm850), 18);
    auto zeile = [&](int nummer) { return zeilen.value(nummer - 1).trimmed(); };

    FremdKopf kopf;
    kopf.typ = Fremdtyp::Wer;
    const QString groesse = zeile(15);
    QString y = zeile(17);
    if (groesse.contains(QLatin1String("Grad Celcius")))
        y = QStringLiteral("\u00b0C");
    else if (groesse.contains(QLatin1String("mA")))
        y = QStringLiteral("mA");
    kopf.xEinheit = zeile(18);
    kopf.yEinheit = y;
    kopf.info = zeile(1) + QLatin1String(", ") + groesse;
    return kopf;
}

FremdKopf ladeFremdKopf(const QString &pfad)
{
    const QString endung = dateiEndung(pfad);
    FremdKopf kopf;
    kopf.typ = fremdtyp(endung);

    switch (kopf.typ) {
    case Fremdtyp::Parameter: {
        const std::optional<QString> par = begleitDatei(pfad, QStringLiteral("par"));
        const bool altformat = endung.contains(QLatin1String("VXC"));
        if (par) {
            const FremdKopf p = parameterKopf(inhaltOderLeer(*par));
            kopf.xEinheit = p.xEinheit;
            kopf.yEinheit = p.yEinheit;
            // Other parameter types take only the units from the ".par" file; their info text is
            // set from their own first line below.
            if (altformat)
                kopf.info = p.info;
        }
        if (altformat) {
            // This runs after the ".par" step so that an existing ".txt" file replaces its info
            // text, even with an empty first line.
            if (const std::optional<QString> txt = begleitDatei(pfad, QStringLiteral("txt")))
                kopf.info = textInfo(inhaltOderLeer(*txt));
        } else {
            kopf.info = textInfo(inhaltOderLeer(pfad));
        }
        break;
    }
    case Fremdtyp::Instrument:
        // The whole header is replaced, including typ, which instrumentKopf() sets to the same
        // value again.
        kopf = instrumentKopf(inhaltOderLeer(pfad));
        break;
    case Fremdtyp::Wer:
        kopf = werKopf(inhaltOderLeer(pfad));
        break;
    case Fremdtyp::Csv:         // headings come from the preview table (csvKopf())
    case Fremdtyp::Unbekannt:
        break;
    }
    return kopf;
}

} // namespace data
