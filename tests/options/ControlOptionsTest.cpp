// The [Controls] group of the options file: bindings written by hand are read, chosen ones are
// written by name and read back, and a value that cannot be used refuses the whole file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "options/OptionsFile.h"
#include "platform/input/DirectInputKeys.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

// Runs text through a real options file in a temporary folder, at the place where OptionsFile
// looks below its settings folder. Load puts the given lines under a version line and the group's
// heading and returns the options with any notes. The tests compare whole sets of bindings, so an
// action that changed by mistake is noticed too.
constexpr char FILE_NAME[] = "Norvanta/Tamrix/options.ini";

// The bindings are arrays indexed by action, and a scoped enum does not convert to an index by
// itself.
std::size_t At(GameAction action) { return static_cast<std::size_t>(action); }

class ControlOptionsTest : public ::testing::Test {
protected:
    LoadedOptions Load(const std::string& controls) {
        config.Write(FILE_NAME, "Version=1\n[Controls]\n" + controls);
        return file.Load();
    }

    // Must stay above file, whose initialiser asks it for the path; members are built in the order
    // declared.
    test::TempDir config;
    OptionsFile file{SettingsStore(config.Path())};
};

TEST_F(ControlOptionsTest, BindingsWrittenByHandAreRead) {
    // Mixes what a hand may write: blanks around the equals sign, a key name in lower case,
    // quotes, and Windows line ends.
    const LoadedOptions loaded = Load(
        "PushForward = W, up\r\nJump=Keypad 0\r\nRestart=\"Backspace\"\r\nTurnLeftPad=Left Trigger, Left Shoulder\r\n"
        "GhostPad=\r\n");
    ASSERT_TRUE(loaded.notes.empty()) << loaded.notes.front();
    // Actions the text leaves out keep their defaults, so only the five named lines are changed
    // here.
    KeyBindings expected = KeyBindings::Defaults();
    expected.keys[At(GameAction::PUSH_FORWARD)] = {DIK_W, DIK_UP};
    // Naming one key sets both slots: the second becomes 0, which means empty.
    expected.keys[At(GameAction::JUMP)] = {DIK_NUMPAD0, 0};
    expected.keys[At(GameAction::RESTART)] = {DIK_BACK, 0};
    expected.pad[At(GameAction::TURN_LEFT)] = {PadInput::LEFT_TRIGGER, PadInput::LEFT_SHOULDER};
    // An empty value is allowed for the pad and clears both inputs, whereas an empty key line is
    // refused.
    expected.pad[At(GameAction::GHOST)] = {PadInput::NONE, PadInput::NONE};
    EXPECT_EQ(loaded.options.controls.bindings, expected);
}

TEST_F(ControlOptionsTest, ChosenBindingsAreKeptByNameAndReadBack) {
    PlayerOptions chosen;
    KeyBindings& bindings = chosen.controls.bindings;
    bindings.keys[At(GameAction::JUMP)] = {DIK_X, DIK_NUMPADENTER};
    // Space is the default key of JUMP and is free here only because JUMP was given other keys
    // above.
    bindings.keys[At(GameAction::NEW_GAME)] = {DIK_SPACE, 0};
    bindings.pad[At(GameAction::JUMP)] = {PadInput::RIGHT_TRIGGER, PadInput::SOUTH};
    bindings.pad[At(GameAction::GHOST)] = {PadInput::NONE, PadInput::NONE};
    ASSERT_TRUE(AreUsable(bindings));
    ASSERT_TRUE(file.Save(chosen));
    EXPECT_EQ(file.Load().options, chosen);

    std::ifstream in(file.Path());
    std::stringstream text;
    text << in.rdbuf();
    // PushForward was not changed, so its line shows that defaults are written out as well. The
    // line end added in the search makes the whole value count: "GhostPad=" must have nothing
    // after it.
    for (const char* line : {"Jump=X, Keypad Enter", "NewGame=Space", "PushForward=Up, Keypad 8",
                             "JumpPad=Right Trigger, South Button", "GhostPad="}) {
        EXPECT_NE(text.str().find(std::string(line) + "\n"), std::string::npos) << line << " in\n" << text.str();
    }
}

TEST_F(ControlOptionsTest, AnUnusableValueRefusesTheFile) {
    // Each case sets one line and leaves the other actions at their defaults. So "Jump=R" clashes
    // with the default key of RESTART, and "Jump=X, x" names one key twice because case does not
    // matter.
    const struct {
        const char* what;
        const char* controls;
    } cases[] = {
        {"an unknown key", "Jump=Spacebar\n"},
        {"three keys", "Jump=Space, X, C\n"},
        {"no key", "Jump=\n"},
        {"Esc", "Jump=Esc\n"},
        {"Alt", "Jump=Space, Left Alt\n"},
        {"a key of two actions", "Jump=R\n"},
        {"a key twice", "Jump=X, x\n"},
        {"an unknown pad input", "JumpPad=Z Button\n"},
        {"three pad inputs", "JumpPad=South Button, Left Trigger, Right Trigger\n"},
        {"the east button", "JumpPad=East Button\n"},
    };
    for (const auto& c : cases) {
        const LoadedOptions loaded = Load(c.controls);
        // The options must be the plain defaults, with one note for the whole file.
        EXPECT_EQ(loaded.options, PlayerOptions{}) << c.what;
        EXPECT_EQ(loaded.notes.size(), 1u) << c.what;
    }
}

}  // namespace
}  // namespace tamrix
