// The table of the meter protocols: how each one's data are cut
// into frames, how a frame is decoded, and which protocol a device name selects.
#pragma once

#include <QString>

#include <optional>

#include "measurement/framebytes.h"
#include "measurement/framecheck.h"

namespace measurement {

enum class ProtocolId { Adw16, Vc820, Ut70b, Ms8250d, TextMeter };

enum class FrameKind {
    Line,  ///< text up to a terminator byte (ADW-16: line feed, text meter: carriage return)
    Fixed, ///< fixed-size byte frames (VC-820, UT70B, MS8250D)
};

/// One meter protocol. Times are milliseconds of the clock that feeds the
/// FrameAssembler.
struct ProtocolInfo
{
    ProtocolId id;
    const char *key;        ///< short name for tools: "adw16", "vc820", "ut70b", "ms8250d", "text"
    const char *nameMarker; ///< substring of `geraetName` that selects it; nullptr: the fallback
    FrameKind kind;
    int frameSize;          ///< Fixed: bytes per frame; Line: longest line kept, longer ones are dropped
    char lineEnd;           ///< Line: the terminator byte (kept in the frame)
    int windowMs;           ///< > 0: a frame ends this long after its first byte, complete or not
    int quietMs;            ///< > 0: past windowMs, bytes arriving within quietMs of the last one still belong to the frame
    int loneLineFeedMs;     ///< >= 0: one byte held + a line feed later than this after it ends a one-byte frame (UT70B)
    bool resyncOnCrLf;      ///< a full frame not ending in CR LF keeps its bytes after an inner CR LF for the next frame
    int dropAfterMs;        ///< > 0: an incomplete frame is dropped this long after its first byte
    bool givesText;         ///< text decoder: its text is the reading text (what `portDaten` shows)
    QString (*displayText)(FrameView frame);              ///< text of one frame (display text of frame meters)
    std::optional<double> (*number)(FrameView frame);     ///< that text read by zahlLesen(), without a string
    double (*decode)(FrameView frame);                    ///< reading of one frame
    FrameCheck (*check)(FrameView frame);                 ///< the protocol's own structure and its overload display
};

/// Every protocol, in the order of the decoder selection; the text meter last.
extern const ProtocolInfo kProtocols[5];

/// Decoder selection by case-sensitive substring of the device name, in the
/// order "ADW-16", "VC-820", "UT70B", "MS8250D"; any other name (also an empty
/// one) gives the generic text meter.
const ProtocolInfo &protocolFor(const QString &geraetName);

const ProtocolInfo &protocolById(ProtocolId id);

/// Protocol by its key ("adw16", "vc820", "ut70b", "ms8250d", "text").
///
/// @return nullptr for an unknown key.
const ProtocolInfo *protocolByKey(const QString &key);

/// A `Dauersender` sends by itself: the name contains "VC-820", "UT70B" or
/// "MS8250D". Every other meter is an `Abfragegeraet`.
bool isDauersender(const QString &geraetName);

/// The reading text of one frame as `portDaten` forms it: the text of
/// a text decoder, or the number of a frame decoder in format 'g' (6 digits).
QString readingTextOf(const ProtocolInfo &protocol, FrameView frame);

/// The reading of one frame before the converter factor: readingTextOf() read
/// as a number by zahlLesen() (so frame meters keep 6 significant digits).
/// Only a frame that checkFrame() calls a Reading is a reading.
///
/// @return the reading; 0 for a frame that shows no number.
double readingOf(const ProtocolInfo &protocol, FrameView frame);

/// What a frame is: Invalid when it fails its protocol's structure
/// (ProtocolInfo::check) or, well-formed, shows no number (a text line
/// without a number, a dark display); Overload when its display shows an
/// overload; otherwise Reading.
FrameCheck checkFrame(const ProtocolInfo &protocol, FrameView frame);

} // namespace measurement
