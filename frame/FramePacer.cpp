// Frame cap on a steady schedule of due times.
#include "frame/FramePacer.h"

#include <chrono>
#include <thread>

namespace tamrix {

FramePacer::FramePacer(AppClock::TimeSource timeSource, Sleeper sleeper)
    : now(std::move(timeSource)), sleep(std::move(sleeper)) {
    if (!now) {
        now = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
    if (!sleep) {
        sleep = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    }
}

void FramePacer::SetCap(int framesPerSecond) {
    cap = framesPerSecond > 0 ? framesPerSecond : 0;
    started = false;
}

void FramePacer::WaitForNextFrame() {
    if (cap == 0) return;
    const double interval = 1.0 / cap;
    const double time = now();
    if (!started || time > due + interval) {
        // The first frame, or one so late that keeping the schedule would rush the next ones.
        due = time;
        started = true;
    } else if (time < due) {
        sleep(due - time);
    }
    due += interval;
}

}  // namespace tamrix
