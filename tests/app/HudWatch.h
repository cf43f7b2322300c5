// Game progress as the HUD of the launcher's 640 x 480 render view shows it in screenshots: the
// score's last digit and the clock, which counts down in game time. Game time runs slower than
// the wall clock when frames come slowly (the game's step is at most 1/45 s a frame), so a test
// that waits for something the game does bounds its wait in game seconds, not in wall ones.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace tamrix::test {

// After the level first shows, the ball drops onto the start within this much game time.
constexpr int BALL_LANDED_GAME_SECONDS = 3;
// Up held from the start rolls the ball to the first of a line of jewels well within this.
constexpr int JEWEL_REACHED_GAME_SECONDS = 10;

class HudWatch {
public:
    // view: where the render view is on the screen.
    explicit HudWatch(const QRect& view);

    // Takes in a screenshot. The first with a legible score sets the score later ones are
    // compared with.
    void Look(const QImage& screen);
    // From now on the score is compared with the one of the last look.
    void StartScore();
    // Whole game seconds seen to pass since the first look: every change of the clock's last
    // digit between two looks counts one, so looks further apart than a second count fewer
    // seconds than passed, never more.
    int GameSeconds() const { return ticks; }
    // Whether the score's last digit shows another number than at the start.
    bool ScoreChanged() const;

private:
    QRect scoreOnes;
    QRect clockOnes;
    std::vector<bool> startScore;
    std::vector<bool> lastScore;
    std::vector<bool> lastClock;
    int ticks = 0;
};

struct GameWait {
    bool held = false;
    int gameSeconds = 0;  // as HudWatch counts them, from the call on
};

// Takes screenshots, each shown to hud first, until condition holds for one or gameSeconds of
// game time have passed, or the clock has stood still for 30 s (the game or its frames stopped).
// heldKey, when given, is pressed again at every look, as a keyboard's auto-repeat does, so a
// window that gets the keyboard late still sees it down.
GameWait AwaitInGameTime(HudWatch& hud, const std::function<bool(const QImage&)>& condition, int gameSeconds,
                         const QString& display = {}, const QString& heldKey = {});

}  // namespace tamrix::test
