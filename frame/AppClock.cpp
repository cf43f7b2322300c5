// Frame clock on std::chrono::steady_clock and the process-wide pause count.
#include "frame/AppClock.h"

#include <chrono>

namespace tamrix {

// Time comes from the source given here or from the steady clock, and each query returns the gap
// since the last recorded moment. PauseCount drives the shared clock from nested pauses.
AppClock::AppClock(TimeSource timeSource) : source(std::move(timeSource)) {
    if (!source) {
        source = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

double AppClock::Now() const {
    // While stopped, time stands at the stop time.
    return stopped ? stopTime : source();
}

void AppClock::Start() {
    stopTime = 0.0;
    stopped = false;
    lastElapsedTime = source();
}

void AppClock::Stop() {
    if (stopped) return;
    const double now = Now();
    stopTime = now;
    // Moving the query mark here drops the time between the last query and the stop.
    lastElapsedTime = now;
    stopped = true;
}

float AppClock::ElapsedTime() {
    const double now = Now();
    const double elapsed = now - lastElapsedTime;
    lastElapsedTime = now;
    return static_cast<float>(elapsed);
}

AppClock& AppClock::Instance() {
    static AppClock clock;
    return clock;
}

bool PauseCount::Pause(bool pause) {
    count += pause ? 1 : -1;
    // Nested pauses count 1, 2, 1, 0: the clock stops at the first 1 and restarts only at 0.
    if (pause && count == 1) clock.Stop();
    if (count == 0) clock.Start();
    return count == 0;
}

PauseCount& PauseCount::Instance() {
    static PauseCount pauseCount(AppClock::Instance());
    return pauseCount;
}

}  // namespace tamrix
