// Writing and reading the lines of a measurement journal.
#include "data/journal.h"

#include <cmath>

namespace data {

namespace {

// Turns a measurement journal into lines of text and back, and derives from it the curves and the
// question shown for an unfinished measurement. journalKopfText(), journalWertZeile() and
// journalEndeZeile() write the keys and separators that journalLesen() expects, so a change on one
// side needs the same change on the other. Reading yields a Journal, which journalKurven() and
// journalFrage() take as their input. No state is kept between calls.
QByteArray zahl(double v)
{
    // 17 significant digits give the double back exactly.
    return QByteArray::number(v, 'g', 17);
}

// CR and LF each become a space, because a line break inside a field would start a new record in
// the journal.
QString eineZeile(QString s)
{
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

} // namespace

int Journal::anzahl(int kanal) const
{
    int n = 0;
    for (const JournalWert &w : werte)
        n += w.kanal == kanal;
    return n;
}

// Each channel's values are gathered in recording order, however the channels alternate. With (1,
// 0, 7), (2, 0, 20), (1, 1, 8) as channel, X and Y, channel 1 gets x = 0, 1 and y = 7, 8.
QVector<JournalKurve> journalKurven(const Journal &j)
{
    QVector<JournalKurve> kurven;
    for (int kanal = 1; kanal <= j.kopf.geraete.size(); ++kanal) {
        JournalKurve k;
        for (const JournalWert &w : j.werte)
            if (w.kanal == kanal) {
                k.x << w.x;
                k.y << w.y;
            }
        // A channel without values gives no curve, so a position in the result is not a channel
        // number; the info text below keeps the real one.
        if (k.x.isEmpty())
            continue;
        k.xEinheit = j.kopf.xEinheit;
        k.yEinheit = j.kopf.yEinheiten.value(kanal - 1);
        // The info line the end of the measurement would have given the
        // curve, counted and dated from the journal.
        const QString datum = j.kopf.start.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        const QString n = QString::number(k.x.size());
        k.info = j.kopf.geraete.size() > 1
                     ? QStringLiteral("2-Kanalmessung vom %1, %2 Messwerte: %3. Messreihe").arg(datum, n).arg(kanal)
                     : QStringLiteral("Messreihe vom %1, %2 Messwerte").arg(datum, n);
        if (!j.kopf.info.isEmpty())
            k.info += QStringLiteral(" (") + j.kopf.info + QLatin1Char(')');
        kurven << k;
    }
    return kurven;
}

QString journalFrage(const Journal &j)
{
    return QStringLiteral("Eine Messung vom %1 Uhr (%2 Werte) wurde nicht beendet. Wiederherstellen?")
        .arg(j.kopf.start.toString(QStringLiteral("dd.MM.yyyy, hh:mm")))
        .arg(j.werte.size());
}

// The first line must match exactly when read back. Between it and "werte" the order is free,
// except that the order of the "kanal" lines alone assigns devices to channels.
QByteArray journalKopfText(const JournalKopf &k)
{
    QByteArray t = "VEXOLAB-Journal 1\n";
    t += "start " + k.start.toString(Qt::ISODate).toUtf8() + '\n';
    t += "modus " + eineZeile(k.modus).toUtf8() + '\n';
    t += "intervall " + QByteArray::number(k.intervall) + '\n';
    t += "xeinheit " + eineZeile(k.xEinheit).toUtf8() + '\n';
    for (int i = 0; i < k.geraete.size(); ++i) {
        // The unit goes after the last '|': a meter's name holds none.
        t += "kanal " + QByteArray::number(i + 1) + ' ' + eineZeile(k.geraete[i]).replace(QLatin1Char('|'), QLatin1Char('/')).toUtf8()
             + '|' + eineZeile(k.yEinheiten.value(i)).toUtf8() + '\n';
    }
    t += "info " + eineZeile(k.info).toUtf8() + '\n';
    t += "werte\n";
    return t;
}

QByteArray journalWertZeile(int nummer, const JournalWert &w)
{
    return "w " + QByteArray::number(nummer) + ' ' + QByteArray::number(w.kanal) + ' ' + zahl(w.x) + ' ' + zahl(w.y)
           + '\n';
}

QByteArray journalEndeZeile(const QDateTime &ende)
{
    return "ende " + ende.toString(Qt::ISODate).toUtf8() + '\n';
}

// One index, i, runs through the first line, the header and the values. Where the value loop
// stops, i stands on the first line not taken over, so the lines from there on count as skipped.
Journal journalLesen(const QByteArray &inhalt)
{
    Journal j;
    // Only complete lines count: a last line without its line end was cut
    // while it was written.
    QList<QByteArray> zeilen = inhalt.split('\n');
    const bool letzteGanz = inhalt.endsWith('\n');
    if (!zeilen.isEmpty())
        zeilen.removeLast();   // empty after the final '\n', or the cut line
    if (!letzteGanz && !inhalt.isEmpty())
        ++j.uebersprungen;

    int i = 0;
    if (zeilen.value(i) != "VEXOLAB-Journal 1") {
        j.uebersprungen += zeilen.size();
        return j;
    }
    ++i;
    bool startDa = false;
    for (; i < zeilen.size(); ++i) {
        const QByteArray &z = zeilen[i];
        if (z == "werte") {
            ++i;
            // The header is valid only if "werte" is reached after a valid start time and at least
            // one device.
            j.kopfGueltig = startDa && !j.kopf.geraete.isEmpty();
            break;
        }
        const int leer = z.indexOf(' ');
        const QByteArray schluessel = leer < 0 ? z : z.left(leer);
        const QString wert = leer < 0 ? QString() : QString::fromUtf8(z.mid(leer + 1));
        if (schluessel == "start") {
            j.kopf.start = QDateTime::fromString(wert, Qt::ISODate);
            startDa = j.kopf.start.isValid();
        } else if (schluessel == "modus") {
            j.kopf.modus = wert;
        } else if (schluessel == "intervall") {
            j.kopf.intervall = wert.toInt();
        } else if (schluessel == "xeinheit") {
            j.kopf.xEinheit = wert;
        } else if (schluessel == "kanal") {
            const int teil = wert.indexOf(QLatin1Char(' '));
            const int strich = wert.lastIndexOf(QLatin1Char('|'));
            // For "1 Voltcraft VC-820|pH", teil is 1 and strich is 18, so the name is the 16
            // characters from index 2 and the unit is "pH". The channel number itself is not used.
            if (teil > 0 && strich > teil) {
                j.kopf.geraete << wert.mid(teil + 1, strich - teil - 1);
                j.kopf.yEinheiten << wert.mid(strich + 1);
            }
        } else if (schluessel == "info") {
            j.kopf.info = wert;
        }
    }
    if (!j.kopfGueltig) {
        j.uebersprungen += int(zeilen.size()) - i;
        return j;
    }
    const int kanaele = int(j.kopf.geraete.size());
    for (; i < zeilen.size(); ++i) {
        const QList<QByteArray> t = zeilen[i].split(' ');
        if (t.size() == 2 && t[0] == "ende") {
            j.ende = QDateTime::fromString(QString::fromLatin1(t[1]), Qt::ISODate);
            j.beendet = true;
            ++i;
            break;
        }
        bool ok1 = false, ok2 = false, ok3 = false, ok4 = false;
        if (t.size() != 5 || t[0] != "w")
            break;
        // The number must be one more than the values taken so far: after "w 1" and "w 2", a "w 4"
        // stops the loop because 3 is expected. The break leaves i on that line, so it is counted
        // as skipped.
        const int nummer = t[1].toInt(&ok1);
        const int kanal = t[2].toInt(&ok2);
        const double x = t[3].toDouble(&ok3);
        const double y = t[4].toDouble(&ok4);
        // Values come numbered without gaps; anything else is damage.
        if (!ok1 || !ok2 || !ok3 || !ok4 || nummer != j.werte.size() + 1 || kanal < 1 || kanal > kanaele
            || !std::isfinite(x) || !std::isfinite(y))
            break;
        j.werte.append({kanal, x, y});
    }
    j.uebersprungen += int(zeilen.size()) - i;
    // A journal restored after damage carries its end mark after the
    // damaged lines: the last line decides whether it is finished.
    if (!j.beendet && !zeilen.isEmpty() && zeilen.last().startsWith("ende ")) {
        // The loop stopped before this line, so it stays in uebersprungen: one damaged line
        // followed by the end mark counts as 2.
        j.ende = QDateTime::fromString(QString::fromLatin1(zeilen.last().mid(5)), Qt::ISODate);
        j.beendet = j.ende.isValid();
    }
    return j;
}

} // namespace data
