// Frame rate over half-second periods.
#include "frame/FrameRateMeter.h"

namespace tamrix {

// Averages frames over the measured length of a period of at least PERIOD_SECONDS; the first call
// only opens it, so 30 frames over 0.5 seconds give 60.
void FrameRateMeter::AddFrame(double now) {
    if (!started) {
        started = true;
        periodStart = now;
        frames = 0;
        return;
    }
    ++frames;
    const double length = now - periodStart;
    if (length < PERIOD_SECONDS) return;
    rate = frames / length;
    periodStart = now;
    frames = 0;
}

}  // namespace tamrix
