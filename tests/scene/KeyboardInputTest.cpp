// The keyboard state from a bound window's key events: DirectInput codes from native and Qt key
// values, snapshots taken by Poll (a tap between polls kept for one poll), keys held through a
// change of window, every key up on focus loss and after Destroy, the player's bindings applied.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include "platform/input/DirectInputKeys.h"
#include "scene/KeyBindings.h"
#include "scene/KeyboardInput.h"

namespace tamrix {
namespace {

class KeyboardInputTest : public ::testing::Test {
protected:
    void Send(QEvent::Type type, int qtKey, quint32 nativeScanCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(type, qtKey, modifiers, nativeScanCode, 0, 0);
        QCoreApplication::sendEvent(&window, &event);
    }
    bool Down(std::uint8_t key) const { return keyboard.GetKeyState()[key] == KEY_DOWN_BIT; }
    int DownCount() const {
        int count = 0;
        for (const std::uint8_t byte : keyboard.GetKeyState()) {
            count += byte != 0;
        }
        return count;
    }

    QWindow window;
    KeyboardInput keyboard;
};

TEST_F(KeyboardInputTest, PollTakesTheStateOfTheBoundWindowsKeys) {
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    Send(QEvent::KeyPress, Qt::Key_Alt, KEY_RIGHTALT + 8);
    Send(QEvent::KeyPress, Qt::Key_8, 0, Qt::KeypadModifier);
    Send(QEvent::KeyPress, Qt::Key_Space, 0);
    EXPECT_EQ(DownCount(), 0);  // nothing until the next Poll

    EXPECT_EQ(keyboard.Poll(), 0);
    EXPECT_TRUE(Down(DIK_RMENU));
    EXPECT_TRUE(Down(DIK_NUMPAD8));
    EXPECT_TRUE(Down(DIK_SPACE));
    EXPECT_EQ(DownCount(), 3);

    Send(QEvent::KeyRelease, Qt::Key_Space, 0);
    keyboard.Poll();
    EXPECT_FALSE(Down(DIK_SPACE));
    EXPECT_EQ(DownCount(), 2);
}

TEST_F(KeyboardInputTest, TapBetweenTwoPollsReadsDownForOnePoll) {
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    keyboard.Poll();
    Send(QEvent::KeyPress, Qt::Key_Space, KEY_SPACE + 8);
    Send(QEvent::KeyRelease, Qt::Key_Space, KEY_SPACE + 8);
    Send(QEvent::KeyPress, Qt::Key_R, KEY_R + 8);
    Send(QEvent::KeyRelease, Qt::Key_R, KEY_R + 8);
    Send(QEvent::KeyPress, Qt::Key_Up, KEY_UP + 8);  // held on
    keyboard.Poll();
    EXPECT_TRUE(Down(DIK_SPACE));
    EXPECT_TRUE(Down(DIK_R));
    EXPECT_TRUE(Down(DIK_UP));
    EXPECT_EQ(DownCount(), 3);

    keyboard.Poll();
    EXPECT_FALSE(Down(DIK_SPACE)) << "a tap is reported for one poll only";
    EXPECT_FALSE(Down(DIK_R));
    EXPECT_TRUE(Down(DIK_UP));

    // Released and pressed again between polls: down, then still down while held.
    Send(QEvent::KeyRelease, Qt::Key_Up, KEY_UP + 8);
    Send(QEvent::KeyPress, Qt::Key_Up, KEY_UP + 8);
    keyboard.Poll();
    EXPECT_TRUE(Down(DIK_UP));
    Send(QEvent::KeyRelease, Qt::Key_Up, KEY_UP + 8);
    keyboard.Poll();
    EXPECT_EQ(DownCount(), 0);

    // A tap before the keyboard is unbound does not outlive the binding.
    Send(QEvent::KeyPress, Qt::Key_F, KEY_F + 8);
    Send(QEvent::KeyRelease, Qt::Key_F, KEY_F + 8);
    keyboard.Destroy();
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    keyboard.Poll();
    EXPECT_EQ(DownCount(), 0);
}

// The launcher hands the keyboard between its window and the full-screen window; the old window
// loses the focus only after the switch, and a key may be let go while either has the focus.
TEST_F(KeyboardInputTest, KeysHeldThroughAChangeOfWindowStayDown) {
    QWindow fullScreen;
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    Send(QEvent::KeyPress, Qt::Key_Up, KEY_UP + 8);
    Send(QEvent::KeyPress, Qt::Key_A, KEY_A + 8);
    keyboard.Poll();
    ASSERT_EQ(DownCount(), 2);

    ASSERT_EQ(keyboard.Create(KeyWindow(&fullScreen)), 0);
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&window, &focusOut);
    QHideEvent hide;
    QCoreApplication::sendEvent(&window, &hide);
    keyboard.Poll();
    EXPECT_TRUE(Down(DIK_UP)) << "the old window's focus loss after the switch is not the program's";
    EXPECT_TRUE(Down(DIK_A));

    // A release still on its way to the old window counts, as does one at the new window.
    Send(QEvent::KeyRelease, Qt::Key_A, KEY_A + 8);
    keyboard.Poll();
    EXPECT_FALSE(Down(DIK_A));
    EXPECT_TRUE(Down(DIK_UP));

    // And back again: still held until let go at the window in front.
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    keyboard.Poll();
    EXPECT_TRUE(Down(DIK_UP));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, KEY_UP + 8, 0, 0);
    QCoreApplication::sendEvent(&window, &release);
    keyboard.Poll();
    EXPECT_EQ(DownCount(), 0);

    // A binding that fails lets every key go up.
    Send(QEvent::KeyPress, Qt::Key_D, KEY_D + 8);
    EXPECT_EQ(keyboard.Create(KeyWindow()), KEYBOARDERR_NO_WINDOW);
    EXPECT_FALSE(keyboard.IsCreated());
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    keyboard.Poll();
    EXPECT_EQ(DownCount(), 0);
}

TEST_F(KeyboardInputTest, FocusLossLetsEveryKeyGoUp) {
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    Send(QEvent::KeyPress, Qt::Key_Up, KEY_UP + 8);
    Send(QEvent::KeyPress, Qt::Key_D, KEY_D + 8);
    keyboard.Poll();
    ASSERT_EQ(DownCount(), 2);

    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&window, &focusOut);
    keyboard.Poll();
    EXPECT_EQ(DownCount(), 0);
    // D reads up although its release never came; a new press brings it back.
    Send(QEvent::KeyPress, Qt::Key_D, KEY_D + 8);
    keyboard.Poll();
    EXPECT_EQ(DownCount(), 1);
}

TEST_F(KeyboardInputTest, DestroyAndMissingWindowLeaveEveryKeyUp) {
    keyboard.Destroy();  // never created: nothing happens
    EXPECT_EQ(keyboard.Create(KeyWindow()), KEYBOARDERR_NO_WINDOW);
    EXPECT_FALSE(keyboard.IsCreated());

    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    Send(QEvent::KeyPress, Qt::Key_F, KEY_F + 8);
    keyboard.Poll();
    ASSERT_TRUE(Down(DIK_F));
    keyboard.Destroy();
    keyboard.Destroy();
    Send(QEvent::KeyPress, Qt::Key_E, KEY_E + 8);
    EXPECT_EQ(keyboard.Poll(), 0);
    EXPECT_EQ(DownCount(), 0);

    // A new binding starts with every key up, even one held before.
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    keyboard.Poll();
    EXPECT_EQ(DownCount(), 0);
}

TEST_F(KeyboardInputTest, BoundKeysReadAsTheGameKeysOfTheirActions) {
    KeyBindings bindings = KeyBindings::Defaults();
    bindings.keys[static_cast<std::size_t>(GameAction::JUMP)] = {DIK_UP, DIK_X};
    bindings.keys[static_cast<std::size_t>(GameAction::PUSH_FORWARD)] = {DIK_W, 0};
    keyboard.SetBindings(bindings);
    ASSERT_EQ(keyboard.Create(KeyWindow(&window)), 0);
    Send(QEvent::KeyPress, Qt::Key_Up, KEY_UP + 8);
    Send(QEvent::KeyPress, Qt::Key_X, KEY_X + 8);
    Send(QEvent::KeyPress, Qt::Key_8, 0, Qt::KeypadModifier);
    keyboard.Poll();
    EXPECT_TRUE(Down(DIK_SPACE)) << "Up and X both jump";
    EXPECT_EQ(DownCount(), 1) << "keypad 8 pushes no more";

    Send(QEvent::KeyRelease, Qt::Key_Up, KEY_UP + 8);
    keyboard.Poll();
    EXPECT_TRUE(Down(DIK_SPACE)) << "X still holds it";
    Send(QEvent::KeyRelease, Qt::Key_X, KEY_X + 8);
    Send(QEvent::KeyPress, Qt::Key_W, KEY_W + 8);
    keyboard.Poll();
    EXPECT_TRUE(Down(DIK_UP));
    EXPECT_EQ(DownCount(), 1);

    // New bindings take the held keys as they are: W is no key of the game's now, and keypad 8,
    // held all along, pushes again.
    keyboard.SetBindings(KeyBindings::Defaults());
    keyboard.Poll();
    EXPECT_TRUE(Down(DIK_W));
    EXPECT_TRUE(Down(DIK_NUMPAD8));
    EXPECT_EQ(DownCount(), 2);
}

}  // namespace
}  // namespace tamrix
