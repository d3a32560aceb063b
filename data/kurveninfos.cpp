// Texts about the loaded curves: curve infos and info texts of the series.
#include "data/kurveninfos.h"

namespace data {

// Builds the German texts that describe the loaded curves. kurvenInfosText() lists counts and
// value ranges, infosMessreihe() the info text of each curve, and both take the colour word from
// kurvenFarbwort(). They work on their arguments alone, numbering curves from 1 while the lists
// passed in count from 0.
QString kurvenFarbwort(int kurve)
{
    switch (kurve) {
    case 1:
        return QStringLiteral("blau");
    case 2:
        return QStringLiteral("grün");
    case 3:
        return QStringLiteral("hellblau");
    case 4:
        return QStringLiteral("hellgrün");
    default:
        return QString();
    }
}

QString kurvenInfosText(int kurvenAnzahl, bool messungLaeuft, int wertAnzahl,
                        const QVector<int> &kurvenBereiche)
{
    // The curve being recorded is not counted while the measurement runs.
    const int n = messungLaeuft ? kurvenAnzahl - 1 : kurvenAnzahl;
    QString text = QStringLiteral("Anzahl Messkurven: ") + QString::number(n) + QLatin1Char('\n')
                   + QStringLiteral("Anzahl Messwerte: ") + QString::number(wertAnzahl)
                   + QLatin1Char('\n');
    for (int k = 1; k <= n && 2 * k <= kurvenBereiche.size(); ++k) {
        // With {0, 9, 10, 25} and two curves, curve 1 reads "1 bis 10" and curve 2 "11 bis 25":
        // the end 25 drops to 24, and the display adds 1 again.
        const int start = kurvenBereiche.at(2 * k - 2);
        // Every end is inclusive except the last one.
        const int ende = kurvenBereiche.at(2 * k - 1) - (k == n ? 1 : 0);
        text += QStringLiteral("Kurve ") + QString::number(k) + QStringLiteral(" (")
                + kurvenFarbwort(k) + QStringLiteral("): Messwertnr. ") + QString::number(start + 1)
                + QStringLiteral(" bis ") + QString::number(ende + 1);
        if (k < n)
            text += QLatin1Char('\n');
    }
    return text;
}

std::optional<Meldung> infosMessreihe(int kurvenAnzahl, const QStringList &kurvenInfos,
                                      const std::optional<QString> &zusatzinfos)
{
    if (kurvenAnzahl < 1)
        return std::nullopt;
    Meldung box;
    box.titel = kurvenAnzahl == 1 ? QStringLiteral("Informationen zur Messreihe")
                                  : QStringLiteral("Informationen zu den Messreihen");
    // This replacement text is for a single curve; among several, an empty info leaves nothing
    // after the colon.
    if (kurvenAnzahl == 1 && kurvenInfos.value(0).isEmpty()) {
        box.text = QStringLiteral("Es liegen keine Informationen\nzur Messreihe vor!");
        return box;
    }
    // journalKurven() puts this word into the info of curves from a two-channel journal, so the
    // wording must stay the same in both places.
    const bool zweiKanal = kurvenInfos.value(0).contains(QLatin1String("2-Kanalmessung"));
    for (int k = 1; k <= kurvenAnzahl; ++k) {
        box.text += QStringLiteral("Kurve ") + QString::number(k) + QStringLiteral(" (")
                    + kurvenFarbwort(k) + QStringLiteral("): ") + kurvenInfos.value(k - 1);
        if (k < kurvenAnzahl)
            box.text += QLatin1Char('\n');
        // An existing but empty zusatzinfos still adds the heading, as its presence is tested and
        // not its text.
        if (k == 2 && zweiKanal && zusatzinfos)
            box.text += QStringLiteral("\n\nZusatzinfos: ") + *zusatzinfos;
    }
    return box;
}

} // namespace data
