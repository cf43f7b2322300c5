// The name tables. Every key the keyboard can give has a name; names avoid the characters an
// options file treats specially (commas, semicolons, equals signs).
#include "scene/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/input/DirectInputKeys.h"
#include "platform/text/TranslatableText.h"

namespace tamrix {
namespace {

// One row per key, read in both directions: KeyName searches by code, KeyNamed by text. Both
// searches take the first match, so a code or a name entered twice would hide its later row; names
// that differ only in case count as the same. The options file stores these texts, so renaming a
// key makes the old spelling in a saved file read as 0. QT_TRANSLATE_NOOP only marks a text for
// the translation tools and leaves the English in the table, so whoever shows a name has to look
// up its translation under the context "KeyNames". Letters, digits and F-keys are left unmarked.
constexpr std::pair<std::uint8_t, std::string_view> KEY_NAMES[] = {
    {DIK_ESCAPE, QT_TRANSLATE_NOOP("KeyNames", "Esc")}, {DIK_1, "1"}, {DIK_2, "2"}, {DIK_3, "3"}, {DIK_4, "4"}, {DIK_5, "5"}, {DIK_6, "6"},
    {DIK_7, "7"}, {DIK_8, "8"}, {DIK_9, "9"}, {DIK_0, "0"}, {DIK_MINUS, QT_TRANSLATE_NOOP("KeyNames", "Minus")}, {DIK_EQUALS, QT_TRANSLATE_NOOP("KeyNames", "Equals")},
    {DIK_BACK, QT_TRANSLATE_NOOP("KeyNames", "Backspace")}, {DIK_TAB, QT_TRANSLATE_NOOP("KeyNames", "Tab")}, {DIK_Q, "Q"}, {DIK_W, "W"}, {DIK_E, "E"}, {DIK_R, "R"},
    {DIK_T, "T"}, {DIK_Y, "Y"}, {DIK_U, "U"}, {DIK_I, "I"}, {DIK_O, "O"}, {DIK_P, "P"},
    {DIK_LBRACKET, QT_TRANSLATE_NOOP("KeyNames", "Left Bracket")}, {DIK_RBRACKET, QT_TRANSLATE_NOOP("KeyNames", "Right Bracket")}, {DIK_RETURN, QT_TRANSLATE_NOOP("KeyNames", "Enter")},
    {DIK_LCONTROL, QT_TRANSLATE_NOOP("KeyNames", "Left Ctrl")}, {DIK_A, "A"}, {DIK_S, "S"}, {DIK_D, "D"}, {DIK_F, "F"}, {DIK_G, "G"},
    {DIK_H, "H"}, {DIK_J, "J"}, {DIK_K, "K"}, {DIK_L, "L"}, {DIK_SEMICOLON, QT_TRANSLATE_NOOP("KeyNames", "Semicolon")},
    {DIK_APOSTROPHE, QT_TRANSLATE_NOOP("KeyNames", "Apostrophe")}, {DIK_GRAVE, QT_TRANSLATE_NOOP("KeyNames", "Grave")}, {DIK_LSHIFT, QT_TRANSLATE_NOOP("KeyNames", "Left Shift")}, {DIK_BACKSLASH, QT_TRANSLATE_NOOP("KeyNames", "Backslash")},
    {DIK_Z, "Z"}, {DIK_X, "X"}, {DIK_C, "C"}, {DIK_V, "V"}, {DIK_B, "B"}, {DIK_N, "N"}, {DIK_M, "M"},
    {DIK_COMMA, QT_TRANSLATE_NOOP("KeyNames", "Comma")}, {DIK_PERIOD, QT_TRANSLATE_NOOP("KeyNames", "Period")}, {DIK_SLASH, QT_TRANSLATE_NOOP("KeyNames", "Slash")}, {DIK_RSHIFT, QT_TRANSLATE_NOOP("KeyNames", "Right Shift")},
    {DIK_MULTIPLY, QT_TRANSLATE_NOOP("KeyNames", "Keypad Multiply")}, {DIK_LMENU, QT_TRANSLATE_NOOP("KeyNames", "Left Alt")}, {DIK_SPACE, QT_TRANSLATE_NOOP("KeyNames", "Space")}, {DIK_CAPITAL, QT_TRANSLATE_NOOP("KeyNames", "Caps Lock")},
    {DIK_F1, "F1"}, {DIK_F2, "F2"}, {DIK_F3, "F3"}, {DIK_F4, "F4"}, {DIK_F5, "F5"}, {DIK_F6, "F6"},
    {DIK_F7, "F7"}, {DIK_F8, "F8"}, {DIK_F9, "F9"}, {DIK_F10, "F10"}, {DIK_NUMLOCK, QT_TRANSLATE_NOOP("KeyNames", "Num Lock")},
    {DIK_SCROLL, QT_TRANSLATE_NOOP("KeyNames", "Scroll Lock")}, {DIK_NUMPAD7, QT_TRANSLATE_NOOP("KeyNames", "Keypad 7")}, {DIK_NUMPAD8, QT_TRANSLATE_NOOP("KeyNames", "Keypad 8")}, {DIK_NUMPAD9, QT_TRANSLATE_NOOP("KeyNames", "Keypad 9")},
    {DIK_SUBTRACT, QT_TRANSLATE_NOOP("KeyNames", "Keypad Minus")}, {DIK_NUMPAD4, QT_TRANSLATE_NOOP("KeyNames", "Keypad 4")}, {DIK_NUMPAD5, QT_TRANSLATE_NOOP("KeyNames", "Keypad 5")},
    {DIK_NUMPAD6, QT_TRANSLATE_NOOP("KeyNames", "Keypad 6")}, {DIK_ADD, QT_TRANSLATE_NOOP("KeyNames", "Keypad Plus")}, {DIK_NUMPAD1, QT_TRANSLATE_NOOP("KeyNames", "Keypad 1")}, {DIK_NUMPAD2, QT_TRANSLATE_NOOP("KeyNames", "Keypad 2")},
    {DIK_NUMPAD3, QT_TRANSLATE_NOOP("KeyNames", "Keypad 3")}, {DIK_NUMPAD0, QT_TRANSLATE_NOOP("KeyNames", "Keypad 0")}, {DIK_DECIMAL, QT_TRANSLATE_NOOP("KeyNames", "Keypad Period")},
    {DIK_OEM_102, QT_TRANSLATE_NOOP("KeyNames", "Less Than")}, {DIK_F11, "F11"}, {DIK_F12, "F12"}, {DIK_F13, "F13"}, {DIK_F14, "F14"},
    {DIK_F15, "F15"}, {DIK_KANA, QT_TRANSLATE_NOOP("KeyNames", "Kana")}, {DIK_ABNT_C1, QT_TRANSLATE_NOOP("KeyNames", "Ro")}, {DIK_CONVERT, QT_TRANSLATE_NOOP("KeyNames", "Henkan")},
    {DIK_NOCONVERT, QT_TRANSLATE_NOOP("KeyNames", "Muhenkan")}, {DIK_YEN, QT_TRANSLATE_NOOP("KeyNames", "Yen")}, {DIK_NUMPADEQUALS, QT_TRANSLATE_NOOP("KeyNames", "Keypad Equals")},
    {DIK_PREVTRACK, QT_TRANSLATE_NOOP("KeyNames", "Previous Track")}, {DIK_NEXTTRACK, QT_TRANSLATE_NOOP("KeyNames", "Next Track")}, {DIK_NUMPADENTER, QT_TRANSLATE_NOOP("KeyNames", "Keypad Enter")},
    {DIK_RCONTROL, QT_TRANSLATE_NOOP("KeyNames", "Right Ctrl")}, {DIK_MUTE, QT_TRANSLATE_NOOP("KeyNames", "Mute")}, {DIK_CALCULATOR, QT_TRANSLATE_NOOP("KeyNames", "Calculator")},
    {DIK_PLAYPAUSE, QT_TRANSLATE_NOOP("KeyNames", "Play Pause")}, {DIK_MEDIASTOP, QT_TRANSLATE_NOOP("KeyNames", "Stop Media")}, {DIK_VOLUMEDOWN, QT_TRANSLATE_NOOP("KeyNames", "Volume Down")},
    {DIK_VOLUMEUP, QT_TRANSLATE_NOOP("KeyNames", "Volume Up")}, {DIK_WEBHOME, QT_TRANSLATE_NOOP("KeyNames", "Home Page")}, {DIK_NUMPADCOMMA, QT_TRANSLATE_NOOP("KeyNames", "Keypad Comma")},
    {DIK_DIVIDE, QT_TRANSLATE_NOOP("KeyNames", "Keypad Divide")}, {DIK_SYSRQ, QT_TRANSLATE_NOOP("KeyNames", "Print Screen")}, {DIK_RMENU, QT_TRANSLATE_NOOP("KeyNames", "Right Alt")}, {DIK_PAUSE, QT_TRANSLATE_NOOP("KeyNames", "Pause")},
    {DIK_HOME, QT_TRANSLATE_NOOP("KeyNames", "Home")}, {DIK_UP, QT_TRANSLATE_NOOP("KeyNames", "Up")}, {DIK_PRIOR, QT_TRANSLATE_NOOP("KeyNames", "Page Up")}, {DIK_LEFT, QT_TRANSLATE_NOOP("KeyNames", "Left")}, {DIK_RIGHT, QT_TRANSLATE_NOOP("KeyNames", "Right")},
    {DIK_END, QT_TRANSLATE_NOOP("KeyNames", "End")}, {DIK_DOWN, QT_TRANSLATE_NOOP("KeyNames", "Down")}, {DIK_NEXT, QT_TRANSLATE_NOOP("KeyNames", "Page Down")}, {DIK_INSERT, QT_TRANSLATE_NOOP("KeyNames", "Insert")},
    {DIK_DELETE, QT_TRANSLATE_NOOP("KeyNames", "Delete")}, {DIK_LWIN, QT_TRANSLATE_NOOP("KeyNames", "Left Super")}, {DIK_RWIN, QT_TRANSLATE_NOOP("KeyNames", "Right Super")}, {DIK_APPS, QT_TRANSLATE_NOOP("KeyNames", "Menu")},
    {DIK_POWER, QT_TRANSLATE_NOOP("KeyNames", "Power")}, {DIK_SLEEP, QT_TRANSLATE_NOOP("KeyNames", "Sleep")}, {DIK_WAKE, QT_TRANSLATE_NOOP("KeyNames", "Wake")}, {DIK_WEBSEARCH, QT_TRANSLATE_NOOP("KeyNames", "Search")},
    {DIK_WEBFAVORITES, QT_TRANSLATE_NOOP("KeyNames", "Bookmarks")}, {DIK_WEBREFRESH, QT_TRANSLATE_NOOP("KeyNames", "Refresh")}, {DIK_WEBSTOP, QT_TRANSLATE_NOOP("KeyNames", "Stop")},
    {DIK_WEBFORWARD, QT_TRANSLATE_NOOP("KeyNames", "Forward")}, {DIK_WEBBACK, QT_TRANSLATE_NOOP("KeyNames", "Back")}, {DIK_MYCOMPUTER, QT_TRANSLATE_NOOP("KeyNames", "Computer")}, {DIK_MAIL, QT_TRANSLATE_NOOP("KeyNames", "Mail")},
    {DIK_MEDIASELECT, QT_TRANSLATE_NOOP("KeyNames", "Media")},
};

// The same two-way table for the pad. PadInput::NONE has no row on purpose: its name comes back
// empty, and a text that matches no row comes back as NONE, so the two empty cases mirror each
// other. An input added to PadInput needs a row here, or it has no name to be stored under and
// none to be read back from.
constexpr std::pair<PadInput, std::string_view> PAD_NAMES[] = {
    {PadInput::DPAD_UP, QT_TRANSLATE_NOOP("KeyNames", "D-pad Up")},
    {PadInput::DPAD_DOWN, QT_TRANSLATE_NOOP("KeyNames", "D-pad Down")},
    {PadInput::DPAD_LEFT, QT_TRANSLATE_NOOP("KeyNames", "D-pad Left")},
    {PadInput::DPAD_RIGHT, QT_TRANSLATE_NOOP("KeyNames", "D-pad Right")},
    {PadInput::LEFT_STICK_UP, QT_TRANSLATE_NOOP("KeyNames", "Left Stick Up")},
    {PadInput::LEFT_STICK_DOWN, QT_TRANSLATE_NOOP("KeyNames", "Left Stick Down")},
    {PadInput::LEFT_STICK_LEFT, QT_TRANSLATE_NOOP("KeyNames", "Left Stick Left")},
    {PadInput::LEFT_STICK_RIGHT, QT_TRANSLATE_NOOP("KeyNames", "Left Stick Right")},
    {PadInput::RIGHT_STICK_UP, QT_TRANSLATE_NOOP("KeyNames", "Right Stick Up")},
    {PadInput::RIGHT_STICK_DOWN, QT_TRANSLATE_NOOP("KeyNames", "Right Stick Down")},
    {PadInput::RIGHT_STICK_LEFT, QT_TRANSLATE_NOOP("KeyNames", "Right Stick Left")},
    {PadInput::RIGHT_STICK_RIGHT, QT_TRANSLATE_NOOP("KeyNames", "Right Stick Right")},
    {PadInput::LEFT_SHOULDER, QT_TRANSLATE_NOOP("KeyNames", "Left Shoulder")},
    {PadInput::RIGHT_SHOULDER, QT_TRANSLATE_NOOP("KeyNames", "Right Shoulder")},
    {PadInput::LEFT_TRIGGER, QT_TRANSLATE_NOOP("KeyNames", "Left Trigger")},
    {PadInput::RIGHT_TRIGGER, QT_TRANSLATE_NOOP("KeyNames", "Right Trigger")},
    {PadInput::SOUTH, QT_TRANSLATE_NOOP("KeyNames", "South Button")},
    {PadInput::EAST, QT_TRANSLATE_NOOP("KeyNames", "East Button")},
    {PadInput::WEST, QT_TRANSLATE_NOOP("KeyNames", "West Button")},
    {PadInput::NORTH, QT_TRANSLATE_NOOP("KeyNames", "North Button")},
    {PadInput::BACK, QT_TRANSLATE_NOOP("KeyNames", "Back Button")},
    {PadInput::START, QT_TRANSLATE_NOOP("KeyNames", "Start Button")},
    {PadInput::LEFT_STICK_PRESS, QT_TRANSLATE_NOOP("KeyNames", "Left Stick Press")},
    {PadInput::RIGHT_STICK_PRESS, QT_TRANSLATE_NOOP("KeyNames", "Right Stick Press")},
};

// Compares whole names, so "up" matches "Up" but "Back" (4 characters) never matches "Backspace"
// (9). Spaces count as well: "Keypad8" does not find "Keypad 8". The size test must come first,
// because std::equal with three iterators reads as many characters from b as a has and would run
// past the end of a shorter b.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is defined only for EOF and values that fit an unsigned char. Where
               // char is signed, a byte of a non-ASCII character in a hand-edited options file
               // would be negative without these casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Taking the table as a reference to an array lets the compiler deduce N, so std::begin and
// std::end cover a row as soon as it is added and no count has to be kept. Value is deduced from
// the table and from the argument, and the two must agree exactly.
template <typename Value, std::size_t N>
std::string_view NameOf(const std::pair<Value, std::string_view> (&table)[N], Value value) {
    const auto* found = std::find_if(std::begin(table), std::end(table), [value](const auto& e) { return e.first == value; });
    // The view points into a string literal, so callers may keep it for the whole run. A value
    // without a row gives an empty view, not an error.
    return found != std::end(table) ? found->second : std::string_view();
}

// The reverse of NameOf: walks the rows and compares names instead of values. The caller supplies
// what to return for a miss, since the key and pad tables have different empty values. An empty
// name takes that path too, because no row has a text of length 0.
template <typename Value, std::size_t N>
Value Named(const std::pair<Value, std::string_view> (&table)[N], std::string_view name, Value none) {
    const auto* found =
        std::find_if(std::begin(table), std::end(table), [name](const auto& e) { return SameIgnoringCase(e.second, name); });
    return found != std::end(table) ? found->first : none;
}

}  // namespace

// Linear search through roughly a hundred rows, fine for a settings page or a file but not meant
// for per-frame work.
std::string_view KeyName(std::uint8_t key) { return NameOf(KEY_NAMES, key); }

// The zero is spelled std::uint8_t{0} because a plain 0 is an int and would make the deduction of
// Value ambiguous. Only the English table text is recognised, never a translated one. Fixed keys
// are found like others: "esc" gives DIK_ESCAPE, and whether a key may be bound is left to the
// binding functions.
std::uint8_t KeyNamed(std::string_view name) { return Named(KEY_NAMES, name, std::uint8_t{0}); }

std::string_view PadInputName(PadInput input) { return NameOf(PAD_NAMES, input); }

// A result of NONE can mean an unknown text as well as an empty one; a caller that must tell a
// misspelling from an empty slot has to look at the text itself. "East Button" is found although
// that input is fixed.
PadInput PadInputNamed(std::string_view name) { return Named(PAD_NAMES, name, PadInput::NONE); }

}  // namespace tamrix
