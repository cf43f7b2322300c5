// The Qt key to evdev table.
#include "platform/input/internal/QtKeyTable.h"

#include <linux/input-event-codes.h>

#include <Qt>
#include <utility>

namespace tamrix {
namespace {

// Turns a Qt key value into an evdev code by trying several tables in turn. EvdevCodeFromQtKey
// asks the keypad pairs first when the caller flags a keypad key, then the letter, digit and
// function-key arrays by offset, and last these pairs. Find does the pair lookups and gives 0 for
// no match, which is also the final answer for an unknown key. Several Qt values may lead to one
// code here, since a key can yield different values with and without Shift.
constexpr std::pair<int, int> MAIN_KEYS[] = {
    {Qt::Key_Escape, KEY_ESC}, {Qt::Key_Tab, KEY_TAB}, {Qt::Key_Backtab, KEY_TAB},
    {Qt::Key_Backspace, KEY_BACKSPACE}, {Qt::Key_Return, KEY_ENTER}, {Qt::Key_Enter, KEY_KPENTER},
    {Qt::Key_Space, KEY_SPACE}, {Qt::Key_Shift, KEY_LEFTSHIFT}, {Qt::Key_Control, KEY_LEFTCTRL},
    {Qt::Key_Alt, KEY_LEFTALT}, {Qt::Key_AltGr, KEY_RIGHTALT}, {Qt::Key_Meta, KEY_LEFTMETA},
    {Qt::Key_Super_L, KEY_LEFTMETA}, {Qt::Key_Super_R, KEY_RIGHTMETA}, {Qt::Key_Menu, KEY_COMPOSE},
    {Qt::Key_CapsLock, KEY_CAPSLOCK}, {Qt::Key_NumLock, KEY_NUMLOCK}, {Qt::Key_ScrollLock, KEY_SCROLLLOCK},
    {Qt::Key_Pause, KEY_PAUSE}, {Qt::Key_Print, KEY_SYSRQ}, {Qt::Key_SysReq, KEY_SYSRQ},
    {Qt::Key_Insert, KEY_INSERT}, {Qt::Key_Delete, KEY_DELETE}, {Qt::Key_Home, KEY_HOME},
    {Qt::Key_End, KEY_END}, {Qt::Key_PageUp, KEY_PAGEUP}, {Qt::Key_PageDown, KEY_PAGEDOWN},
    {Qt::Key_Up, KEY_UP}, {Qt::Key_Down, KEY_DOWN}, {Qt::Key_Left, KEY_LEFT}, {Qt::Key_Right, KEY_RIGHT},
    {Qt::Key_Minus, KEY_MINUS}, {Qt::Key_Underscore, KEY_MINUS}, {Qt::Key_Equal, KEY_EQUAL},
    {Qt::Key_Plus, KEY_EQUAL}, {Qt::Key_BracketLeft, KEY_LEFTBRACE}, {Qt::Key_BraceLeft, KEY_LEFTBRACE},
    {Qt::Key_BracketRight, KEY_RIGHTBRACE}, {Qt::Key_BraceRight, KEY_RIGHTBRACE},
    {Qt::Key_Semicolon, KEY_SEMICOLON}, {Qt::Key_Colon, KEY_SEMICOLON}, {Qt::Key_Apostrophe, KEY_APOSTROPHE},
    {Qt::Key_QuoteDbl, KEY_APOSTROPHE}, {Qt::Key_QuoteLeft, KEY_GRAVE}, {Qt::Key_AsciiTilde, KEY_GRAVE},
    {Qt::Key_Backslash, KEY_BACKSLASH}, {Qt::Key_Bar, KEY_BACKSLASH}, {Qt::Key_Comma, KEY_COMMA},
    {Qt::Key_Less, KEY_COMMA}, {Qt::Key_Period, KEY_DOT}, {Qt::Key_Greater, KEY_DOT},
    {Qt::Key_Slash, KEY_SLASH}, {Qt::Key_Question, KEY_SLASH}, {Qt::Key_Exclam, KEY_1}, {Qt::Key_At, KEY_2},
    {Qt::Key_NumberSign, KEY_3}, {Qt::Key_Dollar, KEY_4}, {Qt::Key_Percent, KEY_5},
    {Qt::Key_AsciiCircum, KEY_6}, {Qt::Key_Ampersand, KEY_7}, {Qt::Key_Asterisk, KEY_8},
    {Qt::Key_ParenLeft, KEY_9}, {Qt::Key_ParenRight, KEY_0}, {Qt::Key_VolumeMute, KEY_MUTE},
    {Qt::Key_VolumeDown, KEY_VOLUMEDOWN}, {Qt::Key_VolumeUp, KEY_VOLUMEUP},
    {Qt::Key_MediaPlay, KEY_PLAYPAUSE}, {Qt::Key_MediaTogglePlayPause, KEY_PLAYPAUSE},
    {Qt::Key_MediaStop, KEY_STOPCD}, {Qt::Key_MediaNext, KEY_NEXTSONG}, {Qt::Key_MediaPrevious, KEY_PREVIOUSSONG},
};

// Keys of the numeric keypad, by the value they give with and without Num Lock.
constexpr std::pair<int, int> KEYPAD_KEYS[] = {
    {Qt::Key_0, KEY_KP0}, {Qt::Key_1, KEY_KP1}, {Qt::Key_2, KEY_KP2}, {Qt::Key_3, KEY_KP3},
    {Qt::Key_4, KEY_KP4}, {Qt::Key_5, KEY_KP5}, {Qt::Key_6, KEY_KP6}, {Qt::Key_7, KEY_KP7},
    {Qt::Key_8, KEY_KP8}, {Qt::Key_9, KEY_KP9}, {Qt::Key_Insert, KEY_KP0}, {Qt::Key_End, KEY_KP1},
    {Qt::Key_Down, KEY_KP2}, {Qt::Key_PageDown, KEY_KP3}, {Qt::Key_Left, KEY_KP4}, {Qt::Key_Clear, KEY_KP5},
    {Qt::Key_Right, KEY_KP6}, {Qt::Key_Home, KEY_KP7}, {Qt::Key_Up, KEY_KP8}, {Qt::Key_PageUp, KEY_KP9},
    {Qt::Key_Period, KEY_KPDOT}, {Qt::Key_Delete, KEY_KPDOT}, {Qt::Key_Comma, KEY_KPCOMMA},
    {Qt::Key_Asterisk, KEY_KPASTERISK}, {Qt::Key_Minus, KEY_KPMINUS}, {Qt::Key_Plus, KEY_KPPLUS},
    {Qt::Key_Slash, KEY_KPSLASH}, {Qt::Key_Enter, KEY_KPENTER}, {Qt::Key_Equal, KEY_KPEQUAL},
};

// Indexed by distance from Qt::Key_A, so the entries must stay in alphabetical order. Qt's letters
// are consecutive but evdev numbers follow the keyboard rows (KEY_A is 30, KEY_B is 48), so adding
// the offset to KEY_A would pick wrong keys.
constexpr int LETTERS[26] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                             KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                             KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
// Zero comes first, as in Qt's values, while in evdev KEY_0 is 11 and follows KEY_9, 10.
constexpr int DIGITS[10] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};
// F1 to F24 are consecutive Qt values; their evdev codes come in three runs.
constexpr int FUNCTION_KEYS[24] = {KEY_F1,  KEY_F2,  KEY_F3,  KEY_F4,  KEY_F5,  KEY_F6,  KEY_F7,  KEY_F8,
                                   KEY_F9,  KEY_F10, KEY_F11, KEY_F12, KEY_F13, KEY_F14, KEY_F15, KEY_F16,
                                   KEY_F17, KEY_F18, KEY_F19, KEY_F20, KEY_F21, KEY_F22, KEY_F23, KEY_F24};

// Linear scan that stops at the first match, so a repeated Qt value further down a table would
// have no effect. N is deduced from the array, which lets tables of different lengths share this.
template <std::size_t N>
int Find(const std::pair<int, int> (&table)[N], int qtKey) {
    for (const auto& [key, code] : table) {
        if (key == qtKey) {
            return code;
        }
    }
    return 0;
}

}  // namespace

int EvdevCodeFromQtKey(int qtKey, bool keypad) {
    if (keypad) {
        // Must precede the digit range and the main pairs, which give other keys for the same Qt
        // values: Qt::Key_Plus is KEY_KPPLUS, 78, here but KEY_EQUAL, 13, below. A flagged key
        // without a keypad pair, such as Qt::Key_NumLock, falls through and is still found in
        // MAIN_KEYS.
        if (const int code = Find(KEYPAD_KEYS, qtKey); code != 0) {
            return code;
        }
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return LETTERS[qtKey - Qt::Key_A];
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return DIGITS[qtKey - Qt::Key_0];
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return FUNCTION_KEYS[qtKey - Qt::Key_F1];
    }
    // If Shift is let go first, a press of Qt::Key_Exclam can end as a release of Qt::Key_1; the
    // pair in this table and DIGITS[1] both give KEY_1, so the two match.
    return Find(MAIN_KEYS, qtKey);
}

}  // namespace tamrix
