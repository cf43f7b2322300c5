// The sky: a blue gradient with a sun, drifting clouds, distant hazy mountains on the horizon
// and a sea of cloud below.
#include "tools/datagen/SkyTextures.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/Noise.h"
#include "tools/datagen/Png.h"

namespace tamrix::datagen {
namespace {

// Paints the sky by direction onto the six faces of a cube. SkyTexture turns each texel into a
// unit direction and asks SkyColour, which lays gradient, sun, clouds, mountains and cloud sea
// over one another with Mix. The order of the layers matters, since a later one covers what is
// already in the colour.
struct Rgb {
    double r, g, b;
};
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// The edges may be given in falling order, which turns the ramp round: e0 = 0.05, e1 = 0.046 and x
// = 0.048 give 0.5. Equal edges would divide by zero.
double SmoothStep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The sun stands opposite the level's main light, which shines towards +x and down.
const Vector3 SUN = Normalize({-0.7071f, 0.55f, 0.2f});

Rgb SkyColour(const Vector3& d) {
    const double e = d.y;
    const Rgb zenith{0.16, 0.36, 0.78};
    const Rgb horizon{0.70, 0.83, 0.95};
    // The exponent brings the blue in quickly: e = 0.1 is already 28% of the way to the zenith.
    // Without the max, a negative e would make pow return NaN.
    Rgb c = Mix(horizon, zenith, std::pow(std::max(e, 0.0), 0.55));
    const double sun = std::max(0.0, static_cast<double>(Dot(d, SUN)));
    c = Mix(c, {1.0, 0.93, 0.75}, std::pow(sun, 12.0) * 0.45);
    // 0.9993 is the cosine of about 2.1 degrees, the disc's radius; just outside it the halo still
    // has a strength of about 0.76.
    if (sun > 0.9993) c = {1.0, 0.99, 0.92};
    else c = Mix(c, {1.0, 0.97, 0.85}, std::pow(sun, 400.0));
    if (e > 0.0) {
        // Clouds on a plane high above: perspective makes them crowd towards the horizon.
        const double k = 1.0 / (e + 0.08);
        const double px = d.x * k * 1.3;
        const double pz = d.z * k * 1.3;
        const double density = Fractal3(px, pz, 3.7, 6, 0.5, 71);
        const double cover = SmoothStep(0.5, 0.72, density) * SmoothStep(0.0, 0.12, e);
        const double light = 0.82 + 0.18 * SmoothStep(0.45, 0.8, Fractal3(px + 0.15, pz + 0.1, 3.7, 4, 0.5, 71));
        c = Mix(c, {light, light, light * 1.02}, cover * 0.9);
    }
    // Distant mountains around the whole horizon, fading into haze.
    const double azimuth = std::atan2(static_cast<double>(d.x), static_cast<double>(d.z));
    // The noise is sampled on a circle, so the ridge closes without a step where azimuth jumps
    // from pi to -pi.
    const double ridge = 0.02 + 0.2 * std::pow(Fractal3(std::cos(azimuth) * 3.0, std::sin(azimuth) * 3.0, 0.5, 5, 0.5, 81), 2.0);
    if (e < ridge && e > -0.05) {
        const double depth = SmoothStep(-0.05, ridge, e);
        const Rgb mountain = Mix({0.42, 0.52, 0.66}, {0.55, 0.64, 0.76}, depth);
        c = Mix(c, mountain, SmoothStep(ridge, ridge - 0.004, e));
    }
    if (e < 0.0) {
        // A sea of cloud far below, lit from above.
        const double k = 1.0 / (-e + 0.05);
        const double billow = Fractal3(d.x * k * 0.8, d.z * k * 0.8, 9.1, 5, 0.55, 91);
        const Rgb floor = Mix({0.66, 0.74, 0.86}, {0.93, 0.95, 0.98}, SmoothStep(0.3, 0.75, billow));
        const Rgb deep = Mix(floor, {0.5, 0.6, 0.76}, SmoothStep(0.2, 0.9, -e));
        // At e = -0.05, where the mountains are cut off, this cover is already about 0.93 and
        // hides the cut.
        c = Mix(c, deep, SmoothStep(-0.0, -0.06, e));
    }
    return c;
}

}  // namespace

// Faces that meet name the same two corners along their common edge, so a corner can't be changed
// on one face alone.
std::vector<SkyFace> SkyFaces() {
    return {
        {"SkyFront", {-1, 1, 1}, {1, 1, 1}, {-1, -1, 1}, {1, -1, 1}},
        {"SkyRight", {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1}},
        {"SkyBack", {1, 1, -1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}},
        {"SkyLeft", {-1, 1, -1}, {-1, 1, 1}, {-1, -1, -1}, {-1, -1, 1}},
        {"SkyUp", {-1, 1, -1}, {1, 1, -1}, {-1, 1, 1}, {1, 1, 1}},
        {"SkyDown", {-1, -1, 1}, {1, -1, 1}, {-1, -1, -1}, {1, -1, -1}},
    };
}

QImage SkyTexture(const SkyFace& face, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const Vector3 top = face.topLeft + (face.topRight - face.topLeft) * u;
            const Vector3 bottom = face.bottomLeft + (face.bottomRight - face.bottomLeft) * u;
            // SkyColour reads d.y and the dot product with SUN as a sine and a cosine, so the
            // point on the cube has to be scaled to length 1.
            const Rgb c = SkyColour(Normalize(top + (bottom - top) * v));
            row[x] = Colour(c.r, c.g, c.b);
        }
    }
    return image;
}

}  // namespace tamrix::datagen
