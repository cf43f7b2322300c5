// The frame clock: elapsed seconds between queries, with time spent stopped left out.
#pragma once

#include <functional>

namespace tamrix {

class AppClock {
public:
    // Returns the current time in seconds; any monotonic origin will do.
    using TimeSource = std::function<double()>;

    // Uses std::chrono::steady_clock when no source is given.
    explicit AppClock(TimeSource source = {});

    // Clears the stopped state; the next elapsed time counts from now.
    void Start();
    // Freezes the clock: queries while stopped return 0.
    void Stop();
    // Seconds since the last query (or Start/Stop), as a float.
    float ElapsedTime();
    bool IsStopped() const { return stopped; }

    // The process-wide clock the frame uses.
    static AppClock& Instance();

private:
    double Now() const;

    TimeSource source;
    double stopTime = 0.0;
    bool stopped = false;
    double lastElapsedTime = 0.0;
};

// The process-wide, nestable pause count of the frame. A pause that brings the count to 1 stops
// the clock; a change that leaves the count at 0 starts it.
class PauseCount {
public:
    explicit PauseCount(AppClock& appClock) : clock(appClock) {}

    // Adds +1 (pause) or -1 (resume) and returns whether the frame is active (count 0).
    bool Pause(bool pause);
    int Count() const { return count; }
    AppClock& Clock() { return clock; }

    static PauseCount& Instance();

private:
    AppClock& clock;
    int count = 0;
};

}  // namespace tamrix
