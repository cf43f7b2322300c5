// Auto render scale: one decision per second of frames, on the window's slow frames.
#include "frame/RenderScaleController.h"

#include <algorithm>

namespace tamrix {

RenderScaleController::RenderScaleController(double budgetSeconds) : budget(budgetSeconds) {}

void RenderScaleController::SetChoice(RenderScaleChoice newChoice) {
    choice = newChoice;
    step = 0;
    window.clear();
    windowTime = 0.0;
    roomyWindows = 0;
    changes = 0;
}

float RenderScaleController::Scale() const {
    switch (choice) {
        case RenderScaleChoice::PERCENT_100: return 1.0f;
        case RenderScaleChoice::PERCENT_75: return 0.75f;
        case RenderScaleChoice::PERCENT_50: return 0.5f;
        case RenderScaleChoice::AUTO: break;
    }
    return STEPS[step];
}

void RenderScaleController::AddFrame(double seconds) {
    if (choice != RenderScaleChoice::AUTO || !(seconds >= 0.0)) return;
    window.push_back(seconds);
    windowTime += seconds;
    if (windowTime < WINDOW_SECONDS) return;
    Decide();
    window.clear();
    windowTime = 0.0;
}

void RenderScaleController::Decide() {
    const std::size_t slowIndex =
        std::min(window.size() - 1, static_cast<std::size_t>(static_cast<double>(window.size()) * SLOW_SHARE));
    std::nth_element(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(slowIndex), window.end());
    const double slow = window[slowIndex];

    if (slow > budget) {
        roomyWindows = 0;
        if (step + 1 < STEP_COUNT) {
            ++step;
            ++changes;
        }
        return;
    }
    if (step == 0) return;
    // The scene's cost grows with its pixels; the frame's fixed costs make this an overestimate,
    // which keeps a raise from overshooting into a miss.
    const double larger = static_cast<double>(STEPS[step - 1]) / static_cast<double>(STEPS[step]);
    if (slow * larger * larger > budget * RAISE_HEADROOM) {
        roomyWindows = 0;
        return;
    }
    if (++roomyWindows < RAISE_WINDOWS) return;
    roomyWindows = 0;
    --step;
    ++changes;
}

}  // namespace tamrix
