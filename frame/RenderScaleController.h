// The render scale of the 3D scene: a fixed share of the view's pixels, or Auto, which starts
// at full size and steps the share down while frames miss their time budget and back up when
// there is room. Decisions are taken on whole windows of frame time (one second each), so a
// single slow frame never changes the scale and the scale changes at most once a second.
#pragma once

#include <cstddef>
#include <vector>

namespace tamrix {

enum class RenderScaleChoice { AUTO, PERCENT_100, PERCENT_75, PERCENT_50 };

class RenderScaleController {
public:
    // The shares Auto steps through, largest first.
    static constexpr float STEPS[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
    static constexpr std::size_t STEP_COUNT = sizeof(STEPS) / sizeof(STEPS[0]);
    // Seconds of frames each decision looks at.
    static constexpr double WINDOW_SECONDS = 1.0;
    // A window's slow frames: the frame time this share of its frames stay within.
    static constexpr double SLOW_SHARE = 0.95;
    // Room to raise: the slow frames, grown by the pixels of the next larger share, stay
    // within this share of the budget ...
    static constexpr double RAISE_HEADROOM = 0.8;
    // ... for this many windows in a row.
    static constexpr int RAISE_WINDOWS = 3;

    // budgetSeconds: the time a frame may take (1/60 s to hold 60 frames per second).
    explicit RenderScaleController(double budgetSeconds = 1.0 / 60.0);

    void SetChoice(RenderScaleChoice choice);
    RenderScaleChoice Choice() const { return choice; }
    void SetBudget(double seconds) { budget = seconds; }
    double Budget() const { return budget; }

    // Takes the time one frame took; in Auto this may move the scale.
    void AddFrame(double seconds);
    // The share of the view's pixels per side to draw the scene at, 0.5 to 1.
    float Scale() const;
    // How often Auto has changed the scale since the choice was last set.
    int ChangeCount() const { return changes; }

private:
    void Decide();

    RenderScaleChoice choice = RenderScaleChoice::AUTO;
    double budget;
    std::size_t step = 0;
    std::vector<double> window;
    double windowTime = 0.0;
    int roomyWindows = 0;
    int changes = 0;
};

}  // namespace tamrix
