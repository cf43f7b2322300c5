// The scripted player with other keys and pad inputs for its actions: it presses the keys the
// player chose, they reach the game through the keyboard and the pads as in the launcher, and
// the game ends to the bit as it does with the default keys.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "platform/input/DirectInputKeys.h"
#include "platform/input/GameControllerInput.h"
#include "platform/input/KeyCodeTable.h"
#include "replay/PlayerSession.h"
#include "scene/ControllerKeys.h"
#include "scene/KeyBindings.h"
#include "scene/KeyboardInput.h"
#include "tests/support/SameOutcome.h"
#include "tests/support/controller/VirtualController.h"
#include "tools/harness/GameHarness.h"
#include "tools/harness/RoutePlayer.h"

namespace tamrix {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// The route's key for an action, and what the player presses for it instead.
struct Chosen {
    GameAction action;
    std::uint8_t meant;
    std::uint8_t key;  // 0: a pad input
    PadInput pad;
};

struct Case {
    const char* name;
    std::vector<Chosen> chosen;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Where a pad input is on the virtual pad: a button, or one direction of an axis.
struct PadPlace {
    PadInput input;
    SDL_GameControllerButton button;
    SDL_GameControllerAxis axis;
    float direction;
};

constexpr PadPlace PAD_PLACES[] = {
    {PadInput::RIGHT_STICK_UP, SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_RIGHTY, -1.0f},
    {PadInput::RIGHT_STICK_DOWN, SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_RIGHTY, 1.0f},
    {PadInput::LEFT_TRIGGER, SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f},
    {PadInput::RIGHT_TRIGGER, SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f},
    {PadInput::SOUTH, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_AXIS_INVALID, 0.0f},
    {PadInput::WEST, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_AXIS_INVALID, 0.0f},
    {PadInput::NORTH, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_AXIS_INVALID, 0.0f},
    {PadInput::LEFT_SHOULDER, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_AXIS_INVALID, 0.0f},
    {PadInput::LEFT_STICK_PRESS, SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_AXIS_INVALID, 0.0f},
};

// Sets the virtual pad to the inputs held: both directions of a stick's axis add up.
void HoldOnPad(VirtualController& pad, const std::vector<std::pair<PadInput, bool>>& inputs) {
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
    for (const auto& [input, down] : inputs) {
        const auto* place = std::find_if(std::begin(PAD_PLACES), std::end(PAD_PLACES),
                                         [input](const PadPlace& p) { return p.input == input; });
        ASSERT_NE(place, std::end(PAD_PLACES)) << "pad input " << static_cast<int>(input);
        if (place->button != SDL_CONTROLLER_BUTTON_INVALID) {
            pad.SetButton(place->button, down);
        } else if (down) {
            axes[static_cast<std::size_t>(place->axis)] += place->direction;
        }
    }
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        pad.SetAxis(static_cast<SDL_GameControllerAxis>(axis), axes[static_cast<std::size_t>(axis)]);
    }
}

RecordedOutcome PlayRoute(const RoutePlayer::KeyPath& path) {
    const std::filesystem::path build(TAMRIX_BUILD_DIR);
    GameHarness game(build);
    RoutePlayer player(ReadRouteFile(build / "Route.txt"));
    player.Play(game, FRAME_SECONDS, path);
    const RecordedOutcome outcome = CurrentOutcome(game.Level());
    std::printf("%d jewels, %.2f s left, ball at (%.2f, %.2f, %.2f)\n", outcome.jewelCount, outcome.timeLeft,
                outcome.ballPosition.x, outcome.ballPosition.y, outcome.ballPosition.z);
    return outcome;
}

class RemappedRouteTest : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { defaults = PlayRoute({}); }
    static std::optional<RecordedOutcome> defaults;
};

std::optional<RecordedOutcome> RemappedRouteTest::defaults;

TEST_P(RemappedRouteTest, TheGameEndsAsWithTheDefaultKeys) {
    ASSERT_TRUE(defaults);
    ASSERT_GE(defaults->jewelCount, 150) << "the scripted player wins with the default keys";
    KeyBindings bindings = KeyBindings::Defaults();
    for (const Chosen& chosen : GetParam().chosen) {
        const auto action = static_cast<std::size_t>(chosen.action);
        if (chosen.key != 0) bindings.keys[action] = {chosen.key, 0};
        if (chosen.pad != PadInput::NONE) bindings.pad[action] = {chosen.pad, PadInput::NONE};
    }
    ASSERT_TRUE(AreUsable(bindings));

    QWindow window;
    KeyboardInput keyboard;
    keyboard.SetBindings(bindings);
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    GameControllerInput controllers;
    ASSERT_TRUE(controllers.IsAvailable());
    controllers.SetPadKeys(PadKeysFor(bindings));
    VirtualController pad;

    // What the player holds, one entry per chosen key; only changes reach the window.
    const std::vector<Chosen>& chosenInputs = GetParam().chosen;
    std::vector<bool> held(chosenInputs.size(), false);
    int frames = 0, framesOtherThanMeant = 0;
    const auto throughBindings = [&](const KeyRow& meant) {
        std::vector<std::pair<PadInput, bool>> padInputs;
        for (std::size_t i = 0; i < chosenInputs.size(); ++i) {
            const Chosen& chosen = chosenInputs[i];
            const bool down = meant[chosen.meant] != 0;
            if (chosen.pad != PadInput::NONE) {
                padInputs.emplace_back(chosen.pad, down);
            } else if (down != held[i]) {
                held[i] = down;
                const int evdev = EvdevKeyFromDirectInput(chosen.key);
                QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, 0, Qt::NoModifier,
                                static_cast<quint32>(evdev + 8), 0, 0);
                QCoreApplication::sendEvent(&window, &event);
            }
        }
        HoldOnPad(pad, padInputs);
        // The frame's keys as the launcher builds them.
        keyboard.Poll();
        KeyRow keys = keyboard.GetKeyState();
        AddControllerKeys(controllers.Poll(true), keys.data());
        ++frames;
        framesOtherThanMeant += keys != meant;
        return keys;
    };
    const RecordedOutcome outcome = PlayRoute(throughBindings);
    EXPECT_GT(frames, 1000);
    EXPECT_EQ(framesOtherThanMeant, 0);
    test::ExpectSameOutcome(outcome, *defaults);
}

// Each action's new key or pad input is another's by default or none's, so inputs read
// untranslated steer wrong or not at all.
const Case CASES[] = {
    {"keyboard",
     {{GameAction::PUSH_FORWARD, DIK_UP, DIK_SPACE, PadInput::NONE},
      {GameAction::PUSH_BACK, DIK_DOWN, DIK_R, PadInput::NONE},
      {GameAction::PUSH_LEFT, DIK_LEFT, DIK_A, PadInput::NONE},
      {GameAction::PUSH_RIGHT, DIK_RIGHT, DIK_D, PadInput::NONE},
      {GameAction::TURN_LEFT, DIK_A, DIK_LEFT, PadInput::NONE},
      {GameAction::TURN_RIGHT, DIK_D, DIK_RIGHT, PadInput::NONE},
      {GameAction::JUMP, DIK_SPACE, DIK_UP, PadInput::NONE},
      {GameAction::RESTART, DIK_R, DIK_DOWN, PadInput::NONE}}},
    {"pad",
     {{GameAction::PUSH_FORWARD, DIK_UP, 0, PadInput::RIGHT_STICK_UP},
      {GameAction::PUSH_BACK, DIK_DOWN, 0, PadInput::RIGHT_STICK_DOWN},
      {GameAction::PUSH_LEFT, DIK_LEFT, 0, PadInput::WEST},
      {GameAction::PUSH_RIGHT, DIK_RIGHT, 0, PadInput::NORTH},
      {GameAction::TURN_LEFT, DIK_A, 0, PadInput::LEFT_TRIGGER},
      {GameAction::TURN_RIGHT, DIK_D, 0, PadInput::RIGHT_TRIGGER},
      {GameAction::JUMP, DIK_SPACE, 0, PadInput::LEFT_STICK_PRESS},
      {GameAction::GHOST, DIK_G, 0, PadInput::SOUTH},
      {GameAction::FULL_SCREEN, DIK_F, 0, PadInput::LEFT_SHOULDER}}},
};

INSTANTIATE_TEST_SUITE_P(Bindings, RemappedRouteTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tamrix
