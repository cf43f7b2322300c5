// What the soak tests share: how long to play, the rules every frame keeps and how much memory
// the process holds.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/GameLevel.h"

namespace tamrix::test {

// Game seconds to play: TAMRIX_SOAK_SECONDS when set to a positive number, else 120.
double SoakSeconds();
// The seed of a soak's random choices: TAMRIX_SOAK_SEED when set (a number from 0 to
// 4294967295), else a fresh one; nothing when the variable holds anything else.
std::optional<unsigned> SoakSeed();
// The clock within 0 and the start time, the jewel count within 0 and 200, the ball's position
// finite.
::testing::AssertionResult LevelKeepsTheRules(const GameLevel& level);
// Resident memory in kB of this process or of the one given by its id, -1 when it cannot be read.
long ResidentKilobytes(const std::string& process = "self");

}  // namespace tamrix::test
