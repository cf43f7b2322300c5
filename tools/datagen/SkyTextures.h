// The six faces of the sky: their corners as seen from inside and their pictures.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "math/Vector3.h"

namespace tamrix::datagen {

// Corners on the unit cube; the picture's top-left texel lies at `topLeft`.
struct SkyFace {
    std::string name;
    Vector3 topLeft, topRight, bottomLeft, bottomRight;
};

std::vector<SkyFace> SkyFaces();

// The face's picture, computed from the direction of every texel, so that neighbouring faces
// meet without a seam.
QImage SkyTexture(const SkyFace& face, int size);

}  // namespace tamrix::datagen
