// The name tables. Every key the keyboard can give has a name; names avoid the characters an
// options file treats specially (commas, semicolons, equals signs).
#include "scene/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/input/DirectInputKeys.h"

namespace tamrix {
namespace {

constexpr std::pair<std::uint8_t, std::string_view> KEY_NAMES[] = {
    {DIK_ESCAPE, "Esc"}, {DIK_1, "1"}, {DIK_2, "2"}, {DIK_3, "3"}, {DIK_4, "4"}, {DIK_5, "5"}, {DIK_6, "6"},
    {DIK_7, "7"}, {DIK_8, "8"}, {DIK_9, "9"}, {DIK_0, "0"}, {DIK_MINUS, "Minus"}, {DIK_EQUALS, "Equals"},
    {DIK_BACK, "Backspace"}, {DIK_TAB, "Tab"}, {DIK_Q, "Q"}, {DIK_W, "W"}, {DIK_E, "E"}, {DIK_R, "R"},
    {DIK_T, "T"}, {DIK_Y, "Y"}, {DIK_U, "U"}, {DIK_I, "I"}, {DIK_O, "O"}, {DIK_P, "P"},
    {DIK_LBRACKET, "Left Bracket"}, {DIK_RBRACKET, "Right Bracket"}, {DIK_RETURN, "Enter"},
    {DIK_LCONTROL, "Left Ctrl"}, {DIK_A, "A"}, {DIK_S, "S"}, {DIK_D, "D"}, {DIK_F, "F"}, {DIK_G, "G"},
    {DIK_H, "H"}, {DIK_J, "J"}, {DIK_K, "K"}, {DIK_L, "L"}, {DIK_SEMICOLON, "Semicolon"},
    {DIK_APOSTROPHE, "Apostrophe"}, {DIK_GRAVE, "Grave"}, {DIK_LSHIFT, "Left Shift"}, {DIK_BACKSLASH, "Backslash"},
    {DIK_Z, "Z"}, {DIK_X, "X"}, {DIK_C, "C"}, {DIK_V, "V"}, {DIK_B, "B"}, {DIK_N, "N"}, {DIK_M, "M"},
    {DIK_COMMA, "Comma"}, {DIK_PERIOD, "Period"}, {DIK_SLASH, "Slash"}, {DIK_RSHIFT, "Right Shift"},
    {DIK_MULTIPLY, "Keypad Multiply"}, {DIK_LMENU, "Left Alt"}, {DIK_SPACE, "Space"}, {DIK_CAPITAL, "Caps Lock"},
    {DIK_F1, "F1"}, {DIK_F2, "F2"}, {DIK_F3, "F3"}, {DIK_F4, "F4"}, {DIK_F5, "F5"}, {DIK_F6, "F6"},
    {DIK_F7, "F7"}, {DIK_F8, "F8"}, {DIK_F9, "F9"}, {DIK_F10, "F10"}, {DIK_NUMLOCK, "Num Lock"},
    {DIK_SCROLL, "Scroll Lock"}, {DIK_NUMPAD7, "Keypad 7"}, {DIK_NUMPAD8, "Keypad 8"}, {DIK_NUMPAD9, "Keypad 9"},
    {DIK_SUBTRACT, "Keypad Minus"}, {DIK_NUMPAD4, "Keypad 4"}, {DIK_NUMPAD5, "Keypad 5"},
    {DIK_NUMPAD6, "Keypad 6"}, {DIK_ADD, "Keypad Plus"}, {DIK_NUMPAD1, "Keypad 1"}, {DIK_NUMPAD2, "Keypad 2"},
    {DIK_NUMPAD3, "Keypad 3"}, {DIK_NUMPAD0, "Keypad 0"}, {DIK_DECIMAL, "Keypad Period"},
    {DIK_OEM_102, "Less Than"}, {DIK_F11, "F11"}, {DIK_F12, "F12"}, {DIK_F13, "F13"}, {DIK_F14, "F14"},
    {DIK_F15, "F15"}, {DIK_KANA, "Kana"}, {DIK_ABNT_C1, "Ro"}, {DIK_CONVERT, "Henkan"},
    {DIK_NOCONVERT, "Muhenkan"}, {DIK_YEN, "Yen"}, {DIK_NUMPADEQUALS, "Keypad Equals"},
    {DIK_PREVTRACK, "Previous Track"}, {DIK_NEXTTRACK, "Next Track"}, {DIK_NUMPADENTER, "Keypad Enter"},
    {DIK_RCONTROL, "Right Ctrl"}, {DIK_MUTE, "Mute"}, {DIK_CALCULATOR, "Calculator"},
    {DIK_PLAYPAUSE, "Play Pause"}, {DIK_MEDIASTOP, "Stop Media"}, {DIK_VOLUMEDOWN, "Volume Down"},
    {DIK_VOLUMEUP, "Volume Up"}, {DIK_WEBHOME, "Home Page"}, {DIK_NUMPADCOMMA, "Keypad Comma"},
    {DIK_DIVIDE, "Keypad Divide"}, {DIK_SYSRQ, "Print Screen"}, {DIK_RMENU, "Right Alt"}, {DIK_PAUSE, "Pause"},
    {DIK_HOME, "Home"}, {DIK_UP, "Up"}, {DIK_PRIOR, "Page Up"}, {DIK_LEFT, "Left"}, {DIK_RIGHT, "Right"},
    {DIK_END, "End"}, {DIK_DOWN, "Down"}, {DIK_NEXT, "Page Down"}, {DIK_INSERT, "Insert"},
    {DIK_DELETE, "Delete"}, {DIK_LWIN, "Left Super"}, {DIK_RWIN, "Right Super"}, {DIK_APPS, "Menu"},
    {DIK_POWER, "Power"}, {DIK_SLEEP, "Sleep"}, {DIK_WAKE, "Wake"}, {DIK_WEBSEARCH, "Search"},
    {DIK_WEBFAVORITES, "Bookmarks"}, {DIK_WEBREFRESH, "Refresh"}, {DIK_WEBSTOP, "Stop"},
    {DIK_WEBFORWARD, "Forward"}, {DIK_WEBBACK, "Back"}, {DIK_MYCOMPUTER, "Computer"}, {DIK_MAIL, "Mail"},
    {DIK_MEDIASELECT, "Media"},
};

constexpr std::pair<PadInput, std::string_view> PAD_NAMES[] = {
    {PadInput::DPAD_UP, "D-pad Up"},
    {PadInput::DPAD_DOWN, "D-pad Down"},
    {PadInput::DPAD_LEFT, "D-pad Left"},
    {PadInput::DPAD_RIGHT, "D-pad Right"},
    {PadInput::LEFT_STICK_UP, "Left Stick Up"},
    {PadInput::LEFT_STICK_DOWN, "Left Stick Down"},
    {PadInput::LEFT_STICK_LEFT, "Left Stick Left"},
    {PadInput::LEFT_STICK_RIGHT, "Left Stick Right"},
    {PadInput::RIGHT_STICK_UP, "Right Stick Up"},
    {PadInput::RIGHT_STICK_DOWN, "Right Stick Down"},
    {PadInput::RIGHT_STICK_LEFT, "Right Stick Left"},
    {PadInput::RIGHT_STICK_RIGHT, "Right Stick Right"},
    {PadInput::LEFT_SHOULDER, "Left Shoulder"},
    {PadInput::RIGHT_SHOULDER, "Right Shoulder"},
    {PadInput::LEFT_TRIGGER, "Left Trigger"},
    {PadInput::RIGHT_TRIGGER, "Right Trigger"},
    {PadInput::SOUTH, "South Button"},
    {PadInput::EAST, "East Button"},
    {PadInput::WEST, "West Button"},
    {PadInput::NORTH, "North Button"},
    {PadInput::BACK, "Back Button"},
    {PadInput::START, "Start Button"},
    {PadInput::LEFT_STICK_PRESS, "Left Stick Press"},
    {PadInput::RIGHT_STICK_PRESS, "Right Stick Press"},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <typename Value, std::size_t N>
std::string_view NameOf(const std::pair<Value, std::string_view> (&table)[N], Value value) {
    const auto* found = std::find_if(std::begin(table), std::end(table), [value](const auto& e) { return e.first == value; });
    return found != std::end(table) ? found->second : std::string_view();
}

template <typename Value, std::size_t N>
Value Named(const std::pair<Value, std::string_view> (&table)[N], std::string_view name, Value none) {
    const auto* found =
        std::find_if(std::begin(table), std::end(table), [name](const auto& e) { return SameIgnoringCase(e.second, name); });
    return found != std::end(table) ? found->first : none;
}

}  // namespace

std::string_view KeyName(std::uint8_t key) { return NameOf(KEY_NAMES, key); }

std::uint8_t KeyNamed(std::string_view name) { return Named(KEY_NAMES, name, std::uint8_t{0}); }

std::string_view PadInputName(PadInput input) { return NameOf(PAD_NAMES, input); }

PadInput PadInputNamed(std::string_view name) { return Named(PAD_NAMES, name, PadInput::NONE); }

}  // namespace tamrix
