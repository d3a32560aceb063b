// Cells of foreign tables: numbers with groups, date-times and headings.
#include "data/tabellenzellen.h"

#include "numbers/zahllesen.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

namespace data {

namespace {

// Whole-cell patterns; a group after the first has exactly three digits, so
// "1.5" can never be taken for a group.
const QRegularExpression &gruppenMitKomma()
{
    static const QRegularExpression r(QStringLiteral("^[+-]?\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
    return r;
}

const QRegularExpression &gruppenMitPunkt()
{
    static const QRegularExpression r(QStringLiteral("^[+-]?\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
    return r;
}

// Seconds of a day and a clock time; counting days keeps the result free of
// time zones and daylight saving.
std::optional<double> sekundenVon(int jahr, int monat, int tag, int stunde, int minute, double sekunde)
{
    const QDate datum(jahr, monat, tag);
    if (!datum.isValid() || stunde > 23 || minute > 59 || !(sekunde >= 0 && sekunde < 61))
        return std::nullopt;
    // Counted from 1 January 2000, so that a double keeps far finer than
    // microseconds for the dates of any measurement.
    constexpr qint64 jahr2000 = 2451545;
    return double(datum.toJulianDay() - jahr2000) * 86400.0 + stunde * 3600.0 + minute * 60.0 + sekunde;
}

// Seconds and their fraction: "37", "37.5", "37,5"; "::608" are milliseconds.
double sekundenText(const QString &ganz, const QString &trenner, const QString &bruch)
{
    double s = ganz.isEmpty() ? 0.0 : ganz.toInt();
    if (bruch.isEmpty())
        return s;
    if (trenner == QLatin1String("::") || trenner == QLatin1String(":"))
        return s + bruch.toInt() / 1000.0;
    return s + (QStringLiteral("0.") + bruch).toDouble();
}

const QRegularExpression &laufAnfang()
{
    static const QRegularExpression r(
        QStringLiteral("^\\s*((?:Run|Lauf)\\s*#?\\s*\\d+|Latest|Data\\s*Set\\s*#?\\s*\\d*|Datensatz\\s*\\d*)\\s*:\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}

const QRegularExpression &laufEnde()
{
    static const QRegularExpression r(QStringLiteral("\\s+((?:Run|Lauf)\\s*#?\\s*\\d+)\\s*$"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}

} // namespace

std::optional<double> zelleAlsZahl(const QString &zelle, QChar dezimal)
{
    const QString t = zelle.trimmed();
    if (dezimal == QLatin1Char(',') && gruppenMitKomma().match(t).hasMatch()) {
        QString ohne = t;
        ohne.remove(QLatin1Char('.'));
        return numbers::zahlLesen(ohne);
    }
    if (dezimal == QLatin1Char('.') && gruppenMitPunkt().match(t).hasMatch()) {
        QString ohne = t;
        ohne.remove(QLatin1Char(','));
        return numbers::zahlLesen(ohne);
    }
    return numbers::zahlLesen(t);
}

QChar dezimalzeichenVon(const QString &zelle)
{
    const int komma = zelle.lastIndexOf(QLatin1Char(','));
    const int punkt = zelle.lastIndexOf(QLatin1Char('.'));
    if (komma < 0 && punkt < 0)
        return QChar();
    return komma > punkt ? QLatin1Char(',') : QLatin1Char('.');
}

std::optional<double> datumZeitSekunden(const QString &zelle)
{
    static const QRegularExpression deutsch(QStringLiteral(
        "^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})[ T]+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:([.,])(\\d{1,9}))?)?$"));
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:([.,])(\\d{1,9}))?)?"
        "(Z|([+-])(\\d{2}):?(\\d{2}))?$"));
    static const QRegularExpression schraeg(QStringLiteral(
        "^(\\d{4})/(\\d{1,2})/(\\d{1,2})[ T]+(\\d{1,2}):(\\d{2}):(\\d{2})(?:(::|[.,:])(\\d{1,9}))?$"));
    const QString t = zelle.trimmed();
    QRegularExpressionMatch m = deutsch.match(t);
    if (m.hasMatch())
        return sekundenVon(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(),
                           m.captured(4).toInt(), m.captured(5).toInt(),
                           sekundenText(m.captured(6), m.captured(7), m.captured(8)));
    m = iso.match(t);
    if (m.hasMatch()) {
        auto s = sekundenVon(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                             m.captured(4).toInt(), m.captured(5).toInt(),
                             sekundenText(m.captured(6), m.captured(7), m.captured(8)));
        if (s && !m.captured(10).isEmpty()) {
            const double versatz = m.captured(11).toInt() * 3600.0 + m.captured(12).toInt() * 60.0;
            *s -= m.captured(10) == QLatin1String("+") ? versatz : -versatz;
        }
        return s;
    }
    m = schraeg.match(t);
    if (m.hasMatch()) {
        // After "::" or ':' the digits count milliseconds, as serial tools
        // write them; after '.' or ',' they are a decimal fraction.
        return sekundenVon(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                           m.captured(4).toInt(), m.captured(5).toInt(),
                           sekundenText(m.captured(6), m.captured(7), m.captured(8)));
    }
    return std::nullopt;
}

QString laufMarke(const QString &zeile)
{
    const QRegularExpressionMatch m = laufAnfang().match(zeile);
    if (!m.hasMatch() || m.capturedEnd() != zeile.size())
        return QString();
    return m.captured(1).simplified();
}

SpaltenKopf spaltenKopf(const QString &ueberschrift)
{
    SpaltenKopf k;
    QString rest = ueberschrift.trimmed();
    QRegularExpressionMatch m = laufAnfang().match(rest);
    if (m.hasMatch()) {
        k.lauf = m.captured(1).simplified();
        rest = rest.mid(m.capturedEnd());
    } else if ((m = laufEnde().match(rest)).hasMatch()) {
        k.lauf = m.captured(1).simplified();
        rest = rest.left(m.capturedStart());
    }
    // The last bracket pair, wherever it stands: "Name (Einheit) Zusatz".
    const int zu = qMax(rest.lastIndexOf(QLatin1Char(')')), rest.lastIndexOf(QLatin1Char(']')));
    const QChar auf = zu >= 0 && rest.at(zu) == QLatin1Char(')') ? QLatin1Char('(') : QLatin1Char('[');
    const int anfang = zu >= 0 ? rest.lastIndexOf(auf, zu) : -1;
    if (anfang >= 0) {
        k.einheit = rest.mid(anfang + 1, zu - anfang - 1).trimmed();
        rest = rest.left(anfang) + QLatin1Char(' ') + rest.mid(zu + 1);
    }
    k.name = rest.simplified();
    if (k.einheit.isEmpty() && k.name.compare(QLatin1String("pH"), Qt::CaseInsensitive) == 0)
        k.einheit = QStringLiteral("pH");
    return k;
}

bool istZeitKopf(const SpaltenKopf &kopf)
{
    static const QRegularExpression zeitWort(
        QStringLiteral("^(t|time|zeit|uhrzeit|datum|date|timestamp|zeitstempel|seconds?|sekunden?)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QStringList zeitEinheiten{QStringLiteral("s"), QStringLiteral("ms"), QStringLiteral("min"),
                                           QStringLiteral("h")};
    return zeitWort.match(kopf.name).hasMatch() || zeitEinheiten.contains(kopf.einheit);
}

} // namespace data
