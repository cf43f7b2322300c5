// Slabs of level geometry: a walkable top following a line of cross-sections, with sides,
// underside and end caps.
#pragma once

#include <vector>

#include "tools/datagen/Course.h"

namespace tamrix::datagen {

// One cross-section across a slab: the middle of its top edge line, the unit direction across
// it (towards the right-hand side, tilted for banking), the top's normal, its width, and its
// distance along the slab (for texture coordinates).
struct SlabSection {
    Vector3 center;
    Vector3 right;
    Vector3 normal;
    float width = 0.0f;
    float along = 0.0f;
};

struct SlabStyle {
    std::uint32_t topMaterial = MAT_TILES;
    float tileSize = 16.0f;       // world units per texture repeat on the top
    float thickness = 5.0f;
    bool solidSides = false;      // sides block the ball (raised blocks) and join the collision
    bool capStart = true;
    bool capEnd = true;
};

// The top always joins the collision surfaces; sides and underside are drawn only unless
// solidSides is set.
void AddSlab(Course& course, const std::vector<SlabSection>& sections, const SlabStyle& style);

// A flat rectangular block whose top centre is `topCenter`, turned by `heading` about +y.
void AddBlock(Course& course, const Vector3& topCenter, float heading, float width, float depth,
              const SlabStyle& style);

}  // namespace tamrix::datagen
