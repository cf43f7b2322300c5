// Random play for the robustness tests: game keys held down at random, changing every half
// second, so the ball rolls, turns, jumps and the game restarts now and then.
#pragma once

#include <random>

#include "tools/harness/GameHarness.h"

namespace tamrix::test {

class RandomPlay {
public:
    explicit RandomPlay(unsigned seed) : random(seed) {}
    // Runs one frame of 1/60 s with this moment's keys.
    void Frame(GameHarness& game);

private:
    std::mt19937 random;
    KeyRow keys{};
    int frame = 0;
};

}  // namespace tamrix::test
