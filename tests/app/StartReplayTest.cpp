// The replay asked for at start-up: "best" is the best win's file in the data folder, "demo" the
// game's own in its Data folder, a file is
// taken from where the program was started, and a file that cannot be shown is refused with one
// line and, with no terminal to read it (as under ctest), one box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/StartReplay.h"
#include "replay/ReplayFile.h"
#include "tests/frame/FrameTestSupport.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

TEST(StartReplayTest, BestIsTheBestWinsFileAndOthersAreTakenFromHere) {
    EXPECT_EQ(StartReplayPath("best", "/home/player/.local/share"),
              "/home/player/.local/share/Norvanta/Tamrix/replays/best.tmxreplay");
    EXPECT_EQ(StartReplayPath("runs/a.tmxreplay", "/data"), std::filesystem::current_path() / "runs/a.tmxreplay");
    EXPECT_EQ(StartReplayPath("/tmp/b.tmxreplay", "/data"), "/tmp/b.tmxreplay");
    // The demo is found in the game's Data folder, wherever the program was started.
    EXPECT_EQ(StartReplayPath("demo", "/data"), "Data/Demo.tmxreplay");
}

// A whole replay of one frame, its bytes changed by `change`.
std::string ChangedReplay(const std::function<void(std::vector<std::uint8_t>&)>& change) {
    Replay replay;
    replay.gameSpeed = 80;
    replay.recording.frames.push_back({1.0f / 60.0f, KeyRow{}});
    replay.recording.outcome = RecordedOutcome{{0.0f, 20.0f, 0.0f}, 0, 480.0f};
    replay.track.push_back({1.0f / 60.0f, {0.0f, 20.0f, 0.0f}});
    std::vector<std::uint8_t> bytes = EncodeReplay(replay);
    change(bytes);
    return {bytes.begin(), bytes.end()};
}

TEST(StartReplayTest, AFileThatCannotBeShownIsRefusedOnce) {
    const test::TempDir dir;
    // A changed byte in front of the CRC-32, and the file's last byte cut off.
    const std::string unsealed = ChangedReplay([](std::vector<std::uint8_t>& bytes) { bytes[bytes.size() - 10] ^= 1; });
    const std::string cut = ChangedReplay([](std::vector<std::uint8_t>& bytes) { bytes.pop_back(); });
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {dir.Write("cut.tmxreplay", std::string("TMXP\x01\x00\x00", 7)), "the replay file is damaged"},
        {dir.Write("unsealed.tmxreplay", unsealed), "the replay file is damaged"},
        {dir.Write("cut-at-the-end.tmxreplay", cut), "the replay file is damaged"},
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
