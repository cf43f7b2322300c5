// The replay asked for at start-up: "best" is the best win's file in the data folder, a file is
// taken from where the program was started, and a file that cannot be shown is refused with one
// line and, with no terminal to read it (as under ctest), one box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/StartReplay.h"
#include "tests/frame/FrameTestSupport.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

TEST(StartReplayTest, BestIsTheBestWinsFileAndOthersAreTakenFromHere) {
    EXPECT_EQ(StartReplayPath("best", "/home/player/.local/share"),
              "/home/player/.local/share/Norvanta/Tamrix/replays/best.tmxreplay");
    EXPECT_EQ(StartReplayPath("runs/a.tmxreplay", "/data"), std::filesystem::current_path() / "runs/a.tmxreplay");
    EXPECT_EQ(StartReplayPath("/tmp/b.tmxreplay", "/data"), "/tmp/b.tmxreplay");
}

TEST(StartReplayTest, AFileThatCannotBeShownIsRefusedOnce) {
    const test::TempDir dir;
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {dir.Write("cut.tmxreplay", std::string("TMXP\x01\x00\x00", 7)), "the replay file is damaged"},
        {dir.Write("newer.tmxreplay", std::string("TMXP\x07\x00", 6)), "saved by a newer version"},
        {dir.Write("text.tmxreplay", "hello"), "not a Tamrix replay"},
        {dir.Path() / "missing.tmxreplay", "cannot be read"},
    };
    for (const auto& c : cases) {
        RecordingReporter reporter;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadStartReplay(c.file, reporter).has_value());
        const std::string line = testing::internal::GetCapturedStderr();
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        ASSERT_EQ(reporter.boxes.size(), 1u) << c.file;
        EXPECT_NE(reporter.boxes[0].text.find(c.reason), std::string::npos) << reporter.boxes[0].text;
    }
}

}  // namespace
}  // namespace tamrix
