// Checks that a run reached a recorded outcome to the bit: ball position, jewels and clock.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "replay/InputRecording.h"

namespace tamrix::test {

inline std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

inline void ExpectSameOutcome(const RecordedOutcome& reached, const RecordedOutcome& recorded) {
    EXPECT_EQ(Bits(reached.ballPosition.x), Bits(recorded.ballPosition.x)) << reached.ballPosition.x;
    EXPECT_EQ(Bits(reached.ballPosition.y), Bits(recorded.ballPosition.y)) << reached.ballPosition.y;
    EXPECT_EQ(Bits(reached.ballPosition.z), Bits(recorded.ballPosition.z)) << reached.ballPosition.z;
    EXPECT_EQ(reached.jewelCount, recorded.jewelCount);
    EXPECT_EQ(Bits(reached.timeLeft), Bits(recorded.timeLeft)) << reached.timeLeft;
}

}  // namespace tamrix::test
