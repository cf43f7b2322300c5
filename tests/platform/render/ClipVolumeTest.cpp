// Which boxes the clip-volume test calls invisible, for a camera at the origin looking along +z
// with a 90-degree view, near plane 1 and far plane 100.
#include <gtest/gtest.h>

#include "platform/render/ClipVolume.h"

namespace tamrix {
namespace {

MeshBounds Box(Vector3 centre, float half) {
    return {{centre.x - half, centre.y - half, centre.z - half}, {centre.x + half, centre.y + half, centre.z + half}};
}

TEST(ClipVolumeTest, OnlyBoxesBeyondOnePlaneAreOutside) {
    const Matrix viewProjection = MatrixLookAtLH({0, 0, 0}, {0, 0, 1}, {0, 1, 0}) *
                                  MatrixPerspectiveFovLH(1.5707964f, 1.0f, 1.0f, 100.0f);
    struct Case {
        const char* what;
        MeshBounds box;
        bool outside;
    };
    const Case cases[] = {
        {"ahead", Box({0, 0, 10}, 1), false},
        {"left of the view", Box({-30, 0, 10}, 1), true},
        {"above the view", Box({0, 30, 10}, 1), true},
        {"behind the eye", Box({0, 0, -10}, 1), true},
        {"beyond the far plane", Box({0, 0, 200}, 1), true},
        {"across the left edge", Box({-10, 0, 10}, 1), false},
        {"around the eye", Box({0, 0, 0}, 5), false},
        // Its corners lie left of or above the view, never all beyond the same plane.
        {"across the top-left corner", {{-40, 9, 10}, {-9, 40, 10}}, false},
        {"touching the near plane from behind", Box({0, 0, 0}, 1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxOutsideClipVolume(c.box, viewProjection), c.outside) << c.what;
    }
    // The world transform moves the box: the box left of the view, carried into it.
    EXPECT_FALSE(BoxOutsideClipVolume(Box({-30, 0, 10}, 1), MatrixTranslation(30, 0, 0) * viewProjection));
}

}  // namespace
}  // namespace tamrix
