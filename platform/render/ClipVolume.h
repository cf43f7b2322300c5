// Whether a box can show anything: drawing skips meshes that lie wholly outside the view.
#pragma once

#include "math/Matrix.h"
#include "platform/render/Mesh.h"

namespace tamrix {

// True when all eight corners of box, taken through worldViewProjection (row vectors, as the
// device's transforms), lie beyond one and the same plane of the clip volume (-w <= x, y <= w,
// 0 <= z <= w), with a margin: nothing inside the box can then cover a pixel.
bool BoxOutsideClipVolume(const MeshBounds& box, const Matrix& worldViewProjection);

}  // namespace tamrix
