// The journal of a running measurement: every recorded value is appended to a
// file as it is recorded, so that a crash, a power cut or a logout loses at
// most the value in flight. The file is plain UTF-8 text, one record a line:
//
//   VEXOLAB-Journal 1
//   start 2026-12-16T10:42:00
//   modus ohneVolumen
//   intervall 1
//   xeinheit sec
//   kanal 1 Voltcraft VC-820|pH
//   info Titration von Essigsäure
//   werte
//   w 1 1 0 7.01          (number, channel, X, Y)
//   ...
//   ende 2026-12-16T10:55:00
//
// Values are numbered from 1 without gaps; a line that is cut, garbled or out
// of order ends what is recovered, and the reader counts what it skipped.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

/// What the header of a journal names.
struct JournalKopf
{
    QDateTime start;
    QString modus;              // burette mode: "ohneVolumen", "gleichlauf", "taste", "zweiKanalTaste"
    int intervall = 1;          // seconds
    QString xEinheit;           // "sec" or "ml"
    QStringList geraete;        // one per channel
    QStringList yEinheiten;     // one per channel ("---" when none was set)
    QString info;               // one line the user gave before the start; mostly empty
};

/// One recorded value.
struct JournalWert
{
    int kanal = 1;              // 1 or 2
    double x = 0, y = 0;
};

/// A journal as read back.
struct Journal
{
    bool kopfGueltig = false;   // the header is complete
    JournalKopf kopf;
    QVector<JournalWert> werte;
    bool beendet = false;       // the measurement ended cleanly
    QDateTime ende;
    int uebersprungen = 0;      // lines after the last good value that were left out

    /// Number of values of one channel.
    int anzahl(int kanal) const;
};

/// The header lines, up to and including "werte".
QByteArray journalKopfText(const JournalKopf &k);
/// The line of value number @p nummer (1-based, counting all channels).
QByteArray journalWertZeile(int nummer, const JournalWert &w);
/// The line that marks the journal finished.
QByteArray journalEndeZeile(const QDateTime &ende);

/// One curve of a journal, as the measurement would have left it.
struct JournalKurve
{
    QVector<double> x, y;
    QString xEinheit, yEinheit;
    QString info;
};

/// The curves of a journal: one per channel that has values, channel 1 first.
QVector<JournalKurve> journalKurven(const Journal &j);

/// The question at the start for an unfinished journal: "Eine Messung vom
/// 16.12.2026, 10:42 Uhr (312 Werte) wurde nicht beendet. Wiederherstellen?"
QString journalFrage(const Journal &j);

/// Reads a journal. Never fails: what cannot be read is counted in
/// Journal::uebersprungen; a file without a complete header has
/// kopfGueltig false.
Journal journalLesen(const QByteArray &inhalt);

} // namespace data
