// Frames per second as the player sees them: frames presented over the last half second or
// more, refreshed twice a second so that a shown figure stays readable.
#pragma once

namespace tamrix {

class FrameRateMeter {
public:
    static constexpr double PERIOD_SECONDS = 0.5;

    // A frame presented at time now (seconds, any steady origin).
    void AddFrame(double now);
    // The rate over the last full period; 0 before the first one ends.
    double FramesPerSecond() const { return rate; }
    // Starts counting afresh (after a pause, when frames stopped for a while).
    void Restart() { started = false; }

private:
    bool started = false;
    double periodStart = 0.0;
    int frames = 0;
    double rate = 0.0;
};

}  // namespace tamrix
