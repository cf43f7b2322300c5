// Game controllers through SDL's virtual joystick: each button and stick direction to its key,
// the dead zone and its hysteresis, hot-plugging, several pads at once, focus loss, a quiet start
// without any pad, and other keys given to the pad's inputs.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <vector>

#include "platform/input/GameControllerInput.h"
#include "tests/support/controller/VirtualController.h"

namespace tamrix {
namespace {

using Keys = std::vector<int>;

// Sets buttons and axes on virtual SDL pads and compares the keys that GameControllerInput::Poll
// reports as held. A change on a pad, including plugging and unplugging, is looked for in the next
// Poll, so each step sets the state first and polls afterwards. Whole lists are compared, so the
// expected keys stand in ascending evdev code order, each once. The fixture gives every test its
// own input object, and the pads are created after it.
TEST(GameControllerStart, WithoutAControllerNothingIsPrinted) {
    testing::internal::CaptureStderr();
    {
        // The inner scope destroys the input before the captured text is read, so output from
        // construction, polling and destruction would all count.
        GameControllerInput input;
        EXPECT_TRUE(input.IsAvailable());
        EXPECT_EQ(input.Poll(true), Keys{});
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

class GameControllerInputTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests don't go on with an
    // input that isn't available.
    void SetUp() override { ASSERT_TRUE(input.IsAvailable()); }

    GameControllerInput input;
};

TEST_F(GameControllerInputTest, WithoutControllersNoKeyIsHeld) {
    EXPECT_EQ(input.Poll(true), Keys{});
    EXPECT_EQ(input.ControllerCount(), 0);
}

// Covers the default key of each listed button. The guide button and the two stick presses have no
// key by default, so their expected lists are empty.
TEST_F(GameControllerInputTest, EachButtonHoldsItsKey) {
    const struct {
        SDL_GameControllerButton button;
        Keys keys;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {KEY_UP}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {KEY_DOWN}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {KEY_LEFT}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {KEY_RIGHT}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {KEY_A}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {KEY_D}},
        {SDL_CONTROLLER_BUTTON_A, {KEY_SPACE}},
        {SDL_CONTROLLER_BUTTON_B, {KEY_ESC}},
        {SDL_CONTROLLER_BUTTON_Y, {KEY_F}},
        {SDL_CONTROLLER_BUTTON_START, {KEY_ENTER}},
        {SDL_CONTROLLER_BUTTON_BACK, {KEY_R}},
        {SDL_CONTROLLER_BUTTON_X, {KEY_G}},
        {SDL_CONTROLLER_BUTTON_GUIDE, {}},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, {}},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, {}},
    };
    VirtualController pad;
    for (const auto& c : cases) {
        pad.SetButton(c.button, true);
        EXPECT_EQ(input.Poll(true), c.keys) << SDL_GameControllerGetStringForButton(c.button);
        // Releasing and polling again before the next case shows a key that stays held under the
        // button that caused it.
        pad.SetButton(c.button, false);
        EXPECT_EQ(input.Poll(true), Keys{}) << SDL_GameControllerGetStringForButton(c.button);
    }
    EXPECT_EQ(input.ControllerCount(), 1);
}

// The cases close in on the dead zone's edge: a deflection of 0.29 gives nothing and 0.32 gives a
// key. A negative Y is up. The right stick's Y axis and both triggers have no default key, so even
// full deflection leaves the list empty.
TEST_F(GameControllerInputTest, SticksPushOnlyOutsideTheDeadZone) {
    const struct {
        SDL_GameControllerAxis axis;
        float fraction;
        Keys keys;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -0.25f, {}},
        {SDL_CONTROLLER_AXIS_LEFTX, -0.35f, {KEY_LEFT}},
        {SDL_CONTROLLER_AXIS_LEFTX, 0.28f, {}},
        {SDL_CONTROLLER_AXIS_LEFTX, 0.32f, {KEY_RIGHT}},
        {SDL_CONTROLLER_AXIS_LEFTX, -1.0f, {KEY_LEFT}},
        {SDL_CONTROLLER_AXIS_LEFTY, -0.2f, {}},
        {SDL_CONTROLLER_AXIS_LEFTY, -0.4f, {KEY_UP}},
        {SDL_CONTROLLER_AXIS_LEFTY, 1.0f, {KEY_DOWN}},
        {SDL_CONTROLLER_AXIS_RIGHTX, -0.29f, {}},
        {SDL_CONTROLLER_AXIS_RIGHTX, -0.6f, {KEY_A}},
        {SDL_CONTROLLER_AXIS_RIGHTX, 0.6f, {KEY_D}},
        {SDL_CONTROLLER_AXIS_RIGHTY, -1.0f, {}},
        {SDL_CONTROLLER_AXIS_RIGHTY, 1.0f, {}},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f, {}},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f, {}},
    };
    VirtualController pad;
    for (const auto& c : cases) {
        pad.SetAxis(c.axis, c.fraction);
        EXPECT_EQ(input.Poll(true), c.keys) << SDL_GameControllerGetStringForAxis(c.axis) << " at " << c.fraction;
        // Going back to rest matters because a pushed stick lets go at a smaller deflection than
        // it needs to push. Without it, one case could decide the next.
        pad.SetAxis(c.axis, 0.0f);
        EXPECT_EQ(input.Poll(true), Keys{}) << SDL_GameControllerGetStringForAxis(c.axis) << " back at rest";
    }
}

// The steps run on one axis without a return to rest, since each result depends on the one before.
// The push begins between 0.29 and 0.31 and ends between 0.25 and 0.23. So 0.27 appears twice:
// held after 0.31, but not after 0.23.
TEST_F(GameControllerInputTest, APushedStickLetsGoOnlyWellInsideTheDeadZone) {
    const struct {
        float fraction;
        bool pushed;
    } steps[] = {
        {0.29f, false}, {0.31f, true}, {0.27f, true}, {0.25f, true},
        {0.23f, false}, {0.27f, false}, {0.29f, false}, {0.5f, true},
    };
    VirtualController pad;
    for (const auto& step : steps) {
        pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, step.fraction);
        EXPECT_EQ(input.Poll(true), step.pushed ? Keys{KEY_DOWN} : Keys{}) << "at " << step.fraction;
    }
}

TEST_F(GameControllerInputTest, SticksAndButtonsTogetherHoldEachKeyOnce) {
    VirtualController pad;
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.8f);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -0.8f);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    // The stick and the directional pad both give KEY_UP, which is listed once. The order follows
    // the key codes: 57, 103, 106.
    EXPECT_EQ(input.Poll(true), (Keys{KEY_SPACE, KEY_UP, KEY_RIGHT}));
}

// Neither the stick nor the button is put back before the pad goes, so the keys must be dropped
// because of the unplugging itself.
TEST_F(GameControllerInputTest, UnpluggingWhileHeldReleasesAtOnce) {
    VirtualController pad;
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);
    pad.SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_EQ(input.Poll(true), (Keys{KEY_D, KEY_UP}));

    pad.Unplug();
    EXPECT_EQ(input.Poll(true), Keys{});
    EXPECT_EQ(input.ControllerCount(), 0);
}

TEST_F(GameControllerInputTest, ControllersPluggedInLaterAreReadAndAddUp) {
    // Polls once with no pad present, so both pads arrive at an input that is already running.
    EXPECT_EQ(input.Poll(true), Keys{});
    VirtualController first;
    first.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(input.Poll(true), Keys{KEY_LEFT});

    VirtualController second;
    second.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    second.SetButton(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(input.Poll(true), (Keys{KEY_ENTER, KEY_LEFT}));
    EXPECT_EQ(input.ControllerCount(), 2);

    first.Unplug();
    // KEY_LEFT stays because the second pad still holds it; it goes only when that pad releases it
    // too.
    EXPECT_EQ(input.Poll(true), (Keys{KEY_ENTER, KEY_LEFT}));
    second.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(input.Poll(true), Keys{KEY_ENTER});
    EXPECT_EQ(input.ControllerCount(), 1);
}

// Losing the focus hides the held keys but does not forget the pad's state: the third poll reports
// both again although nothing on the pad has changed.
TEST_F(GameControllerInputTest, WithoutTheFocusNothingIsHeld) {
    VirtualController pad;
    pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, -1.0f);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(input.Poll(true), (Keys{KEY_A, KEY_SPACE}));
    EXPECT_EQ(input.Poll(false), Keys{});
    EXPECT_EQ(input.Poll(true), (Keys{KEY_A, KEY_SPACE}));
}

TEST_F(GameControllerInputTest, EveryInputHoldsTheKeyItIsGiven) {
    // Starts with no key for any input, since 0 means none; PadInput values serve as indexes. Only
    // the inputs set below can then report a key, and the others lose their defaults.
    PadKeys keys{};
    keys[static_cast<std::size_t>(PadInput::RIGHT_STICK_UP)] = KEY_W;
    keys[static_cast<std::size_t>(PadInput::RIGHT_STICK_DOWN)] = KEY_S;
    keys[static_cast<std::size_t>(PadInput::LEFT_TRIGGER)] = KEY_Q;
    keys[static_cast<std::size_t>(PadInput::RIGHT_TRIGGER)] = KEY_E;
    keys[static_cast<std::size_t>(PadInput::LEFT_STICK_PRESS)] = KEY_SPACE;
    keys[static_cast<std::size_t>(PadInput::WEST)] = KEY_SPACE;
    input.SetPadKeys(keys);
    const struct {
        SDL_GameControllerAxis axis;
        float fraction;
        Keys keys;
    } axes[] = {
        {SDL_CONTROLLER_AXIS_RIGHTY, -0.5f, {KEY_W}},
        {SDL_CONTROLLER_AXIS_RIGHTY, 0.5f, {KEY_S}},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.2f, {}},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.9f, {KEY_Q}},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9f, {KEY_E}},
        {SDL_CONTROLLER_AXIS_LEFTY, -1.0f, {}},  // given no key now
    };
    VirtualController pad;
    // The right stick's Y axis and the triggers, silent by default, now give keys. A trigger has a
    // threshold too: 0.2 is too little and 0.9 is enough.
    for (const auto& c : axes) {
        pad.SetAxis(c.axis, c.fraction);
        EXPECT_EQ(input.Poll(true), c.keys) << SDL_GameControllerGetStringForAxis(c.axis) << " at " << c.fraction;
        pad.SetAxis(c.axis, 0.0f);
        EXPECT_EQ(input.Poll(true), Keys{});
    }
    pad.SetButton(SDL_CONTROLLER_BUTTON_LEFTSTICK, true);
    pad.SetButton(SDL_CONTROLLER_BUTTON_X, true);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(input.Poll(true), Keys{KEY_SPACE}) << "two inputs with one key hold it once; the south button none";

    // The three buttons are still down, so the new table applies to inputs already held. X now
    // gives KEY_G, A gives KEY_SPACE, and the left stick press gives nothing.
    input.SetPadKeys(DefaultPadKeys());
    EXPECT_EQ(input.Poll(true), (Keys{KEY_G, KEY_SPACE}));
}

}  // namespace
}  // namespace tamrix
