// Small Data folders for the game's tests: a flat collision floor, a tiny ball and sky model,
// jewel places at given points, and short sounds.
#pragma once

#include <string>
#include <vector>

#include "math/Vector3.h"
#include "tests/support/TempDir.h"

namespace tamrix::test {

// A .x file whose root frame has one child frame per place (translation only). Each entry of
// nested adds a grandchild below the first child.
std::string JewelPlacesFile(const std::vector<Vector3>& places, int nested = 0);

// Writes Data/ with Ball.x, SkyBox.x, Jewel.x, a 1000 x 1000 floor at height 0 as
// WorldCollision.x, JewelsPos.x with the given places, and every sound the game plays.
void WriteGameData(const TempDir& folder, const std::vector<Vector3>& jewelPlaces);

}  // namespace tamrix::test
