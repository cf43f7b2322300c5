// The splash: its minimum display time, one window at a time, and the colour key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <vector>

#include "app/Resources.h"
#include "app/SplashWindow.h"
#include "tests/app/QtTestApplication.h"

namespace tamrix {
namespace {

using std::chrono::milliseconds;

// A clock that only moves when the splash sleeps or the test says so.
struct FakeClock {
    milliseconds now{0};
    // Both functions point back at this object, so it must stay in place and outlive the splash
    // that uses them; the tests declare it first.
    SplashClock Clock() {
        return {[this] { return now; }, [this](milliseconds duration) { now += duration; }};
    }
};

// Qt lists hidden top-level widgets too, so a window left behind unseen would also be counted.
int BannerWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->windowTitle() == "Banner" ? 1 : 0;
    }
    return count;
}

TEST(SplashWindowTest, StaysAtLeastTheMinimumButNeverAddsWaitingAfterIt) {
    test::EnsureApplication();
    // closedAt is measured from Show. After 300 ms of start-up the wait fills the other 1700;
    // after 1995 the missing 5 ms cost a sleep of 10, giving 2005; after 5000 the minimum has
    // passed and no time is added.
    struct Case {
        milliseconds startUp;
        milliseconds closedAt;
    } cases[] = {{milliseconds(300), milliseconds(2000)},
                 {milliseconds(1995), milliseconds(2005)},
                 {milliseconds(5000), milliseconds(5000)}};
    for (const Case& c : cases) {
        FakeClock clock;
        SplashWindow splash(RESOURCE_SPLASH, 0x808080, clock.Clock());
        // Show happens at 1000 rather than 0, so a minimum counted from the splash's construction
        // would end too early and fail the case.
        clock.now = milliseconds(1000);
        splash.Show();
        ASSERT_NE(splash.Window(), nullptr);
        clock.now += c.startUp;
        splash.CloseAfter(milliseconds(2000));
        EXPECT_EQ(clock.now - milliseconds(1000), c.closedAt) << c.startUp.count();
        EXPECT_EQ(splash.Window(), nullptr);
    }
}

TEST(SplashWindowTest, ShowTwiceLeavesOneWindowAndCloseWithoutOneReportsFalse) {
    test::EnsureApplication();
    FakeClock clock;
    SplashWindow splash(RESOURCE_SPLASH, 0x808080, clock.Clock());
    EXPECT_FALSE(splash.Close());
    splash.Show();
    splash.Show();
    EXPECT_EQ(BannerWindows(), 1);
    EXPECT_EQ(splash.Window()->size(), QSize(504, 164));
    EXPECT_TRUE(splash.Close());
    EXPECT_EQ(BannerWindows(), 0);
    EXPECT_FALSE(splash.Close());
}

TEST(SplashWindowTest, KeyColourAreasAreCutOutOfTheWindow) {
    test::EnsureApplication();
    FakeClock clock;
    SplashWindow keyed(RESOURCE_SPLASH, 0x808080, clock.Clock());
    keyed.Show();
    const QRegion shape = keyed.Window()->mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0))) << "the grey corner is see-through";
    EXPECT_FALSE(shape.contains(QPoint(250, 2)));
    EXPECT_TRUE(shape.contains(QPoint(252, 82)));
    EXPECT_TRUE(shape.contains(QPoint(20, 82)));

    SplashWindow unkeyed(RESOURCE_SPLASH, SplashWindow::COLOR_KEY_NONE, clock.Clock());
    unkeyed.Show();
    // Qt gives an empty region for a widget without a mask, so the whole rectangle is shown.
    EXPECT_TRUE(unkeyed.Window()->mask().isEmpty());
}

TEST(SplashWindowTest, MissingPictureGivesAnEmptyInvisibleSplash) {
    test::EnsureApplication();
    FakeClock clock;
    SplashWindow splash(":/tamrix/NoSuchPicture.png", 0x808080, clock.Clock());
    EXPECT_EQ(splash.Size(), QSize(0, 0));
    splash.Show();
    // A window object exists even without a picture, but it stays hidden.
    ASSERT_NE(splash.Window(), nullptr);
    EXPECT_FALSE(splash.Window()->isVisible());
    // The fake clock has not moved since Show, so the full 2000 ms remain; 200 is the number of 10
    // ms sleeps that fill them.
    EXPECT_EQ(splash.CloseAfter(milliseconds(2000)), 200);
    EXPECT_EQ(splash.Window(), nullptr);
}

TEST(SplashWindowTest, NotesTheTimeAsTheWindowGoesUpAndHandlesNothingWhileUp) {
    test::EnsureApplication();
    // A timer due at every pass of the event loop counts the passes.
    int passes = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&passes] { ++passes; });
    timer.start(0);
    const SplashClock steady = SplashClock::Steady();
    std::vector<int> passesWhenTimed;
    // Wraps the real clock to note how many passes had run at each reading of the time.
    const SplashClock clock{[&] {
                                passesWhenTimed.push_back(passes);
                                return steady.now();
                            },
                            steady.sleep};
    SplashWindow splash(RESOURCE_SPLASH, 0x808080, clock);
    splash.Show();
    // Qt itself runs one pass when it shows a splash-type window before the program's event loop
    // runs; the splash adds none before noting the time, and none of its own lets timers run.
    ASSERT_EQ(passesWhenTimed.size(), 1u);
    EXPECT_LE(passesWhenTimed[0], 1) << "timed as the window went up, before waiting for it to appear";
    const int passesOfShow = passes;
    EXPECT_LE(passesOfShow, 1);

    bool posted = false;
    // A queued call runs when events are handled, so the flag would turn true if the wait in
    // CloseAfter handled them.
    QMetaObject::invokeMethod(&timer, [&posted] { posted = true; }, Qt::QueuedConnection);
    splash.CloseAfter(milliseconds(30));
    EXPECT_FALSE(posted) << "the wait handles no events";
    EXPECT_EQ(passes, passesOfShow) << "nor timers";
    // Delivers the queued call, which proves it was really pending during the wait and that the
    // check above could have failed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(posted);
}

}  // namespace
}  // namespace tamrix
