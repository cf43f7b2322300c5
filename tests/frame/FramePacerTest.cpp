// The frame cap on a scripted clock: frames start on an even schedule whatever each one costs
// below the interval, never wait when they cost more, and a long stall does not bring a burst.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/FramePacer.h"
#include "frame/FrameRateMeter.h"

namespace tamrix {
namespace {

// A clock that only moves when the game works or the pacer sleeps.
struct ScriptedClock {
    double now = 50.0;
    double slept = 0.0;
    FramePacer pacer{[this] { return now; }, [this](double seconds) {
                         slept += seconds;
                         now += seconds;
                     }};

    // Runs one frame costing workSeconds and returns when it started.
    double Frame(double workSeconds) {
        pacer.WaitForNextFrame();
        const double start = now;
        now += workSeconds;
        return start;
    }
};

TEST(FramePacerTest, FramesStartOnAnEvenScheduleAtTheCap) {
    struct Case {
        std::string name;
        int cap;
        std::vector<double> work;  // seconds per frame, repeated
        double interval;           // expected time between frame starts
    };
    const Case cases[] = {
        {"cheap frames at 60", 60, {0.002}, 1.0 / 60},
        {"uneven frames at 60", 60, {0.002, 0.012, 0.007, 0.015}, 1.0 / 60},
        {"cheap frames at 144", 144, {0.001, 0.004}, 1.0 / 144},
        {"cheap frames at 30", 30, {0.010, 0.030}, 1.0 / 30},
        {"frames slower than the cap", 60, {0.025}, 0.025},
        {"no cap", 0, {0.004}, 0.004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedClock clock;
        clock.pacer.SetCap(c.cap);
        double previous = clock.Frame(c.work[0]);
        for (int i = 1; i < 240; ++i) {
            const double start = clock.Frame(c.work[i % c.work.size()]);
            EXPECT_NEAR(start - previous, c.interval, 1e-9) << "frame " << i;
            previous = start;
        }
    }
}

TEST(FramePacerTest, SleepsAwayTheRestOfEachInterval) {
    ScriptedClock clock;
    clock.pacer.SetCap(60);
    for (int i = 0; i < 61; ++i) clock.Frame(0.004);
    // 60 intervals after the first frame, each 4 ms of work and the rest asleep.
    EXPECT_NEAR(clock.slept, 60 * (1.0 / 60 - 0.004), 1e-9);
}

TEST(FramePacerTest, AStallRestartsTheScheduleInsteadOfABurst) {
    ScriptedClock clock;
    clock.pacer.SetCap(60);
    clock.Frame(0.002);
    clock.Frame(0.200);  // a stall of twelve intervals
    double previous = clock.Frame(0.002);
    for (int i = 0; i < 10; ++i) {
        const double start = clock.Frame(0.002);
        EXPECT_NEAR(start - previous, 1.0 / 60, 1e-9);
        previous = start;
    }
}

TEST(FramePacerTest, ASlightlyLateFrameKeepsTheSchedule) {
    ScriptedClock clock;
    clock.pacer.SetCap(100);
    const double first = clock.Frame(0.002);
    clock.Frame(0.013);  // 3 ms past the next due time
    const double third = clock.Frame(0.002);
    // The third frame starts at once, and the fourth is back on the 10 ms grid.
    EXPECT_NEAR(third - first, 0.013 + 0.01, 1e-9);
    EXPECT_NEAR(clock.Frame(0.002) - first, 0.030, 1e-9);
}

TEST(FrameRateMeterTest, CountsFramesOverHalfSecondPeriods) {
    FrameRateMeter meter;
    const double start = 10.0;
    for (int i = 0; i < 30; ++i) meter.AddFrame(start + i / 60.0);
    EXPECT_EQ(meter.FramesPerSecond(), 0.0);  // less than half a second so far
    meter.AddFrame(start + 0.5);
    EXPECT_NEAR(meter.FramesPerSecond(), 60.0, 1e-6);
    for (int i = 1; i <= 15; ++i) meter.AddFrame(start + 0.5 + i / 30.0);
    EXPECT_NEAR(meter.FramesPerSecond(), 30.0, 1e-6);
}

}  // namespace
}  // namespace tamrix
