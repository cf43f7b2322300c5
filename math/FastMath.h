// Table sine and cosine, and the rounding used for pixel positions.
#pragma once

#include <cstdint>

namespace tamrix {

// Sine and cosine from tables of 3150 entries spaced 0.002 apart; the argument is first
// brought into [0, 2pi] by adding or subtracting 2pi. Non-finite arguments give 0.
float FastSin(float angle);
float FastCos(float angle);

// Rounds to the nearest integer; an exact half goes away from zero. Values beyond the int32
// range saturate.
std::int32_t RoundToNearest(float x);

}  // namespace tamrix
