// The soak's length and seed from the environment and resident memory from /proc.
#include "tests/robustness/SoakSupport.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <string>

#include "game/Ball.h"
#include "game/Hud.h"

namespace tamrix::test {

double SoakSeconds() {
    const char* seconds = std::getenv("TAMRIX_SOAK_SECONDS");
    // atof reads a leading number and gives 0 when there is none, so "90s" plays 90 seconds while
    // "abc" or "-5" falls back to 120.
    return seconds != nullptr && std::atof(seconds) > 0 ? std::atof(seconds) : 120.0;
}

std::optional<unsigned> SoakSeed() {
    const char* text = std::getenv("TAMRIX_SOAK_SEED");
    if (text == nullptr) return std::random_device()();
    const char* end = text + std::strlen(text);
    // Wider than the seed, so that 4294967296 still parses and is refused by the range check below
    // instead of wrapping to 0.
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    // from_chars stops at the first character it cannot use, so "12x" leaves stop short of end and
    // is refused; an empty variable is refused too, not treated as unset.
    if (text == end || error != std::errc() || stop != end || value > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<unsigned>(value);
}

::testing::AssertionResult LevelKeepsTheRules(const GameLevel& level) {
    const Hud& hud = *level.GetHud();
    // Written as a negated range because comparisons with NaN are false: a NaN clock fails here
    // too.
    if (!(hud.timeLeft >= 0.0f && hud.timeLeft <= HUD_START_TIME)) {
        return ::testing::AssertionFailure() << "time left " << hud.timeLeft;
    }
    if (hud.jewelCount < 0 || hud.jewelCount > 200) return ::testing::AssertionFailure() << hud.jewelCount << " jewels";
    const Vector3 ball = level.GetBall()->Position();
    if (!std::isfinite(ball.x) || !std::isfinite(ball.y) || !std::isfinite(ball.z)) {
        return ::testing::AssertionFailure() << "ball at " << ball.x << ", " << ball.y << ", " << ball.z;
    }
    return ::testing::AssertionSuccess();
}

long ResidentKilobytes(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        // stol skips the padding and stops before the unit, so "VmRSS:   5124 kB" gives 5124.
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    // Reached when the status file does not open or has no VmRSS line.
    return -1;
}

}  // namespace tamrix::test
