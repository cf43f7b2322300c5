// The launcher's key combinations and the publication of the keyboard as row 0.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "platform/input/DirectInputKeys.h"
#include "scene/InputStateTable.h"
#include "scene/LauncherKeys.h"

namespace tamrix {
namespace {

// Builds a full 256-byte keyboard state with just the given keys down.
std::array<std::uint8_t, 256> Keys(std::initializer_list<std::uint8_t> down) {
    std::array<std::uint8_t, 256> keys{};
    for (const std::uint8_t key : down) {
        keys[key] = KEY_DOWN_BIT;
    }
    return keys;
}

TEST(LauncherKeys, CombinationsCallTheirActionsInOrder) {
    const struct {
        std::initializer_list<std::uint8_t> down;
        // One letter per call, in the order the calls come. The last case holds everything at
        // once: Alt+Tab gives L, Alt+F4 Q, Esc L again and F E, so no combination stops the later
        // ones.
        std::string calls;
    } cases[] = {
        {{}, ""},
        {{DIK_LMENU, DIK_TAB}, "L"},
        {{DIK_RMENU, DIK_TAB}, "L"},
        {{DIK_TAB}, ""},
        {{DIK_LMENU, DIK_F4}, "Q"},
        {{DIK_RMENU, DIK_F4}, "Q"},
        {{DIK_F4}, ""},
        {{DIK_ESCAPE}, "L"},
        {{DIK_F}, "E"},
        {{DIK_LMENU, DIK_TAB, DIK_F4, DIK_ESCAPE, DIK_F}, "LQLE"},
    };
    for (const auto& c : cases) {
        std::string calls;
        // The actions are filled in by position, L, E, Q, which is not the order they are called
        // in.
        const LauncherKeyActions actions{[&calls] { calls += 'L'; }, [&calls] { calls += 'E'; },
                                         [&calls] { calls += 'Q'; }};
        // The temporary array lives until the end of this statement, so its pointer is valid only
        // during the call.
        RunLauncherKeys(Keys(c.down).data(), actions);
        EXPECT_EQ(calls, c.calls) << "expected " << c.calls;
    }
    RunLauncherKeys(Keys({DIK_ESCAPE, DIK_F}).data(), {});  // missing actions are skipped
}

TEST(LauncherKeys, PublishesTheStateAsRowZeroOnly) {
    InputStateTable& table = InputStateTable::Instance();
    // The table is shared by the whole process, so rows left by earlier tests must go first.
    table.Clear();
    auto keys = Keys({DIK_SPACE, DIK_UP});
    keys[DIK_A] = 0x01;  // low bits alone are not "down"
    RunLauncherKeys(keys.data(), {});
    EXPECT_TRUE(table.IsDown(0, DIK_SPACE));
    EXPECT_TRUE(table.IsDown(0, DIK_UP));
    EXPECT_EQ(table.Get(0, DIK_A), 0x01);
    EXPECT_FALSE(table.IsDown(0, DIK_A));
    for (int row = 1; row < InputStateTable::ROWS; ++row) {
        EXPECT_EQ(table.Get(row, DIK_SPACE), 0) << row;
    }
    // A run with no keys overwrites the row, so Space does not stay down from the run before.
    RunLauncherKeys(Keys({}).data(), {});
    EXPECT_FALSE(table.IsDown(0, DIK_SPACE));
}

TEST(InputStateTable, OutOfRangeRowsAndKeysReadUpAndIgnoreWrites) {
    InputStateTable& table = InputStateTable::Instance();
    table.Clear();
    const auto keys = Keys({DIK_R});
    // Three writes that must have no effect: a row past the end, a row before the start, and a
    // valid row with no data.
    table.SetRow(InputStateTable::ROWS, keys.data());
    table.SetRow(-1, keys.data());
    table.SetRow(3, nullptr);
    for (const int row : {-1, 0, 3, InputStateTable::ROWS}) {
        EXPECT_EQ(table.Get(row, DIK_R), 0) << row;
    }
    EXPECT_EQ(table.Row(InputStateTable::ROWS), nullptr);
    // A valid row takes the write, so the zeros that follow come from the key range check: 256 is
    // one past the last key.
    table.SetRow(24, keys.data());
    EXPECT_TRUE(table.IsDown(24, DIK_R));
    EXPECT_EQ(table.Get(24, 256), 0);
    EXPECT_EQ(table.Get(24, -1), 0);
    table.Clear();
    EXPECT_EQ(table.Get(24, DIK_R), 0);
}

}  // namespace
}  // namespace tamrix
