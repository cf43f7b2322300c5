// Random play for the robustness tests: game keys held down at random, changing every half
// second, so the ball rolls, turns, jumps and the game restarts now and then.
#pragma once

#include <random>

#include "tools/harness/GameHarness.h"

namespace tamrix::test {

// The frame time random play runs at, 1/60 s.
constexpr float RANDOM_PLAY_FRAME_SECONDS = 1.0f / 60.0f;

class RandomPlay {
public:
    explicit RandomPlay(unsigned seed) : random(seed) {}
    // The keys for the next frame: a new random set every 30 frames.
    const KeyRow& NextKeys();
    // Runs one frame of 1/60 s with this moment's keys.
    void Frame(GameHarness& game) { game.Frame(RANDOM_PLAY_FRAME_SECONDS, NextKeys()); }

private:
    std::mt19937 random;
    KeyRow keys{};
    int frame = 0;
};

}  // namespace tamrix::test
