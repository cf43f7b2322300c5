// Auto render scale against simulated machines: a frame costs a fixed part plus a part that
// grows with the scene's pixels (the square of the scale), and the table says where the scale
// must end up after each sequence of loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/RenderScaleController.h"

namespace tamrix {
namespace {

constexpr double MS = 0.001;

// A stretch of play: its length in seconds, the frame's fixed cost and its cost at full scale
// (both in ms), and optionally one slow frame (ms) at its start.
struct Load {
    double seconds;
    double fixedMs;
    double fullScaleMs;
    double spikeMs = 0.0;
};

struct Case {
    std::string name;
    std::vector<Load> loads;
    float scale;     // the scale at the end
    int maxChanges;  // changes allowed on the way
};

// Feeds the loads' frames and returns the total seconds played.
double Play(RenderScaleController& controller, const std::vector<Load>& loads) {
    double played = 0.0;
    for (const Load& load : loads) {
        if (load.spikeMs > 0.0) {
            controller.AddFrame(load.spikeMs * MS);
            played += load.spikeMs * MS;
        }
        for (double t = 0.0; t < load.seconds;) {
            const double s = controller.Scale();
            const double frame = (load.fixedMs + load.fullScaleMs * s * s) * MS;
            controller.AddFrame(frame);
            t += frame;
        }
        played += load.seconds;
    }
    return played;
}

TEST(RenderScaleControllerTest, AutoSettlesOnTheScaleTheLoadAllows) {
    const Case cases[] = {
        {"steady, within budget", {{60, 2, 8}}, 1.0f, 0},
        {"steady, just within budget", {{60, 2, 14}}, 1.0f, 0},
        {"one spike", {{5, 2, 8}, {5, 2, 8, 250}}, 1.0f, 0},
        {"a spike every second is a sixtieth of the frames", {{1, 2, 8, 90}, {1, 2, 8, 90}, {1, 2, 8, 90},
                                                               {1, 2, 8, 90}, {1, 2, 8, 90}}, 1.0f, 0},
        // 2 + 30 s^2 ms: 0.7 still misses 16.7 ms, 0.6 makes it.
        {"sustained overload", {{20, 2, 30}}, 0.6f, 4},
        // Just over at full scale: one step down, and no raise back into the miss.
        {"slight overload", {{60, 2, 15.5}}, 0.9f, 1},
        {"overload beyond the smallest scale", {{20, 2, 100}}, 0.5f, 5},
        {"recovery", {{20, 2, 30}, {40, 2, 8}}, 1.0f, 8},
        // 2 + 19 s^2 ms: 0.8 would take 14.2 ms, but from 0.7 (11.3 ms) the estimate for 0.8
        // leaves less than a fifth of the budget spare, so Auto stays.
        {"partial recovery", {{20, 2, 100}, {60, 2, 19}}, 0.7f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScaleController controller;
        const double seconds = Play(controller, c.loads);
        EXPECT_FLOAT_EQ(controller.Scale(), c.scale);
        EXPECT_LE(controller.ChangeCount(), c.maxChanges);
        // At most one change per second of play.
        EXPECT_LE(controller.ChangeCount(), static_cast<int>(seconds));
    }
}

TEST(RenderScaleControllerTest, StepsDownOncePerSecondOfMissedFrames) {
    RenderScaleController controller;
    // A second of frames over budget lowers the scale by one step, not more.
    for (int i = 0; i < 40; ++i) controller.AddFrame(26 * MS);
    EXPECT_FLOAT_EQ(controller.Scale(), 0.9f);
    for (int i = 0; i < 40; ++i) controller.AddFrame(26 * MS);
    EXPECT_FLOAT_EQ(controller.Scale(), 0.8f);
    EXPECT_EQ(controller.ChangeCount(), 2);
}

TEST(RenderScaleControllerTest, FixedChoicesIgnoreFrameTimes) {
    const std::pair<RenderScaleChoice, float> choices[] = {{RenderScaleChoice::PERCENT_100, 1.0f},
                                                           {RenderScaleChoice::PERCENT_75, 0.75f},
                                                           {RenderScaleChoice::PERCENT_50, 0.5f}};
    for (const auto& [choice, scale] : choices) {
        RenderScaleController controller;
        controller.SetChoice(choice);
        for (int i = 0; i < 600; ++i) controller.AddFrame(100 * MS);
        EXPECT_FLOAT_EQ(controller.Scale(), scale);
        EXPECT_EQ(controller.ChangeCount(), 0);
    }
}

TEST(RenderScaleControllerTest, ChoosingAutoAgainStartsAtFullScale) {
    RenderScaleController controller;
    for (int i = 0; i < 200; ++i) controller.AddFrame(50 * MS);
    ASSERT_LT(controller.Scale(), 1.0f);
    controller.SetChoice(RenderScaleChoice::AUTO);
    EXPECT_FLOAT_EQ(controller.Scale(), 1.0f);
}

TEST(RenderScaleControllerTest, ALongerBudgetKeepsFullScale) {
    RenderScaleController controller(1.0 / 30.0);
    for (int i = 0; i < 300; ++i) controller.AddFrame(25 * MS);
    EXPECT_FLOAT_EQ(controller.Scale(), 1.0f);
}

}  // namespace
}  // namespace tamrix
