// The libsigrok meter choice as converter parameters and as a file.
#include "measurement/sigrokwahl.h"

#include <QStringList>

namespace measurement {

namespace {

// Packs a meter choice into converter parameters whose device name ends in the driver in brackets,
// and into a three-line text, and reads the driver or the whole choice back. sigrokParameter() and
// sigrokTreiberAus() both build on the marker returned here, so changing it makes names written
// before unrecognisable.
const QString &kennung()
{
    static const QString k = QStringLiteral(" (libsigrok: ");
    return k;
}

} // namespace

Wandlerparameter sigrokParameter(const SigrokWahl &w)
{
    Wandlerparameter p;
    p.geraetName = (w.langname.isEmpty() ? w.treiber : w.langname) + kennung() + w.treiber + QLatin1Char(')');
    p.sendezeichen = QStringLiteral("-");
    p.dtr = QStringLiteral("false");
    p.rts = QStringLiteral("false");
    return p;
}

std::optional<QString> sigrokTreiberAus(const QString &geraetName)
{
    if (!geraetName.endsWith(QLatin1Char(')')))
        return std::nullopt;
    const int i = geraetName.lastIndexOf(kennung());
    if (i < 0)
        return std::nullopt;
    // The final 1 is the closing bracket: "Demo (libsigrok: demo)" has 22 characters, the marker
    // 13 starting at 4, which leaves 4 from position 17, "demo".
    const QString treiber = geraetName.mid(i + kennung().size(), geraetName.size() - i - kennung().size() - 1);
    if (treiber.isEmpty() || treiber.contains(QLatin1Char(' ')))
        return std::nullopt;
    return treiber;
}

QString sigrokWahlText(const SigrokWahl &w)
{
    // A line feed inside a field would shift the fields after it when sigrokWahlLesen() splits the
    // text.
    auto zeile = [](QString t) { return t.replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed(); };
    return zeile(w.treiber) + QLatin1Char('\n') + zeile(w.langname) + QLatin1Char('\n') + zeile(w.verbindung)
           + QLatin1Char('\n');
}

std::optional<SigrokWahl> sigrokWahlLesen(const QByteArray &utf8)
{
    const QStringList zeilen = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    auto zeile = [&zeilen](int i) { return i < zeilen.size() ? zeilen[i].trimmed() : QString(); };
    SigrokWahl w{zeile(0), zeile(1), zeile(2)};
    if (w.treiber.isEmpty() || w.treiber.contains(QLatin1Char(' ')))
        return std::nullopt;
    return w;
}

} // namespace measurement
