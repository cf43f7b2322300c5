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
