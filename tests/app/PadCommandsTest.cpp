// The pads' commands read from held keys over time: edges, the repeat of a held direction, the
// hold of Start.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <vector>

#include "app/PadCommands.h"

namespace tamrix {
namespace {

using namespace std::chrono_literals;

// Each case is a script of moments that one test body plays into a single PadCommands, comparing
// the commands of each step with those the moment expects. The times are offsets from a fixed zero
// point handed to Step, so nothing sleeps and limits can be checked to the millisecond. The object
// lives for the whole case, so a moment's result depends on the ones before it, and their order
// matters.
struct Moment {
    std::chrono::milliseconds at;
    // The whole set of keys down at this moment, not the change since the last one: a key left out
    // has been let go.
    std::vector<int> held;
    // Compared as a list, so order counts: Esc and Space held together must give Press before
    // Cancel.
    std::vector<PadCommand> expected;
};

struct Case {
    const char* name;
    std::vector<Moment> moments;
};

class PadCommandsTest : public ::testing::TestWithParam<Case> {};

TEST_P(PadCommandsTest, CommandsFollowTheHeldKeys) {
    PadCommands commands;
    const PadCommands::Clock::time_point start{};
    for (const Moment& moment : GetParam().moments) {
        EXPECT_EQ(commands.Step(moment.held, start + moment.at), moment.expected) << "at " << moment.at.count() << " ms";
    }
}

// The pairs of times pin the limits from both sides: a held direction repeats at 450 ms but not at
// 449, then 150 ms later at 600 but not at 599. Up pressed at 300 ms repeats at 300 + 450 = 750,
// while Left, held since 0, stays silent at 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, PadCommandsTest,
    ::testing::Values(
        Case{"PressesAreEdges",
             {{0ms, {KEY_SPACE}, {PadCommand::Press}},
              {20ms, {KEY_SPACE}, {}},
              {40ms, {}, {}},
              {60ms, {KEY_ESC, KEY_SPACE}, {PadCommand::Press, PadCommand::Cancel}}}},
        Case{"HeldDirectionRepeatsAfterADelay",
             {{0ms, {KEY_DOWN}, {PadCommand::Down}},
              {449ms, {KEY_DOWN}, {}},
              {450ms, {KEY_DOWN}, {PadCommand::Down}},
              {599ms, {KEY_DOWN}, {}},
              {600ms, {KEY_DOWN}, {PadCommand::Down}},
              {700ms, {}, {}},
              {1200ms, {}, {}}}},
        Case{"OnlyTheLastDirectionPressedRepeats",
             {{0ms, {KEY_LEFT}, {PadCommand::Left}},
              {300ms, {KEY_LEFT, KEY_UP}, {PadCommand::Up}},
              {500ms, {KEY_LEFT, KEY_UP}, {}},
              {750ms, {KEY_LEFT, KEY_UP}, {PadCommand::Up}},
              {800ms, {KEY_LEFT}, {}},
              {2000ms, {KEY_LEFT}, {}}}},
        Case{"StartHeldForASecondAsksForTheLauncherOncePerHold",
             {{0ms, {KEY_ENTER}, {}},
              {999ms, {KEY_ENTER}, {}},
              {1000ms, {KEY_ENTER}, {PadCommand::ShowLauncher}},
              {3000ms, {KEY_ENTER}, {}},
              {3100ms, {}, {}},
              {3200ms, {KEY_ENTER}, {}},
              {4200ms, {KEY_ENTER}, {PadCommand::ShowLauncher}}}},
        Case{"ShortStartPressesNeverAsk",
             {{0ms, {KEY_ENTER}, {}}, {900ms, {}, {}}, {950ms, {KEY_ENTER}, {}}, {1900ms, {KEY_ENTER}, {}}}},
        Case{"GameOnlyKeysAskForNothing", {{0ms, {KEY_A, KEY_D, KEY_F, KEY_G, KEY_R}, {}}, {2000ms, {KEY_F}, {}}}}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tamrix
