// Procedural textures of the level and the models. Every texture tiles seamlessly.
#include "tools/datagen/Textures.h"

#include <cmath>
#include <numbers>

#include "tools/datagen/Noise.h"
#include "tools/datagen/Png.h"

namespace tamrix::datagen {
namespace {

constexpr int SIZE = 256;

template <typename Shade>
QImage Paint(int width, int height, Shade shade) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = shade(x, y);
    }
    return image;
}

double Mix(double a, double b, double t) { return a + (b - a) * t; }
double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }
// 0 inside a groove of half-width w around a line at distance d, rising to 1 outside it.
double Groove(double d, double w) { return Clamp01((std::fabs(d) - w) / w); }

}  // namespace

// Four by four glazed tiles in warm sandstone colours with dark grout.
QImage TilesTexture() {
    return Paint(SIZE, SIZE, [](int x, int y) {
        const int cell = SIZE / 4;
        const int tx = x / cell;
        const int ty = y / cell;
        const double lx = (x % cell) + 0.5;
        const double ly = (y % cell) + 0.5;
        const double edge = std::min(std::min(lx, cell - lx), std::min(ly, cell - ly));
        const double grout = Clamp01((edge - 1.5) / 2.0);
        const double tint = Hash(tx, ty, 11) * 0.18;
        const double n = TiledFractal(x / 32.0, y / 32.0, SIZE / 32, 4, 0.5, 3);
        const double bevel = Clamp01(edge / 6.0) * 0.15 + 0.85;
        const double checker = ((tx + ty) % 2 == 0) ? 1.0 : 0.88;
        double r = (0.82 - tint * 0.5) * checker * bevel * (0.85 + 0.3 * n);
        double g = (0.62 - tint) * checker * bevel * (0.85 + 0.3 * n);
        double b = (0.42 - tint) * checker * bevel * (0.85 + 0.3 * n);
        r = Mix(0.25, r, grout);
        g = Mix(0.22, g, grout);
        b = Mix(0.2, b, grout);
        return Colour(r, g, b);
    });
}

// Planks running across the path with wood grain, dark gaps and nails.
QImage PlanksTexture() {
    return Paint(SIZE, SIZE, [](int x, int y) {
        const int plank = SIZE / 8;
        const int index = y / plank;
        const double ly = (y % plank) + 0.5;
        const double shift = Hash(index, 0, 21) * SIZE;
        const double gx = std::fmod(x + shift, static_cast<double>(SIZE));
        const double grain = TiledFractal(gx / 64.0, y / 4.0, SIZE / 64, 4, 0.55, 7);
        const double rings = 0.5 + 0.5 * std::sin(grain * 28.0);
        const double tone = 0.75 + Hash(index, 1, 22) * 0.35;
        const double gap = Groove(std::min(ly, plank - ly), 1.2);
        const double nailX = std::fmod(gx, 128.0) - 12.0;
        const double nail = std::hypot(nailX, ly - plank * 0.5) < 2.2 ? 0.45 : 1.0;
        const double shade = tone * (0.8 + 0.2 * rings) * (0.75 + 0.25 * gap) * nail;
        return Colour(0.58 * shade * (0.3 + 0.7 * gap), 0.38 * shade * (0.3 + 0.7 * gap), 0.2 * shade * (0.3 + 0.7 * gap));
    });
}

// Irregular flagstones: cells around jittered points on a repeating grid.
QImage StoneTexture() {
    constexpr int cells = 5;
    return Paint(SIZE, SIZE, [](int x, int y) {
        const double cx = x * cells / static_cast<double>(SIZE);
        const double cy = y * cells / static_cast<double>(SIZE);
        double best = 1e9, second = 1e9;
        int bestId = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int gx = static_cast<int>(std::floor(cx)) + dx;
                const int gy = static_cast<int>(std::floor(cy)) + dy;
                const int wx = ((gx % cells) + cells) % cells;
                const int wy = ((gy % cells) + cells) % cells;
                const double px = gx + 0.2 + 0.6 * Hash(wx, wy, 31);
                const double py = gy + 0.2 + 0.6 * Hash(wx, wy, 32);
                const double d = std::hypot(px - cx, py - cy);
                if (d < best) {
                    second = best;
                    best = d;
                    bestId = wy * cells + wx;
                } else if (d < second) {
                    second = d;
                }
            }
        }
        const double seam = Clamp01((second - best) * 14.0 - 0.3);
        const double n = TiledFractal(x / 16.0, y / 16.0, SIZE / 16, 4, 0.5, 33);
        const double tone = 0.62 + Hash(bestId, 7, 34) * 0.22;
        const double v = tone * (0.8 + 0.35 * n) * (0.35 + 0.65 * seam);
        return Colour(v * 1.0, v * 0.97, v * 0.9);
    });
}

// Dark brushed steel with a bright top edge and rivets; used for the edges of the course.
QImage MetalTexture() {
    return Paint(SIZE, 64, [](int x, int y) {
        const double brush = TiledFractal(x / 64.0, y / 1.5, SIZE / 64, 3, 0.5, 41);
        const double rim = y < 8 ? 1.35 : (y > 56 ? 0.7 : 1.0);
        const double rivetX = std::fmod(x, 64.0) - 32.0;
        const double r = std::hypot(rivetX, y - 32.0);
        const double rivet = r < 4.0 ? 1.3 - r * 0.08 : (r < 5.0 ? 0.6 : 1.0);
        const double v = (0.38 + 0.18 * brush) * rim * rivet;
        return Colour(v * 0.92, v * 0.96, v * 1.05);
    });
}

// Rough dark rock for the undersides.
QImage RockTexture() {
    return Paint(SIZE, SIZE, [](int x, int y) {
        const double n = TiledFractal(x / 32.0, y / 32.0, SIZE / 32, 5, 0.55, 51);
        const double v = 0.18 + 0.3 * n;
        return Colour(v * 1.05, v * 0.92, v * 0.8);
    });
}

// Eight segments in two colours with a white band and stars: every turn of the ball shows.
QImage BallTexture() {
    return Paint(256, 128, [](int x, int y) {
        const double lat = (y + 0.5) / 128.0;  // 0 at the top pole
        const int segment = x * 8 / 256;
        const bool band = std::fabs(lat - 0.5) < 0.06;
        const bool edge = std::fabs(std::fabs(lat - 0.5) - 0.06) < 0.012;
        double r = segment % 2 == 0 ? 0.9 : 0.12;
        double g = segment % 2 == 0 ? 0.18 : 0.35;
        double b = segment % 2 == 0 ? 0.12 : 0.85;
        if (band) r = g = b = 0.95;
        if (edge) r = g = b = 0.15;
        // A dot in the middle of every segment on both hemispheres.
        const double sx = std::fmod(x, 32.0) - 16.0;
        for (double centre : {0.27, 0.73}) {
            const double sy = (lat - centre) * 128.0;
            if (std::hypot(sx * std::sin(lat * std::numbers::pi), sy) < 6.0) r = g = b = 1.0;
        }
        const double shade = 0.9 + 0.1 * TiledNoise(x / 16.0, y / 16.0, 16, 61);
        return Colour(r * shade, g * shade, b * shade);
    });
}

// A jewel's facets: deep ruby shading to a bright core, with fine sparkle lines.
QImage JewelTexture() {
    return Paint(64, 64, [](int x, int y) {
        const double dx = (x + 0.5) / 64.0 - 0.5;
        const double dy = (y + 0.5) / 64.0 - 0.5;
        const double d = std::hypot(dx, dy) * 2.0;
        const double glow = Clamp01(1.0 - d);
        const double sparkle = std::pow(std::fabs(std::sin((dx + dy) * 9.0)), 40.0) * 0.25;
        return Colour(0.55 + 0.45 * glow + sparkle, 0.05 + 0.45 * glow * glow + sparkle, 0.15 + 0.4 * glow * glow + sparkle);
    });
}

// Bright orange with a yellow core and a light rim, for the way-marking arrows.
QImage ArrowTexture() {
    return Paint(64, 64, [](int x, int y) {
        const double t = (y + 0.5) / 64.0;
        const double core = 1.0 - std::fabs(t - 0.5) * 2.0;
        const bool rim = x < 4 || x >= 60;
        if (rim) return Colour(1.0, 0.95, 0.8);
        return Colour(1.0, 0.45 + 0.45 * core, 0.05 + 0.2 * core);
    });
}

}  // namespace tamrix::datagen
