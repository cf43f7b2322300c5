// The keyboard state from a bound window's key events: DirectInput codes from native and Qt key
// values, snapshots taken by Poll (a tap between polls kept for one poll), every key up on focus
// loss and after Destroy.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include "scene/DirectInputKeys.h"
#include "scene/KeyCodeTable.h"
#include "scene/KeyboardInput.h"

namespace tamrix {
namespace {

TEST(KeyCodeTable, EvdevCodesBecomeDirectInputCodes) {
    const struct {
        int evdev;
        std::uint8_t dik;
    } cases[] = {
        {KEY_ESC, DIK_ESCAPE},       {KEY_TAB, DIK_TAB},         {KEY_F, DIK_F},
        {KEY_LEFTALT, DIK_LMENU},    {KEY_RIGHTALT, DIK_RMENU},  {KEY_F4, DIK_F4},
        {KEY_R, DIK_R},              {KEY_ENTER, DIK_RETURN},    {KEY_SPACE, DIK_SPACE},
        {KEY_A, DIK_A},              {KEY_D, DIK_D},             {KEY_V, DIK_V},
        {KEY_KP7, DIK_NUMPAD7},      {KEY_KP2, DIK_NUMPAD2},     {KEY_KPDOT, DIK_DECIMAL},
        {KEY_UP, DIK_UP},            {KEY_DOWN, DIK_DOWN},       {KEY_LEFT, DIK_LEFT},
        {KEY_RIGHT, DIK_RIGHT},      {KEY_KPENTER, DIK_NUMPADENTER}, {KEY_KPSLASH, DIK_DIVIDE},
        {KEY_RIGHTCTRL, DIK_RCONTROL}, {KEY_F11, DIK_F11},       {KEY_F12, DIK_F12},
        {KEY_HOME, DIK_HOME},        {KEY_PAGEDOWN, DIK_NEXT},   {KEY_DELETE, DIK_DELETE},
        {KEY_LEFTMETA, DIK_LWIN},    {KEY_COMPOSE, DIK_APPS},    {KEY_SYSRQ, DIK_SYSRQ},
        {KEY_PAUSE, DIK_PAUSE},      {KEY_102ND, DIK_OEM_102},   {KEY_F13, DIK_F13},
        {0, 0},                      {84, 0},                    {KEY_MACRO, 0},
        {-5, 0},                     {KEY_MAX, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DirectInputKeyFromEvdev(c.evdev), c.dik) << "evdev " << c.evdev;
    }
}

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
    ASSERT_EQ(keyboard.Create(&window), 0);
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
    ASSERT_EQ(keyboard.Create(&window), 0);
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
    ASSERT_EQ(keyboard.Create(&window), 0);
    keyboard.Poll();
    EXPECT_EQ(DownCount(), 0);
}

TEST_F(KeyboardInputTest, FocusLossLetsEveryKeyGoUp) {
    ASSERT_EQ(keyboard.Create(&window), 0);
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
    EXPECT_EQ(keyboard.Create(nullptr), KEYBOARDERR_NO_WINDOW);
    EXPECT_FALSE(keyboard.IsCreated());

    ASSERT_EQ(keyboard.Create(&window), 0);
    Send(QEvent::KeyPress, Qt::Key_F, KEY_F + 8);
    keyboard.Poll();
    ASSERT_TRUE(Down(DIK_F));
    keyboard.Destroy();
    keyboard.Destroy();
    Send(QEvent::KeyPress, Qt::Key_E, KEY_E + 8);
    EXPECT_EQ(keyboard.Poll(), 0);
    EXPECT_EQ(DownCount(), 0);

    // A new binding starts with every key up, even one held before.
    ASSERT_EQ(keyboard.Create(&window), 0);
    keyboard.Poll();
    EXPECT_EQ(DownCount(), 0);
}

}  // namespace
}  // namespace tamrix
