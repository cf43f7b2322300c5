// The real program on a real sound server inside the desktop session: PulseAudio with a null sink
// (scripts/with-pulseaudio.sh) under the openbox window manager, whose monitor is recorded while the player holds Up from the start through a line of jewels.
// The pick-up sound is heard within a second of the score counting a jewel, and nothing clips.
#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/WavDecoder.h"
#include "tests/app/HudWatch.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/SoundRecorder.h"

namespace tamrix::test {
namespace {

using Clock = SoundRecorder::Clock;
using namespace std::chrono_literals;

// The opening of the pick-up sound, the part that stands out from the music.
constexpr double PATTERN_SECONDS = 0.04;
// How closely a stretch of the recording must match that opening (normalised correlation).
constexpr double PATTERN_MATCH = 0.4;
double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

TEST(SoundSessionTest, JewelPicksAreHeardAtOnceAndNothingClips) {
    if (const char* reason = std::getenv("TAMRIX_PULSE_UNAVAILABLE")) GTEST_SKIP() << reason;
    const char* monitor = std::getenv("TAMRIX_PULSE_MONITOR");
    ASSERT_NE(monitor, nullptr) << "run through scripts/with-pulseaudio.sh";

    const WavResult jewel = DecodeWavFile(TAMRIX_BUILD_FOLDER "/Data/Jewel.wav");
    ASSERT_TRUE(jewel.ok) << jewel.error;
    const auto patternFrames = static_cast<std::size_t>(PATTERN_SECONDS * jewel.wav.sampleRate);
    ASSERT_EQ(jewel.wav.sampleRate, SoundRecorder::RATE);
    const std::vector<float> pattern(jewel.wav.samples.begin(),
                                     jewel.wav.samples.begin() + static_cast<std::ptrdiff_t>(patternFrames));

    SoundRecorder recorder(monitor);
    ASSERT_TRUE(recorder.Started()) << "parec did not start";
    TempDir config;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ALSOFT_DRIVERS", "pulse");
    StartGame(game, config, environment);
    ASSERT_TRUE(game.waitForStarted());
    WindowPlace place = FindLauncher();
    ASSERT_FALSE(place.id.isEmpty()) << "the launcher did not appear";
    // The window manager frames the launcher and gives it the keyboard, as it does every new
    // window; without one (it could not start) the test gives the focus itself.
    place.geometry = WindowGeometry(place.id);
    ASSERT_FALSE(place.geometry.isEmpty());
    if (std::getenv("TAMRIX_NO_WINDOW_MANAGER") != nullptr) {
        RunTool("xdotool", {"windowfocus", place.id});
    } else {
        ASSERT_TRUE(AwaitFocus(place.id)) << "the window manager focuses the launcher";
    }
    // The camera sweeps in and the ball drops onto the start; then the score shows 0.
    const QRect view(place.geometry.topLeft() + QPoint(0, 48), QSize(640, 480));
    ASSERT_TRUE(AwaitLevel(view));
    HudWatch hud(view);
    const auto never = [](const QImage&) { return false; };
    AwaitInGameTime(hud, never, BALL_LANDED_GAME_SECONDS);
    hud.StartScore();

    // Up from the start rolls the ball straight through a line of jewels. The first pick falls
    // between the last screenshot that still shows no jewel and the first that counts one. Up
    // stays down for at least 3 s, however soon that is, for more picks to be heard.
    const Clock::time_point upAt = Clock::now();
    Clock::time_point lastWithout = upAt, lookFrom = upAt, firstWith{};
    const GameWait rolled = AwaitInGameTime(
        hud,
        [&](const QImage&) {
            // The screenshot was taken after the previous look ended.
            if (!hud.ScoreChanged()) {
                lastWithout = std::exchange(lookFrom, Clock::now());
                return false;
            }
            firstWith = Clock::now();
            return true;
        },
        JEWEL_REACHED_GAME_SECONDS, {}, "Up");
    QThread::msleep(static_cast<unsigned long>(std::max(0.0, 3.0 - Seconds(Clock::now() - upAt)) * 1000));
    RunTool("xdotool", {"keyup", "Up"});
    QThread::msleep(1500);
    recorder.Stop();

    RunTool("xdotool", {"key", "alt+F4"});
    const bool ended = AwaitEnd(game, SLOW_MACHINE_MS);
    EXPECT_TRUE(ended) << "Alt+F4 ends the program";

    const std::vector<std::int16_t>& samples = recorder.Samples();
    int peak = 0;
    std::int64_t clipped = 0;
    for (std::int16_t sample : samples) {
        const int magnitude = std::abs(static_cast<int>(sample));
        peak = std::max(peak, magnitude);
        clipped += magnitude >= 32767 ? 1 : 0;
    }
    std::printf("%.1f s recorded: peak %.3f of full scale, %lld clipped samples\n",
                static_cast<double>(samples.size()) / 2 / SoundRecorder::RATE, peak / 32768.0,
                static_cast<long long>(clipped));
    EXPECT_GT(peak, 3277) << "the game's sound reaches the server";
    EXPECT_LT(peak, static_cast<int>(0.99 * 32768));
    EXPECT_EQ(clipped, 0);

    // Music, the ball's landing and the rest of the game's sound before any pick never pass for it.
    const std::vector<std::int16_t> beforeUp(samples.begin(), samples.begin() + recorder.FramesBy(upAt) * 2);
    EXPECT_EQ(FindSound(beforeUp, pattern, PATTERN_MATCH).size(), 0u) << "the pick-up sound is told apart";

    ASSERT_TRUE(rolled.held) << "the score counted no jewel in the " << rolled.gameSeconds
                             << " s of game time Up was held";
    const std::int64_t searchFrom = recorder.FramesBy(lastWithout);
    const std::vector<std::int64_t> picks = FindSound(samples, pattern, PATTERN_MATCH, searchFrom);
    ASSERT_FALSE(picks.empty()) << "no pick-up sound after the score counted a jewel";
    const Clock::time_point heard = recorder.ArrivalOf(picks.front());
    std::printf("score counted a jewel between %.2f and %.2f s after Up, its sound heard at %.2f s; %zu matches of its opening in all\n",
                Seconds(lastWithout - upAt), Seconds(firstWith - upAt), Seconds(heard - upAt), picks.size());
    EXPECT_LT(heard, firstWith + 1s) << "the pick-up sound comes within a second of the pick";
}

}  // namespace
}  // namespace tamrix::test
