// Deterministic random numbers and tileable value noise for textures and sounds.
#pragma once

#include <cstdint>

namespace tamrix::datagen {

// splitmix64: the same seed gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double Signed() { return Unit() * 2.0 - 1.0; }

private:
    std::uint64_t state;
};

// Smooth value noise in [0, 1] on a lattice that repeats every `period` cells, so textures
// built from it tile without seams.
double TiledNoise(double x, double y, int period, std::uint32_t seed);
// Sum of octaves of tiled noise, each twice as fine and `gain` as strong; in [0, 1].
double TiledFractal(double x, double y, int period, int octaves, double gain, std::uint32_t seed);
// Smooth value noise in 3D (not tiled), in [0, 1].
double Noise3(double x, double y, double z, std::uint32_t seed);
double Fractal3(double x, double y, double z, int octaves, double gain, std::uint32_t seed);
// A hash of integer coordinates in [0, 1).
double Hash(int x, int y, std::uint32_t seed);

}  // namespace tamrix::datagen
