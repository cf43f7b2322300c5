// Deterministic random numbers and value noise.
#include "tools/datagen/Noise.h"

#include <cmath>

namespace tamrix::datagen {
namespace {

// Lattice points are hashed to fixed values, which the noise functions blend smoothly and the
// fractal functions sum over octaves. The noise keeps no state: the same arguments give the same
// result in whatever order calls come. Only Random remembers anything between calls. Each step of
// Mix can be undone, so different inputs never give the same hash.
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// The hashes are nested so that swapping x and y gives another value. The casts make negative
// coordinates wrap in a defined way.
double Lattice(int x, int y, int z, std::uint32_t seed) {
    const std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^ Mix(static_cast<std::uint32_t>(y) * 0x85EBCA77U ^
                                Mix(static_cast<std::uint32_t>(z) * 0xC2B2AE3DU ^ seed)));
    // Dividing by 2^32 keeps the result below 1.
    return static_cast<double>(h) / 4294967296.0;
}

// Flat at 0 and 1, so cells join without a visible crease.
double Fade(double t) { return t * t * (3.0 - 2.0 * t); }
// In C++ -1 % 4 is -1; adding the period gives 3. The period must be positive.
int Wrap(int v, int period) { return ((v % period) + period) % period; }

}  // namespace

std::uint64_t Random::Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Hash(int x, int y, std::uint32_t seed) { return Lattice(x, y, 0, seed); }

double TiledNoise(double x, double y, int period, std::uint32_t seed) {
    // Floor, not a cast, which would round -0.3 to cell 0 instead of -1.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const double tx = Fade(x - fx);
    const double ty = Fade(y - fy);
    const auto at = [&](int dx, int dy) {
        // With period 8 the right neighbour of cell 7 is cell 0, which makes the edges meet.
        return Lattice(Wrap(x0 + dx, period), Wrap(y0 + dy, period), 0, seed);
    };
    const double a = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const double b = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return a + (b - a) * ty;
}

double TiledFractal(double x, double y, int period, int octaves, double gain, std::uint32_t seed) {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += TiledNoise(x, y, period, seed + static_cast<std::uint32_t>(i) * 101U) * weight;
        total += weight;
        weight *= gain;
        x *= 2.0;
        y *= 2.0;
        // The period doubles with the coordinates, so every octave repeats over the same tile.
        period *= 2;
    }
    // Three octaves at gain 0.5 weigh 1.75 together; dividing brings the sum back to [0, 1]. At
    // least one octave is needed.
    return sum / total;
}

double Noise3(double x, double y, double z, std::uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy), z0 = static_cast<int>(fz);
    const double tx = Fade(x - fx), ty = Fade(y - fy), tz = Fade(z - fz);
    double layer[2];
    for (int dz = 0; dz < 2; ++dz) {
        const double a = Lattice(x0, y0, z0 + dz, seed) + (Lattice(x0 + 1, y0, z0 + dz, seed) - Lattice(x0, y0, z0 + dz, seed)) * tx;
        const double b = Lattice(x0, y0 + 1, z0 + dz, seed) +
                         (Lattice(x0 + 1, y0 + 1, z0 + dz, seed) - Lattice(x0, y0 + 1, z0 + dz, seed)) * tx;
        layer[dz] = a + (b - a) * ty;
    }
    // Blends the two z layers, each already blended in x and y.
    return layer[0] + (layer[1] - layer[0]) * tz;
}

double Fractal3(double x, double y, double z, int octaves, double gain, std::uint32_t seed) {
    double sum = 0.0, weight = 1.0, total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise3(x, y, z, seed + static_cast<std::uint32_t>(i) * 101U) * weight;
        total += weight;
        weight *= gain;
        x *= 2.0;
        y *= 2.0;
        z *= 2.0;
    }
    return sum / total;
}

}  // namespace tamrix::datagen
