// Table-driven sine and cosine and the rounding helper.
#include "math/FastMath.h"

#include <array>
#include <cmath>
#include <limits>

namespace tamrix {
namespace {

constexpr int TABLE_SIZE = 3150;
constexpr float TABLE_STEP = 0.002f;
constexpr float TWO_PI = 6.2831855f;
// Beyond this magnitude the argument is reduced with fmod first, so that huge values cannot
// keep the subtraction loop running (or never finish when 2pi is below their precision).
constexpr float LOOP_LIMIT = 1024.0f * TWO_PI;

struct Tables {
    std::array<float, TABLE_SIZE> sine{};
    std::array<float, TABLE_SIZE> cosine{};
    Tables() {
        for (int i = 0; i < TABLE_SIZE; ++i) {
            const float angle = static_cast<float>(i) * TABLE_STEP;
            sine[i] = std::sin(angle);
            cosine[i] = std::cos(angle);
        }
    }
};

const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

int TableIndex(float angle) {
    if (std::fabs(angle) > LOOP_LIMIT) angle = std::fmod(angle, TWO_PI);
    while (angle > TWO_PI) angle -= TWO_PI;
    while (angle < 0.0f) angle += TWO_PI;
    const int index = static_cast<int>(angle * 500.0f);
    return index < TABLE_SIZE ? index : TABLE_SIZE - 1;
}

}  // namespace

float FastSin(float angle) {
    if (!std::isfinite(angle)) return 0.0f;
    return GetTables().sine[TableIndex(angle)];
}

float FastCos(float angle) {
    if (!std::isfinite(angle)) return 0.0f;
    return GetTables().cosine[TableIndex(angle)];
}

std::int32_t RoundToNearest(float x) {
    const float rounded = x > 0.0f ? x + 0.5f : x - 0.5f;
    if (!(rounded > -2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
    if (!(rounded < 2147483648.0f)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

}  // namespace tamrix
