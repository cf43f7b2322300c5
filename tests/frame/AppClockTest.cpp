// The frame clock leaves out time spent stopped; pauses nest.
#include <gtest/gtest.h>

#include "frame/AppClock.h"

namespace tamrix {
namespace {

struct SteppedClock {
    double now = 100.0;
    AppClock clock{[this] { return now; }};
};

TEST(AppClockTest, ElapsedTimeCountsBetweenQueries) {
    SteppedClock t;
    t.clock.Start();
    t.now += 0.25;
    EXPECT_FLOAT_EQ(t.clock.ElapsedTime(), 0.25f);
    EXPECT_FLOAT_EQ(t.clock.ElapsedTime(), 0.0f);
    t.now += 0.5;
    EXPECT_FLOAT_EQ(t.clock.ElapsedTime(), 0.5f);
}

TEST(AppClockTest, StoppedTimeIsNeverElapsed) {
    SteppedClock t;
    t.clock.Start();
    t.now += 1.0;
    t.clock.Stop();  // the second since the last query is dropped
    t.now += 5.0;
    EXPECT_FLOAT_EQ(t.clock.ElapsedTime(), 0.0f);
    t.clock.Stop();  // a second stop changes nothing
    t.now += 2.0;
    t.clock.Start();
    t.now += 0.125;
    EXPECT_FLOAT_EQ(t.clock.ElapsedTime(), 0.125f);
}

TEST(AppClockTest, StopAtTimeZeroStillStops) {
    SteppedClock t;
    t.now = 0.0;
    t.clock.Start();
    t.clock.Stop();
    t.now = 3.0;
    EXPECT_FLOAT_EQ(t.clock.ElapsedTime(), 0.0f);
    EXPECT_TRUE(t.clock.IsStopped());
}

TEST(PauseCountTest, NestedPausesNeedAsManyResumes) {
    SteppedClock t;
    PauseCount pauses(t.clock);
    t.clock.Start();
    EXPECT_FALSE(pauses.Pause(true));
    EXPECT_FALSE(pauses.Pause(true));
    t.now += 3.0;
    EXPECT_FALSE(pauses.Pause(false));
    EXPECT_TRUE(t.clock.IsStopped());
    EXPECT_FLOAT_EQ(t.clock.ElapsedTime(), 0.0f);
    t.now += 4.0;
    EXPECT_TRUE(pauses.Pause(false));
    EXPECT_FALSE(t.clock.IsStopped());
    EXPECT_EQ(pauses.Count(), 0);
    // Counting restarts at the resume: none of the seven paused seconds shows up.
    t.now += 0.5;
    EXPECT_FLOAT_EQ(t.clock.ElapsedTime(), 0.5f);
}

}  // namespace
}  // namespace tamrix
