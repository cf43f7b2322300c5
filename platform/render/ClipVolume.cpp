// Outcodes of a box's corners against the six planes of the clip volume.
#include "platform/render/ClipVolume.h"

#include <cmath>
#include <cstdint>

namespace tamrix {
namespace {

// A corner counts as outside a plane only beyond this share of |w|, so rounding can never cull
// geometry the rasterizer would still touch.
constexpr float MARGIN = 1e-3f;

}  // namespace

bool BoxOutsideClipVolume(const MeshBounds& box, const Matrix& m) {
    std::uint32_t common = 0x3F;
    for (int corner = 0; corner < 8 && common != 0; ++corner) {
        const float x = (corner & 1) ? box.max.x : box.min.x;
        const float y = (corner & 2) ? box.max.y : box.min.y;
        const float z = (corner & 4) ? box.max.z : box.min.z;
        float clip[4];
        for (int column = 0; column < 4; ++column) {
            clip[column] = x * m(0, column) + y * m(1, column) + z * m(2, column) + m(3, column);
        }
        const float w = clip[3];
        const float margin = MARGIN * std::fabs(w);
        std::uint32_t outside = 0;
        if (clip[0] < -w - margin) outside |= 1;
        if (clip[0] > w + margin) outside |= 2;
        if (clip[1] < -w - margin) outside |= 4;
        if (clip[1] > w + margin) outside |= 8;
        if (clip[2] < -margin) outside |= 16;
        if (clip[2] > w + margin) outside |= 32;
        common &= outside;
    }
    return common != 0;
}

}  // namespace tamrix
