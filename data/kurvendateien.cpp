// Saving the curves of the store as native files, one file per curve.
#include "data/kurvendateien.h"

#include "data/csvdatei.h"

#include <QFileInfo>

namespace data {

// Turns curves held back to back in shared arrays into one native file each and writes them
// together. kurvenDateien() splits the values and gives each curve its path through
// kurvenDateiPfad(). The list it returns is what vorhandeneWeitereDateien() checks for files
// already on the disk and what speichereKurvenDateien() writes and words the message for. Curve
// indexes count from 0 here, but the numbers in names and messages count from 1.
QString kurvenDateiPfad(const QString &gewaehlt, int kurve)
{
    if (kurve <= 0)
        return gewaehlt;
    const QString nummer = QStringLiteral("_%1").arg(kurve + 1);
    const int schraegstrich = gewaehlt.lastIndexOf(QLatin1Char('/'));
    const bool vxl = gewaehlt.size() - schraegstrich > 4 && gewaehlt.endsWith(QLatin1String(".vxl"), Qt::CaseInsensitive);
    if (!vxl)
        return gewaehlt + nummer;
    // The extension keeps its spelling: "Messung.VXL" with kurve 1 becomes "Messung_2.VXL".
    return gewaehlt.left(gewaehlt.size() - 4) + nummer + gewaehlt.right(4);
}

QVector<KurvenDatei> kurvenDateien(const QString &gewaehlt, const QVector<double> &x,
                                   const QVector<double> &y, const QVector<int> &kurvenBereiche,
                                   const QStringList &xEinheiten, const QStringList &yEinheiten,
                                   const QStringList &infos)
{
    // The curves are split as for the CSV table, so both ways of saving
    // agree on which value belongs to which curve.
    const QVector<int> bereiche =
        kurvenBereiche.size() < 2 ? QVector<int>{0, int(qMin(x.size(), y.size()))} : kurvenBereiche;
    // Without a start/end pair, the range covers all values up to the shorter list: 5 X and 4 Y
    // values give 0 to 4, the end exclusive.
    const QVector<CsvKurve> kurven = csvKurven(x, y, bereiche, xEinheiten, yEinheiten, infos);
    QVector<KurvenDatei> dateien;
    for (int k = 0; k < kurven.size(); ++k) {
        const CsvKurve &c = kurven[k];
        dateien.append({kurvenDateiPfad(gewaehlt, k), c.info, c.xEinheit, c.yEinheit, c.x, c.y});
    }
    return dateien;
}

QStringList vorhandeneWeitereDateien(const QVector<KurvenDatei> &dateien)
{
    QStringList vorhanden;
    for (int i = 1; i < dateien.size(); ++i)
        if (QFileInfo::exists(dateien[i].pfad))
            vorhanden << dateien[i].pfad;
    return vorhanden;
}

Speicherung speichereKurvenDateien(const QVector<KurvenDatei> &dateien)
{
    QVector<Schreibauftrag> auftraege;
    for (const KurvenDatei &d : dateien)
        auftraege.append({d.pfad, nativDateiInhalt(d.info, d.xEinheit, d.yEinheit, d.x, d.y)});
    // All contents go out in one call, since separate calls could leave some files written when a
    // later one fails.
    Meldung fehler = schreibeDateien(auftraege);
    if (!fehler.text.isEmpty()) {
        if (dateien.size() > 1)
            fehler.text += QStringLiteral("\n\nKeine der %1 Dateien wurde gespeichert.").arg(dateien.size());
        return {false, fehler};
    }
    if (dateien.size() == 1)
        return {true, gespeichertMeldung(dateien.first().pfad)};
    QStringList namen;
    for (int i = 0; i < dateien.size(); ++i)
        namen << QStringLiteral("'%1' (Kurve %2)").arg(QFileInfo(dateien[i].pfad).fileName()).arg(i + 1);
    // Three files read "'a.vxl' (Kurve 1), 'a_2.vxl' (Kurve 2) und 'a_3.vxl' (Kurve 3)". The list
    // must hold an entry here, as last() needs one.
    const QString liste = namen.mid(0, namen.size() - 1).join(QLatin1String(", "))
                          + QStringLiteral(" und ") + namen.last();
    return {true, {QStringLiteral("Dateien wurden gespeichert"),
                   QStringLiteral("<b>Die Kurven wurden einzeln als ") + liste
                       + QStringLiteral("\nim aktuellen Pfad gespeichert.</b>")}};
}

} // namespace data
