// The HUD: its 24 clips and three sounds, the clock and the endings, and the digit drawing.
#include "game/Hud.h"

#include <cmath>
#include <string>

#include "game/internal/MemberNodes.h"
#include "overlay/ClipDescriptor.h"
#include "overlay/OverlayClip.h"
#include "platform/audio/SoundSegment.h"
#include "platform/fs/FileSystem.h"
#include "platform/text/GameText.h"
#include "scene/SoundNode.h"

namespace tamrix {
namespace {

// x of each drawn digit, in the overlay's 800 x 600 view.
constexpr float SCORE_X[3] = {-370.0f, -345.0f, -319.0f};
constexpr float SCORE_SEPARATOR_X = -283.0f;
constexpr float TARGET_X[3] = {-247.0f, -221.0f, -195.0f};
// The wider gap between the second and third entries, 276 to 338, leaves room for TIME_SEPARATOR_X
// at 312.
constexpr float TIME_X[4] = {250.0f, 276.0f, 338.0f, 364.0f};
constexpr float TIME_SEPARATOR_X = 312.0f;
// Digits are moved between draws; this refreshes their placement without advancing them.
constexpr float PLACEMENT_STEP = 0.00001f;

// Shared starting values for the digit and separator clips. DrawDigit later replaces only x, so
// the y of 255 set here is the row they all stay on.
ClipDescriptor DigitDescriptor() {
    ClipDescriptor d;
    d.framesPerSecond = 25;
    d.loopEnabled = 1;
    d.position = {0.0f, 255.0f, 0.0f};
    d.rotation = {0.0f, 0.0f, 0.0f, 1.0f};
    d.scale = {1.0f, 1.0f, 1.0f};
    d.fadeIn = 1;
    d.fadeOut = 1;
    d.pictureOpacity = 255;
    d.preload = 1;
    d.textRect = {0.0f, 0.0f, 128.0f, 128.0f};
    d.orbitSpeed = {0.0f, 0.0f, 1.0f};
    d.textOpacity = 255;
    d.pictureCornerColor.fill(RgbColor{255, 255, 255});
    d.pictureCornerAlpha.fill(255);
    d.pulseDownSpeed = 2.0f;
    d.pulseUpSpeed = 2.0f;
    d.pulseSmooth = 1;
    return d;
}

// Overwrites the caller's descriptor with the file name, so one descriptor serves clip after clip
// and other fields carry over between calls. Each clip made here is matched by a ReleaseMember
// call in the destructor.
OverlayClip* MakeClip(ClipDescriptor& descriptor, const std::string& fileName, RenderDevice& device) {
    descriptor.fileName = fileName;
    auto* clip = new OverlayClip(&descriptor, device);
    clip->AddRef();
    return clip;
}

// A banner painted in the player's language, Data\Languages\<language>\<name>, when the data
// has one; else the English Data\<name>.
std::string BannerFile(const std::string& name) {
    const std::string language = DataLanguage();
    const std::string translated = "Data\\Languages\\" + language + "\\" + name;
    return !language.empty() && FileExists(translated) ? translated : "Data\\" + name;
}

void Send(SoundNode* sound, std::int32_t code) {
    if (sound) sound->Command(code, nullptr);
}

}  // namespace

// Only the lowest three decimal digits count: 150 gives 1, 5, 0 and 1234 gives 2, 3, 4. The
// results index scoreDigits, so the count must not be negative.
std::array<int, 3> ScoreDigits(std::int32_t jewelCount) {
    return {(jewelCount % 1000) / 100, (jewelCount % 100) / 10, jewelCount % 10};
}

// 61.2 rounds up to 62 and gives 0, 1, 0, 2; the clock therefore reads zero only once no time is
// left. Minutes wrap at 100. The results index timeDigits, so timeLeft must not be negative, which
// Update's clamp ensures.
std::array<int, 4> TimeDigits(float timeLeft) {
    const auto t = static_cast<std::int32_t>(std::ceil(timeLeft));
    const std::int32_t m = t / 60, s = t % 60;
    return {(m / 10) % 10, m % 10, s / 10, s % 10};
}

Hud::Hud(RenderDevice& renderDevice, MusicManager* audio) : frameRate(renderDevice), device(renderDevice) {
    ClipDescriptor descriptor = DigitDescriptor();
    for (int i = 0; i < 10; ++i) scoreDigits[i] = MakeClip(descriptor, "Data\\Score" + std::to_string(i) + ".mvc", device);
    scoreSeparator = MakeClip(descriptor, "Data\\ScoreSL.mvc", device);
    for (int i = 0; i < 10; ++i) timeDigits[i] = MakeClip(descriptor, "Data\\Time" + std::to_string(i) + ".mvc", device);
    timeSeparator = MakeClip(descriptor, "Data\\TimeSL.mvc", device);
    // From here the descriptor is changed for the banners, so the digits and separators must be
    // made before this point.
    descriptor.position = {0.0f, 0.0f, 0.0f};
    descriptor.loopLast = 49;
    descriptor.preload = 0;
    youWin = MakeClip(descriptor, BannerFile("YouWin.mvc"), device);
    gameOver = MakeClip(descriptor, BannerFile("GameOver.mvc"), device);
    // Without audio the three sound pointers stay null, which Send and the heartbeat code in
    // Update check for.
    if (!audio) return;
    youWinSound = MakeSoundNode(audio, "Data\\YouWin.wav");
    gameOverSound = MakeSoundNode(audio, "Data\\GameOver.wav");
    heartBeatSound = MakeSoundNode(audio, "Data\\HeartBeat.wav");
    // The heartbeat repeats until Update or Stop sends COMMAND_STOP.
    if (heartBeatSound->Segment()) heartBeatSound->Segment()->SetRepeatForever();
}

Hud::~Hud() {
    for (OverlayClip*& clip : scoreDigits) ReleaseMember(clip);
    ReleaseMember(scoreSeparator);
    for (OverlayClip*& clip : timeDigits) ReleaseMember(clip);
    ReleaseMember(timeSeparator);
    ReleaseMember(youWin);
    ReleaseMember(gameOver);
    ReleaseMember(youWinSound);
    ReleaseMember(gameOverSound);
    ReleaseMember(heartBeatSound);
}

void Hud::Update(float dt) {
    // The clock freezes once the target is reached, so a win cannot run out of time afterwards.
    // After a fall it keeps running.
    if (jewelCount < HUD_TARGET_JEWELS) {
        timeLeft -= dt;
        if (timeLeft < 0.0f) timeLeft = 0.0f;
    }
    // heartbeatOn limits the commands to the moments when the low-time state changes; sending
    // COMMAND_START every frame would ask for a new start each time.
    if (heartBeatSound) {
        if (TimeRunningLow()) {
            if (!heartbeatOn) {
                heartBeatSound->Command(COMMAND_START, nullptr);
                heartbeatOn = true;
            }
        } else if (heartbeatOn) {
            heartBeatSound->Command(COMMAND_STOP, nullptr);
            heartbeatOn = false;
        }
    }
    const auto keepPlaying = [dt](OverlayClip* clip) {
        if (!clip) return;
        clip->Update(dt);
        if (clip->IsStopped()) clip->Start();
    };
    // All ten digits of each set are kept running, drawn or not, so any of them is ready when the
    // number changes.
    for (OverlayClip* clip : scoreDigits) keepPlaying(clip);
    keepPlaying(scoreSeparator);
    for (OverlayClip* clip : timeDigits) keepPlaying(clip);
    keepPlaying(timeSeparator);

    // A fall after the target is reached is no loss. If the count reaches 150 only after the clock
    // hit 0, neither flag is set, but ended stays true.
    const bool won = jewelCount >= HUD_TARGET_JEWELS && timeLeft > 0.0f;
    const bool lost = jewelCount < HUD_TARGET_JEWELS && (timeLeft <= 0.0f || ballFell);
    ended = won || timeLeft <= 0.0f || (ballFell && jewelCount < HUD_TARGET_JEWELS);
    if (youWin) {
        // Starting only from the stopped state plays the sound once per banner start. The clip's
        // Update below runs whether or not the game is won, so a banner that was told to stop
        // still advances.
        if (won && youWin->IsStopped()) {
            youWin->Start();
            Send(youWinSound, COMMAND_START);
        }
        youWin->Update(dt);
    }
    if (gameOver) {
        if (lost && gameOver->IsStopped()) {
            gameOver->Start();
            Send(gameOverSound, COMMAND_START);
        }
        gameOver->Update(dt);
    }
    frameRate.Update(dt);
}

// One clip can appear several times in a frame: a count of 155 draws scoreDigits[5] at -345, -319
// and, for the target, -221. Each draw must therefore move, refresh and render before the next one
// moves the clip.
void Hud::DrawDigit(OverlayClip* clip, float x) {
    if (!clip) return;
    Vector3 position = clip->Position();
    position.x = x;
    clip->SetPosition(position);
    // A warm-up moves nothing; where it draws the digit does not matter.
    if (!device.WarmingUp()) clip->Update(PLACEMENT_STEP);
    clip->Render();
}

void Hud::Render() {
    const std::array<int, 3> score = ScoreDigits(jewelCount);
    for (int i = 0; i < 3; ++i) DrawDigit(scoreDigits[score[i]], SCORE_X[i]);
    DrawDigit(scoreSeparator, SCORE_SEPARATOR_X);
    // Written out by hand; must be changed together with HUD_TARGET_JEWELS.
    const int target[3] = {1, 5, 0};
    for (int i = 0; i < 3; ++i) DrawDigit(scoreDigits[target[i]], TARGET_X[i]);
    if (ClockShown()) {
        const std::array<int, 4> time = TimeDigits(timeLeft);
        DrawDigit(timeDigits[time[0]], TIME_X[0]);
        DrawDigit(timeDigits[time[1]], TIME_X[1]);
        DrawDigit(timeSeparator, TIME_SEPARATOR_X);
        DrawDigit(timeDigits[time[2]], TIME_X[2]);
        DrawDigit(timeDigits[time[3]], TIME_X[3]);
    }
    if (youWin) youWin->Render();
    if (gameOver) gameOver->Render();
    frameRate.Render();
}

// Both limits are exclusive: at exactly 30 seconds the heartbeat is not yet on, and at 0 it is
// off, so the final 00:00 stays lit.
bool Hud::TimeRunningLow() const {
    return timeLeft > 0.0f && timeLeft < HUD_HEARTBEAT_TIME && jewelCount < HUD_TARGET_JEWELS;
}

// With 12.5 seconds left the fraction 0.5 shows 13; at 12.2 the fraction is below 0.3 and the
// clock is dark; at 11.9 it shows 12.
bool Hud::ClockShown() const {
    // The digits show the time rounded up, so the dark spell ends as the next second appears.
    return !TimeRunningLow() || timeLeft - std::floor(timeLeft) >= HUD_CLOCK_BLINK_SECONDS;
}

// Leaves heartbeatOn as it is, and does not touch the digits, the clock or the count.
void Hud::Stop() {
    if (gameOver) gameOver->Stop();
    if (youWin) youWin->Stop();
    Send(heartBeatSound, COMMAND_STOP);
    Send(youWinSound, COMMAND_STOP);
    Send(gameOverSound, COMMAND_STOP);
}

void Hud::HideEndings() {
    if (gameOver) gameOver->Hide();
    if (youWin) youWin->Hide();
}

// ballFell, ended and heartbeatOn are not cleared here. The level sets ballFell before each
// Update, which recomputes ended and, with the clock back at 480, clears heartbeatOn.
void Hud::Reset() {
    Stop();
    jewelCount = 0;
    timeLeft = HUD_START_TIME;
}

}  // namespace tamrix
