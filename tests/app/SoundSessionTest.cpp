// The real program on a real sound server inside the desktop session: PulseAudio with a null sink
// (scripts/with-pulseaudio.sh) under the openbox window manager, whose monitor is recorded while the player holds Up from the start through a line of jewels.
// The pick-up sound is heard within a second of the score counting a jewel, and nothing clips.
// The player's volumes from the options file are what the recording hears: music at half is
// 6 dB below music at full, and effects at nothing leave no pick-up sound while the music plays.
#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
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
// The music starts with the level, the first sound the null sink plays with the effects at
// nothing; its opening stretch is measured, the same in every run.
constexpr double MUSIC_ONSET_LEVEL = 0.003;
constexpr double MUSIC_MEASURED_SECONDS = 8.0;
constexpr char OPTIONS_PATH[] = "Norvanta/Tamrix/options.ini";

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

std::vector<float> PickUpOpening() {
    const WavResult jewel = DecodeWavFile(TAMRIX_BUILD_FOLDER "/Data/Jewel.wav");
    EXPECT_TRUE(jewel.ok) << jewel.error;
    EXPECT_EQ(jewel.wav.sampleRate, SoundRecorder::RATE);
    const auto patternFrames = static_cast<std::ptrdiff_t>(PATTERN_SECONDS * jewel.wav.sampleRate);
    if (!jewel.ok || static_cast<std::ptrdiff_t>(jewel.wav.samples.size()) < patternFrames) return {};
    return {jewel.wav.samples.begin(), jewel.wav.samples.begin() + patternFrames};
}

class SoundSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* reason = std::getenv("TAMRIX_PULSE_UNAVAILABLE")) GTEST_SKIP() << reason;
        monitor = std::getenv("TAMRIX_PULSE_MONITOR");
        ASSERT_NE(monitor, nullptr) << "run through scripts/with-pulseaudio.sh";
    }

    // Starts the program on the PulseAudio server and waits until its launcher has the keyboard
    // and its view shows the level; returns where the view is, empty when it never showed.
    static QRect ShowLevel(QProcess& game, const TempDir& config) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ALSOFT_DRIVERS", "pulse");
        StartGame(game, config, environment);
        EXPECT_TRUE(game.waitForStarted());
        WindowPlace place = FindLauncher();
        EXPECT_FALSE(place.id.isEmpty()) << "the launcher did not appear";
        if (place.id.isEmpty()) return {};
        // The window manager frames the launcher and gives it the keyboard, as it does every new
        // window; without one (it could not start) the test gives the focus itself.
        place.geometry = WindowGeometry(place.id);
        EXPECT_FALSE(place.geometry.isEmpty());
        if (std::getenv("TAMRIX_NO_WINDOW_MANAGER") != nullptr) {
            RunTool("xdotool", {"windowfocus", place.id});
        } else {
            EXPECT_TRUE(AwaitFocus(place.id)) << "the window manager focuses the launcher";
        }
        // The camera sweeps in and the ball drops onto the start; then the score shows 0.
        const QRect view(place.geometry.topLeft() + QPoint(0, 48), QSize(640, 480));
        const bool shown = AwaitLevel(view);
        EXPECT_TRUE(shown) << "the render view shows the level";
        return shown ? view : QRect();
    }

    static void Quit(QProcess& game) {
        RunTool("xdotool", {"key", "alt+F4"});
        EXPECT_TRUE(AwaitEnd(game, SLOW_MACHINE_MS)) << "Alt+F4 ends the program";
    }

    struct FirstPick {
        GameWait rolled;
        Clock::time_point upAt, lastWithout, firstWith;
    };

    // Once the ball has landed, Up from the start rolls it straight through a line of jewels; Up
    // stays down. The first pick falls between the last screenshot that still shows no jewel and
    // the first that counts one.
    static FirstPick RollToFirstPick(const QRect& view) {
        HudWatch hud(view);
        const auto never = [](const QImage&) { return false; };
        AwaitInGameTime(hud, never, BALL_LANDED_GAME_SECONDS);
        hud.StartScore();
        FirstPick pick;
        pick.upAt = pick.lastWithout = Clock::now();
        Clock::time_point lookFrom = pick.upAt;
        pick.rolled = AwaitInGameTime(
            hud,
            [&](const QImage&) {
                // The screenshot was taken after the previous look ended.
                if (!hud.ScoreChanged()) {
                    pick.lastWithout = std::exchange(lookFrom, Clock::now());
                    return false;
                }
                pick.firstWith = Clock::now();
                return true;
            },
            JEWEL_REACHED_GAME_SECONDS, {}, "Up");
        return pick;
    }

    // Waits until the recording holds frame; true when it came.
    static bool AwaitRecorded(const SoundRecorder& recorder, std::int64_t frame) {
        return Await([&] { return recorder.FramesBy(Clock::now()) > frame; });
    }

    // The level of the music's opening, played at the given music volume with no effects.
    double MusicLevel(int musicPercent) {
        SoundRecorder recorder(monitor);
        EXPECT_TRUE(recorder.Started()) << "parec did not start";
        TempDir config;
        config.Write(OPTIONS_PATH, "Version=1\n[Sound]\nMusic=" + std::to_string(musicPercent) + "\nEffects=0\n");
        QProcess game;
        const bool shown = !ShowLevel(game, config).isEmpty();
        std::int64_t onset = -1;
        const std::int64_t measured = std::llround(MUSIC_MEASURED_SECONDS * SoundRecorder::RATE);
        const bool heard = shown && Await([&] {
            onset = FirstSoundFrame(recorder.SamplesSoFar(), MUSIC_ONSET_LEVEL);
            return onset >= 0 && recorder.FramesBy(Clock::now()) > onset + measured;
        });
        recorder.Stop();
        Quit(game);
        EXPECT_TRUE(heard) << "no " << MUSIC_MEASURED_SECONDS << " s of music after the level showed";
        if (!heard) return -200.0;
        const double level = LevelDecibels(recorder.Samples(), onset, onset + measured);
        std::printf("music at %d %%: from %.2f s of the recording at %.2f dB of full scale\n", musicPercent,
                    static_cast<double>(onset) / SoundRecorder::RATE, level);
        return level;
    }

    const char* monitor = nullptr;
};

TEST_F(SoundSessionTest, JewelPicksAreHeardAtOnceAndNothingClips) {
    const std::vector<float> pattern = PickUpOpening();
    ASSERT_FALSE(pattern.empty());

    SoundRecorder recorder(monitor);
    ASSERT_TRUE(recorder.Started()) << "parec did not start";
    TempDir config;
    QProcess game;
    const QRect view = ShowLevel(game, config);
    ASSERT_FALSE(view.isEmpty());
    // Up stays down for at least 3 s, however soon the first pick comes, for more picks to be heard.
    const FirstPick pick = RollToFirstPick(view);
    const Clock::time_point upAt = pick.upAt, lastWithout = pick.lastWithout, firstWith = pick.firstWith;
    const GameWait rolled = pick.rolled;
    QThread::msleep(static_cast<unsigned long>(std::max(0.0, 3.0 - Seconds(Clock::now() - upAt)) * 1000));
    RunTool("xdotool", {"keyup", "Up"});
    QThread::msleep(1500);
    recorder.Stop();
    Quit(game);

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

TEST_F(SoundSessionTest, MusicAtHalfIsSixDecibelsBelowMusicAtFull) {
    const double full = MusicLevel(100);
    const double half = MusicLevel(50);
    ASSERT_GT(full, -40.0) << "the music reaches the server";
    std::printf("music at 50 %% is %.2f dB below music at 100 %%\n", full - half);
    EXPECT_NEAR(full - half, 6.0, 1.0);
}

// The player rolls through the line of jewels with the effects at nothing: the score counts a
// jewel, the recording holds no pick-up sound, and the music goes on around the pick.
TEST_F(SoundSessionTest, EffectsAtNothingLeaveNoPickUpSoundWhileTheMusicPlaysOn) {
    const std::vector<float> pattern = PickUpOpening();
    ASSERT_FALSE(pattern.empty());
    SoundRecorder recorder(monitor);
    ASSERT_TRUE(recorder.Started()) << "parec did not start";
    TempDir config;
    config.Write(OPTIONS_PATH, "Version=1\n[Sound]\nMaster=100\nMusic=100\nEffects=0\n");
    QProcess game;
    const QRect view = ShowLevel(game, config);
    ASSERT_FALSE(view.isEmpty());
    const FirstPick pick = RollToFirstPick(view);
    RunTool("xdotool", {"keyup", "Up"});
    // A pick-up sound would be heard within a second of the score counting the jewel.
    const std::int64_t searchFrom = recorder.FramesBy(pick.lastWithout);
    const bool recorded =
        pick.rolled.held && AwaitRecorded(recorder, recorder.FramesBy(pick.firstWith) + SoundRecorder::RATE);
    recorder.Stop();
    Quit(game);
    ASSERT_TRUE(pick.rolled.held) << "the score counted no jewel in the " << pick.rolled.gameSeconds
                                  << " s of game time Up was held";
    ASSERT_TRUE(recorded) << "the recording stopped before a second after the pick";

    const std::vector<std::int16_t>& samples = recorder.Samples();
    const std::int64_t searchTo = static_cast<std::int64_t>(samples.size() / 2);
    const std::vector<std::int16_t> aroundPick(samples.begin() + searchFrom * 2, samples.end());
    const double musicLevel = LevelDecibels(samples, searchFrom, searchTo);
    std::printf("around the pick (%.2f s recorded): %zu matches of the pick-up sound's opening, music at %.2f dB\n",
                static_cast<double>(searchTo - searchFrom) / SoundRecorder::RATE,
                FindSound(aroundPick, pattern, PATTERN_MATCH).size(), musicLevel);
    EXPECT_EQ(FindSound(aroundPick, pattern, PATTERN_MATCH).size(), 0u) << "no pick-up sound is heard";
    EXPECT_GT(musicLevel, -40.0) << "the music plays on";
}

}  // namespace
}  // namespace tamrix::test
