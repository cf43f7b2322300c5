// The HUD's digits read as masks of their ink, compared between screenshots.
#include "tests/app/HudWatch.h"

#include <QElapsedTimer>

#include <algorithm>

#include "tests/app/ProgramRun.h"

namespace tamrix::test {
namespace {

// The last digit of the score and of the clock, in the view (the HUD is drawn for 640 x 480).
const QRect SCORE_ONES(62, 18, 18, 34);
const QRect CLOCK_ONES(599, 15, 24, 38);
// Fewer inked pixels than this: the digit is fading in or hidden.
constexpr std::size_t LEGIBLE_SCORE_INK = 20, LEGIBLE_CLOCK_INK = 40;
// A clock that has not moved for this long has stopped (the game ended, or the frames did).
constexpr qint64 CLOCK_STILL_MS = 30000;

// The score digit's yellow to orange fill, brighter than the brown course and less red than a
// jewel, either of which can lie behind it.
bool ScoreInk(QRgb pixel) { return qRed(pixel) > 220 && qGreen(pixel) > 120 && qBlue(pixel) < 110; }
// The clock digit's dark blue outline: its light fill is too close to the sky's colour.
bool ClockInk(QRgb pixel) { return qRed(pixel) < 40 && qBlue(pixel) > qRed(pixel) + 35; }

std::vector<bool> Ink(const QImage& screen, const QRect& box, bool (*inked)(QRgb)) {
    std::vector<bool> ink;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) ink.push_back(inked(screen.pixel(x, y)));
    }
    return ink;
}

std::size_t Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
    return differing;
}

std::size_t Inked(const std::vector<bool>& ink) { return static_cast<std::size_t>(std::count(ink.begin(), ink.end(), true)); }

// Another digit changes a third of its ink or more; what lies behind one changes a few pixels
// at its edges.
bool OtherDigit(const std::vector<bool>& a, const std::vector<bool>& b) {
    return Differing(a, b) * 3 > std::max(Inked(a), Inked(b));
}

}  // namespace

HudWatch::HudWatch(const QRect& view)
    : scoreOnes(SCORE_ONES.translated(view.topLeft())), clockOnes(CLOCK_ONES.translated(view.topLeft())) {}

void HudWatch::Look(const QImage& screen) {
    if (!screen.rect().contains(scoreOnes) || !screen.rect().contains(clockOnes)) return;
    std::vector<bool> score = Ink(screen, scoreOnes, ScoreInk);
    if (Inked(score) >= LEGIBLE_SCORE_INK) {
        lastScore = std::move(score);
        if (startScore.empty()) startScore = lastScore;
    }
    std::vector<bool> clock = Ink(screen, clockOnes, ClockInk);
    if (Inked(clock) < LEGIBLE_CLOCK_INK) return;
    if (!lastClock.empty() && OtherDigit(lastClock, clock)) ++ticks;
    lastClock = std::move(clock);
}

void HudWatch::StartScore() { startScore = lastScore; }

bool HudWatch::ScoreChanged() const { return !startScore.empty() && OtherDigit(startScore, lastScore); }

GameWait AwaitInGameTime(HudWatch& hud, const std::function<bool(const QImage&)>& condition, int gameSeconds,
                         const QString& display, const QString& heldKey) {
    const int from = hud.GameSeconds();
    QElapsedTimer still;
    still.start();
    GameWait wait;
    while (wait.gameSeconds < gameSeconds && still.elapsed() < CLOCK_STILL_MS) {
        if (!heldKey.isEmpty()) RunTool("xdotool", {"keydown", heldKey}, display);
        const QImage screen = Screenshot(display);
        if (screen.isNull()) continue;
        hud.Look(screen);
        if (hud.GameSeconds() - from > wait.gameSeconds) still.restart();
        wait.gameSeconds = hud.GameSeconds() - from;
        if (condition(screen)) {
            wait.held = true;
            break;
        }
    }
    return wait;
}

}  // namespace tamrix::test
