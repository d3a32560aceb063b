/*
 * Turns the blocks of a recognised table into at most maxTabellenKurven curves and builds the
 * German texts that offer them. tabellenKurven() copies the proposed column pairs with their units
 * and then renames curves that share a name; the text functions work on the finished curves and so
 * show the changed names. tabelleInEinemSchritt() stands apart: it decides from the extension, and
 * for .txt also from the files beside it, whether a file qualifies.
 */
#include "data/tabellenkurven.h"

#include "data/fremdkopf.h"

#include <QFile>
#include <QMap>
#include <QStringBuilder>

#include <cmath>

namespace data {

bool tabelleInEinemSchritt(const QString &pfad)
{
    const QString endung = dateiEndung(pfad);
    if (endung == QLatin1String("TXT")) {
        // The dot stays in basis: "mess.txt" gives "mess.", so the companion looked for is
        // "mess.par" or "mess.PAR".
        const QString basis = pfad.left(pfad.size() - endung.size());
        return !QFile::exists(basis + QLatin1String("par")) && !QFile::exists(basis + QLatin1String("PAR"));
    }
    return endung == QLatin1String("CSV") || (!istNativEndung(endung) && fremdtyp(endung) == Fremdtyp::Unbekannt);
}

namespace {

// Runs without a label of their own give curves of the same name: each
// such curve is named after the run it comes from ("Messreihe 2").
void gleicheNamenUnterscheiden(QVector<TabellenKurve> &kurven, const QVector<int> &laeufe)
{
    QMap<QString, int> anzahl;
    // Names are counted before any of them changes, so the count still holds for the later curves
    // of the same name. Two curves "Spalte 2" from blocks 0 and 1 become "Messreihe 1: Spalte 2"
    // and "Messreihe 2: Spalte 2".
    for (const TabellenKurve &k : kurven)
        ++anzahl[k.name];
    for (int i = 0; i < kurven.size(); ++i) {
        TabellenKurve &k = kurven[i];
        if (anzahl.value(k.name) < 2)
            continue;
        const QString reihe = QStringLiteral("Messreihe %1").arg(laeufe.at(i) + 1);
        k.name = reihe % QStringLiteral(": ") % k.name;
        k.yUeberschrift = k.yUeberschrift % QStringLiteral(" (") % reihe % QLatin1Char(')');
    }
}

} // namespace

QVector<TabellenKurve> tabellenKurven(const TabellenErkennung &erkennung)
{
    QVector<TabellenKurve> kurven;
    QVector<int> laeufe;
    for (int nr = 0; nr < erkennung.bloecke.size(); ++nr) {
        const TabellenBlock &b = erkennung.bloecke.at(nr);
        for (const KurvenVorschlag &v : b.kurven) {
            // Leaves only this block's loop; later blocks break at their first pair, so the limit
            // holds for the whole file.
            if (kurven.size() >= maxTabellenKurven)
                break;
            if (v.x < 0 || v.y < 0 || v.x >= b.spalten.size() || v.y >= b.spalten.size())
                continue;
            const TabellenSpalte &xs = b.spalten.at(v.x);
            const TabellenSpalte &ys = b.spalten.at(v.y);
            TabellenKurve k;
            k.xUeberschrift = ganzeUeberschrift(xs);
            k.yUeberschrift = ganzeUeberschrift(ys);
            k.name = v.name.isEmpty() ? ys.name : v.name;
            k.xEinheit = xs.einheit;
            k.yEinheit = ys.einheit;
            const int n = qMin(xs.werte.size(), ys.werte.size());
            for (int i = 0; i < n; ++i) {
                const double x = xs.werte.at(i), y = ys.werte.at(i);
                // An empty cell is held as NaN and drops its row: X 0, 1, 2 with Y 5, NaN, 7 gives
                // (0, 5) and (2, 7).
                if (std::isfinite(x) && std::isfinite(y)) {
                    k.x.append(x);
                    k.y.append(y);
                }
            }
            if (!k.x.isEmpty()) {
                // Both lists grow together, so laeufe.at(i) is the block of kurven.at(i);
                // gleicheNamenUnterscheiden() relies on it.
                kurven.append(k);
                laeufe.append(nr);
            }
        }
    }
    gleicheNamenUnterscheiden(kurven, laeufe);
    return kurven;
}

QString tabellenKurvenText(const QVector<TabellenKurve> &kurven)
{
    if (kurven.isEmpty())
        return QString();
    QString text = QStringLiteral("Spalte '") % kurven.first().xUeberschrift % QStringLiteral("' als X, '")
                   % kurven.first().yUeberschrift % QStringLiteral("' als Y");
    QStringList weitere;
    for (int i = 1; i < kurven.size(); ++i)
        weitere.append(QLatin1Char('\'') + kurven.at(i).yUeberschrift + QLatin1Char('\''));
    if (!weitere.isEmpty())
        text += QStringLiteral(" \u2014 weitere Y-Spalten: ") + weitere.join(QStringLiteral(", "));
    return text;
}

QString tabellenKurveOption(const TabellenKurve &kurve)
{
    return kurve.yEinheit.isEmpty() ? kurve.name
                                    : kurve.name % QStringLiteral(" (") % kurve.yEinheit % QLatin1Char(')');
}

QStringList tabellenListenZeilen(const TabellenKurve &kurve, int vorhandeneZeilen)
{
    QStringList zeilen;
    zeilen.reserve(kurve.x.size());
    // With three rows already listed, the pair 0.5 and 2 becomes "4. 0.5/2".
    for (int i = 0; i < kurve.x.size(); ++i)
        zeilen.append(QString::number(vorhandeneZeilen + i + 1) % QLatin1String(". ")
                      % QString::number(kurve.x.at(i), 'g', 10) % QLatin1Char('/')
                      % QString::number(kurve.y.at(i), 'g', 10));
    return zeilen;
}

} // namespace data
