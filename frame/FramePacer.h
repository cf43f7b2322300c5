// The frame cap: holds each frame back until its turn, so frames start at even intervals of
// 1/cap seconds. Off (0) lets every frame start at once. A frame late by more than a whole
// interval starts the count afresh instead of hurrying the next frames to catch up.
#pragma once

#include <functional>

#include "frame/AppClock.h"

namespace tamrix {

class FramePacer {
public:
    // Waits the given number of seconds.
    using Sleeper = std::function<void(double seconds)>;

    // The caps offered to the player, besides off.
    static constexpr int CAPS[] = {30, 60, 120, 144};

    // Uses std::chrono::steady_clock and std::this_thread::sleep_for when none are given.
    explicit FramePacer(AppClock::TimeSource now = {}, Sleeper sleep = {});

    // Frames per second; 0 for no cap.
    void SetCap(int framesPerSecond);
    int Cap() const { return cap; }
    // Returns when the next frame is due, sleeping until then when it is early.
    void WaitForNextFrame();
    // The time source the pacer runs on, for timing frames on the same clock.
    double Now() const { return now(); }

private:
    AppClock::TimeSource now;
    Sleeper sleep;
    int cap = 0;
    bool started = false;
    double due = 0.0;
};

}  // namespace tamrix
