// What a frame from a meter is, judged by its protocol's own structure
// before it is decoded: a reading, an overload display, or no reading at all.
#pragma once

namespace measurement {

enum class FrameCheck {
    Reading,  ///< the frame has its protocol's structure (whether it shows a number is judged after)
    Overload, ///< a well-formed frame whose display shows an overload ("OL")
    Invalid,  ///< not a frame of the protocol: garbage, a fragment or a frame out of step
};

} // namespace measurement
