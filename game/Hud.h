// The HUD and the game's rules: the clock, the score and time digits drawn with overlay clips,
// the heartbeat in the last 30 seconds, and the win and game-over endings.
#pragma once

#include <array>
#include <cstdint>

namespace tamrix {

class MusicManager;
class OverlayClip;
class RenderDevice;
class SoundNode;

constexpr std::int32_t HUD_TARGET_JEWELS = 150;
constexpr float HUD_START_TIME = 480.0f;
constexpr float HUD_HEARTBEAT_TIME = 30.0f;
// While time runs low the clock blinks with the heartbeat, so a player who cannot hear it sees
// it: each second's digits go dark for this long before the next second shows.
constexpr float HUD_CLOCK_BLINK_SECONDS = 0.3f;

// The three score digits for a jewel count (hundreds, tens, ones).
std::array<int, 3> ScoreDigits(std::int32_t jewelCount);
// The four clock digits (minutes tens and ones, seconds tens and ones) for the time left,
// rounded up to whole seconds.
std::array<int, 4> TimeDigits(float timeLeft);

class Hud {
public:
    // audio may be null: then there are no sounds.
    Hud(RenderDevice& device, MusicManager* audio);
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    void Update(float dt);
    void Render();
    void Stop();
    void Reset();
    // Takes the win and game-over banners away at once, without their fade out.
    void HideEndings();
    // Less than HUD_HEARTBEAT_TIME left in a game still to be won: the heartbeat plays.
    bool TimeRunningLow() const;
    // False while the low clock's digits blink off.
    bool ClockShown() const;

    bool ballFell = false;
    std::int32_t jewelCount = 0;
    float timeLeft = HUD_START_TIME;
    bool ended = false;
    bool heartbeatOn = false;

    std::array<OverlayClip*, 10> scoreDigits{};
    OverlayClip* scoreSeparator = nullptr;
    std::array<OverlayClip*, 10> timeDigits{};
    OverlayClip* timeSeparator = nullptr;
    OverlayClip* youWin = nullptr;
    OverlayClip* gameOver = nullptr;
    SoundNode* youWinSound = nullptr;
    SoundNode* gameOverSound = nullptr;
    SoundNode* heartBeatSound = nullptr;

private:
    void DrawDigit(OverlayClip* clip, float x);

    RenderDevice& device;
};

}  // namespace tamrix
