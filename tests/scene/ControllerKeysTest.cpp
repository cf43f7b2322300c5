// The controllers' keys joined to the keyboard's: a key of the frame's state is down while the
// keyboard or a controller holds it.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include "platform/input/DirectInputKeys.h"
#include "platform/input/GameControllerInput.h"
#include "scene/ControllerKeys.h"
#include "scene/KeyboardInput.h"
#include "tests/support/controller/VirtualController.h"

namespace tamrix {
namespace {

// Lists the down keys in ascending code order, so expected lists must be sorted by DirectInput
// code and not by the order of pressing. A byte that is set but differs from KEY_DOWN_BIT fails
// the test, though its key is still listed.
std::vector<int> DownKeys(const KeyboardInput::KeyState& state) {
    std::vector<int> down;
    for (int key = 0; key < static_cast<int>(state.size()); ++key) {
        if (state[key] != 0) {
            EXPECT_EQ(state[key], KEY_DOWN_BIT) << "key " << key;
            down.push_back(key);
        }
    }
    return down;
}

TEST(ControllerKeys, ControllerKeysBecomeTheGamesKeyBytes) {
    KeyboardInput::KeyState state{};
    state[DIK_V] = KEY_DOWN_BIT;
    state[DIK_UP] = KEY_DOWN_BIT;
    // V is held by the keyboard alone and Up by both, so the merge must add to the bytes and not
    // replace them. The last four codes add no key to the result; the array has one byte per key,
    // so a code without a key must not become an index.
    AddControllerKeys({KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_A, KEY_D, KEY_SPACE, KEY_ENTER, KEY_R, KEY_F, KEY_ESC,
                       0, -1, KEY_MACRO, 100000},
                      state.data());
    EXPECT_EQ(DownKeys(state), (std::vector<int>{DIK_ESCAPE, DIK_R, DIK_RETURN, DIK_A, DIK_D, DIK_F, DIK_V, DIK_SPACE,
                                                 DIK_UP, DIK_LEFT, DIK_RIGHT, DIK_DOWN}));
}

class KeyboardAndControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running.
        ASSERT_TRUE(controllers.IsAvailable());
        ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    }
    void Key(QEvent::Type type, int qtKey, int evdevCode) {
        // Native scan codes on Linux window systems are the evdev code plus 8. sendEvent delivers
        // before it returns, so the next Frame already sees the key.
        QKeyEvent event(type, qtKey, Qt::NoModifier, static_cast<quint32>(evdevCode + 8), 0, 0);
        QCoreApplication::sendEvent(&window, &event);
    }
    // The frame's key state, as the launcher builds it.
    std::vector<int> Frame() {
        keyboard.Poll();
        // This is a copy, so the controller's keys last for this frame only and never enter the
        // keyboard's own state.
        KeyboardInput::KeyState state = keyboard.GetKeyState();
        AddControllerKeys(controllers.Poll(true), state.data());
        return DownKeys(state);
    }

    QWindow window;
    KeyboardInput keyboard;
    GameControllerInput controllers;
    VirtualController pad;
};

TEST_F(KeyboardAndControllerTest, AKeyIsDownWhileEitherHoldsIt) {
    Key(QEvent::KeyPress, Qt::Key_Up, KEY_UP);
    // SDL's vertical stick axis is negative upwards, so -1 is fully up.
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);
    EXPECT_EQ(Frame(), std::vector<int>{DIK_UP});

    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    EXPECT_EQ(Frame(), std::vector<int>{DIK_UP});  // the keyboard still holds it

    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    // Pad and keyboard change hands without a Frame between them, so Up must not show a gap.
    Key(QEvent::KeyRelease, Qt::Key_Up, KEY_UP);
    EXPECT_EQ(Frame(), std::vector<int>{DIK_UP});  // now the pad holds it

    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    EXPECT_EQ(Frame(), std::vector<int>{});
}

TEST_F(KeyboardAndControllerTest, KeysOfBothAddUpAndAnUnpluggedPadLetsGo) {
    Key(QEvent::KeyPress, Qt::Key_A, KEY_A);
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.7f);
    EXPECT_EQ(Frame(), (std::vector<int>{DIK_A, DIK_SPACE, DIK_RIGHT}));

    // The button and stick are never let go, so Space and Right can only go up through the
    // unplugging.
    pad.Unplug();
    EXPECT_EQ(Frame(), std::vector<int>{DIK_A});
}

}  // namespace
}  // namespace tamrix
