// Key events of a window and its child windows become evdev codes; releases at other windows,
// repeats and focus changes are handled as the keyboard state needs.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <utility>
#include <vector>

#include "platform/input/KeyEventSource.h"
#include "platform/input/internal/QtKeyTable.h"

namespace tamrix {
namespace {

// Sends made-up key and focus events to Qt windows and checks what a KeyEventSource attached to
// one of them reports. sendEvent delivers at once, so the results can be compared without running
// an event loop. The source turns each accepted event into an evdev code and calls the fixture's
// handlers, which append to keys or count focusLosses. The Qt key table is also tested by itself.
// QWindow needs a QGuiApplication to exist first.
void SendKey(QWindow& window, QEvent::Type type, int qtKey, quint32 nativeScanCode,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
    QKeyEvent event(type, qtKey, modifiers, nativeScanCode, 0, 0, QString(), autoRepeat);
    QCoreApplication::sendEvent(&window, &event);
}

// The keypad flag separates keys that share a Qt code: Key_Up is KEY_UP without it and KEY_KP8
// with it. Key_8 on the keypad is also KEY_KP8, so both meanings of that key agree. Shifted
// characters lead to the key that types them, as Key_Exclam to KEY_1.
TEST(QtKeyTable, MapsKeysOfAFullKeyboard) {
    const struct {
        int qtKey;
        bool keypad;
        int evdev;
    } cases[] = {
        {Qt::Key_A, false, KEY_A},         {Qt::Key_Z, false, KEY_Z},
        {Qt::Key_0, false, KEY_0},         {Qt::Key_9, false, KEY_9},
        {Qt::Key_F1, false, KEY_F1},       {Qt::Key_F12, false, KEY_F12},
        {Qt::Key_F13, false, KEY_F13},     {Qt::Key_Escape, false, KEY_ESC},
        {Qt::Key_Return, false, KEY_ENTER}, {Qt::Key_Enter, true, KEY_KPENTER},
        {Qt::Key_Space, false, KEY_SPACE}, {Qt::Key_Alt, false, KEY_LEFTALT},
        {Qt::Key_AltGr, false, KEY_RIGHTALT}, {Qt::Key_Up, false, KEY_UP},
        {Qt::Key_Up, true, KEY_KP8},       {Qt::Key_8, true, KEY_KP8},
        {Qt::Key_Home, true, KEY_KP7},     {Qt::Key_Minus, true, KEY_KPMINUS},
        {Qt::Key_Minus, false, KEY_MINUS}, {Qt::Key_Exclam, false, KEY_1},
        {Qt::Key_Question, false, KEY_SLASH}, {Qt::Key_unknown, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvdevCodeFromQtKey(c.qtKey, c.keypad), c.evdev) << std::hex << c.qtKey << " keypad " << c.keypad;
    }
}

class KeyEventSourceTest : public ::testing::Test {
protected:
    KeyEventSourceTest() {
        // Makes child part of the watched window, while other stays a separate top-level window.
        child.setParent(&window);
        KeyEventSource::Handlers handlers;
        handlers.key = [this](int code, bool pressed) { keys.emplace_back(code, pressed); };
        handlers.focusLost = [this] { ++focusLosses; };
        source = KeyEventSource::Attach(KeyWindow(&window), std::move(handlers));
    }

    QWindow window;
    // Must be declared after window so that it is destroyed first. A QObject deletes its remaining
    // children, and window would otherwise delete this member.
    QWindow child;
    QWindow other;
    std::unique_ptr<KeyEventSource> source;
    std::vector<std::pair<int, bool>> keys;
    int focusLosses = 0;
};

TEST_F(KeyEventSourceTest, ReportsKeysOfTheWindowAndItsChildrenOnly) {
    ASSERT_NE(source, nullptr);
    // The native scan code is the evdev code plus 8, so KEY_A, 30, is sent as 38 and reported as
    // 30.
    SendKey(window, QEvent::KeyPress, Qt::Key_A, KEY_A + 8);
    // A scan code of 0 names no key, so the result has to come from the Qt key.
    SendKey(child, QEvent::KeyPress, Qt::Key_Left, 0);
    SendKey(other, QEvent::KeyPress, Qt::Key_B, KEY_B + 8);
    // Auto-repeat sends releases as well as presses; both are dropped, or a key held down would
    // seem to be let go.
    SendKey(window, QEvent::KeyPress, Qt::Key_A, KEY_A + 8, Qt::NoModifier, true);
    SendKey(window, QEvent::KeyRelease, Qt::Key_A, KEY_A + 8, Qt::NoModifier, true);
    SendKey(window, QEvent::KeyRelease, Qt::Key_A, KEY_A + 8);
    const std::vector<std::pair<int, bool>> expected = {{KEY_A, true}, {KEY_LEFT, true}, {KEY_A, false}};
    EXPECT_EQ(keys, expected);
}

// A key pressed in the watched window may be released after another window has the focus, and
// would stay held if that release were ignored. Presses there are not reported, nor are repeated
// releases. The last event has no scan code and is found through its Qt key.
TEST_F(KeyEventSourceTest, ReleasesAtAnotherWindowOfTheProgramAreReported) {
    SendKey(other, QEvent::KeyPress, Qt::Key_Up, KEY_UP + 8);
    SendKey(other, QEvent::KeyRelease, Qt::Key_Up, KEY_UP + 8, Qt::NoModifier, true);
    SendKey(other, QEvent::KeyRelease, Qt::Key_Up, KEY_UP + 8);
    SendKey(other, QEvent::KeyRelease, Qt::Key_Space, 0);
    const std::vector<std::pair<int, bool>> expected = {{KEY_UP, false}, {KEY_SPACE, false}};
    EXPECT_EQ(keys, expected);
}

TEST_F(KeyEventSourceTest, FocusLeavingTheWindowOrAChildIsReported) {
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&child, &focusOut);
    QCoreApplication::sendEvent(&other, &focusOut);
    // Only the child's event counts; the other window's does not.
    EXPECT_EQ(focusLosses, 1);
    // Deactivation of the window counts as a focus loss too, without any FocusOut event.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(focusLosses, 2);
}

TEST_F(KeyEventSourceTest, DestroyedSourceOrMissingWindowReportsNothing) {
    // Destroying the source ends the reports although the window lives on.
    source.reset();
    SendKey(window, QEvent::KeyPress, Qt::Key_A, KEY_A + 8);
    EXPECT_TRUE(keys.empty());
    // An empty window handle gives a null pointer instead of a source, so callers must check the
    // result.
    EXPECT_EQ(KeyEventSource::Attach(KeyWindow(), {}), nullptr);
}

}  // namespace
}  // namespace tamrix
