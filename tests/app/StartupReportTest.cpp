// The start-up line: printed once, only when asked for, with the process's real age.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/StartupReport.h"
#include "tests/support/StreamText.h"

namespace tamrix {
namespace {

TEST(StartupReportTest, PrintsTheFirstFrameOnceAndOnlyWhenWanted) {
    std::FILE* output = std::tmpfile();
    ASSERT_NE(output, nullptr);
    StartupReport unwanted(false, output);
    EXPECT_FALSE(unwanted.FramePresented());
    EXPECT_EQ(test::WrittenText(output), "");

    StartupReport wanted(true, output);
    EXPECT_TRUE(wanted.FramePresented()) << "the first frame ends the run";
    EXPECT_FALSE(wanted.FramePresented());
    const std::string text = test::WrittenText(output);
    const std::string prefix = "tamrix: first frame presented ";
    const std::string suffix = " ms after process start\n";
    ASSERT_TRUE(text.size() > prefix.size() + suffix.size() && text.starts_with(prefix) && text.ends_with(suffix))
        << text;
    const std::string number = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << text;
    // The report rounds to whole milliseconds.
    EXPECT_LE(std::stod(number), StartupReport::ProcessAgeMilliseconds() + 0.5);
    std::fclose(output);
}

// With a watch the program runs on after the first frame and ends with the slowest frame's time.
TEST(StartupReportTest, WatchReportsTheSlowestFrameAfterTheFirst) {
    std::FILE* output = std::tmpfile();
    ASSERT_NE(output, nullptr);
    using namespace std::chrono_literals;
    StartupReport report(true, output, 5.0);
    const StartupReport::Clock::time_point start{};
    // A slow first frame counts towards the first-frame line, not the watch.
    EXPECT_FALSE(report.FramePresented(start, 900.0));
    EXPECT_TRUE(test::WrittenText(output).starts_with("tamrix: first frame presented "));
    EXPECT_FALSE(report.FramePresented(start + 10ms, 904.0));
    // The slowest frame waited; the costliest one came later.
    EXPECT_FALSE(report.FramePresented(start + 57500us, 910.0));
    double cpu = 910.0;
    // Frames every 20 ms up to the end of the watch, one of them costing 12.5 ms of CPU.
    for (auto at = start + 60ms; at < start + 5000ms; at += 20ms) {
        cpu += at == start + 1000ms ? 12.5 : 3.0;
        EXPECT_FALSE(report.FramePresented(at, cpu));
    }
    EXPECT_TRUE(report.FramePresented(start + 5000ms, cpu + 1.0)) << "the watch ends the run";
    EXPECT_FALSE(report.FramePresented(start + 9000ms, cpu + 100.0));
    const std::string text = test::WrittenText(output);
    EXPECT_TRUE(
        text.ends_with("\ntamrix: slowest frame in the 5 s after it took 47.5 ms, the most CPU in one frame 12.5 ms\n"))
        << text;
    std::fclose(output);
}

TEST(StartupReportTest, ProcessAgeAdvancesWithTheClock) {
    const double before = StartupReport::ProcessAgeMilliseconds();
    ASSERT_GE(before, 0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    const double elapsed = StartupReport::ProcessAgeMilliseconds() - before;
    EXPECT_GE(elapsed, 119.0);
    EXPECT_LT(elapsed, 5000.0);
}

}  // namespace
}  // namespace tamrix
