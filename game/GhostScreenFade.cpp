// The ghost's fade where it meets the ball on the screen.
//
// A perspective lens draws each ball as the cone of sight from the eye to the ball, cut by the
// screen: two pictures meet exactly when the two cones do, that is when the angle between the
// directions to the two centres is at most the sum of the balls' angular radii, whatever the
// lens's field of view and aspect. The angles are taken in the camera's view space.
#include "game/GhostScreenFade.h"

#include <algorithm>
#include <cmath>

#include "math/Matrix.h"
#include "scene/Camera.h"

namespace tamrix {
namespace {

enum class Seen { IN_VIEW, BEHIND, AT_EYE };

// A ball as the eye sees it: the direction to its centre and its angular radius.
struct Sight {
    Seen seen = Seen::IN_VIEW;
    Vector3 direction;
    float angularRadius = 0.0f;
};

Sight Look(const Camera& camera, const Vector3& centre, float radius) {
    const Vector3 v = TransformCoord(centre, camera.view);
    const float distance = Length(v);
    // Wholly behind the eye's plane a ball is not on the screen; around the eye it fills it.
    if (v.z <= -radius) return {Seen::BEHIND, {}, 0.0f};
    if (distance <= radius) return {Seen::AT_EYE, {}, 0.0f};
    return {Seen::IN_VIEW, v * (1.0f / distance), std::asin(radius / distance)};
}

}  // namespace

float GhostScreenShare(const Camera& camera, const Vector3& ghost, const Vector3& ball, float radius) {
    const Sight g = Look(camera, ghost, radius);
    const Sight b = Look(camera, ball, radius);
    if (g.seen == Seen::BEHIND || b.seen == Seen::BEHIND) return 1.0f;
    if (g.seen == Seen::AT_EYE || b.seen == Seen::AT_EYE) return GHOST_MET_SHARE;
    const float apart = std::atan2(Length(Cross(g.direction, b.direction)), Dot(g.direction, b.direction));
    const float gap = apart - g.angularRadius - b.angularRadius;
    const float t = std::clamp(gap / (GHOST_PART_GAP * b.angularRadius), 0.0f, 1.0f);
    const float smooth = t * t * (3.0f - 2.0f * t);
    return GHOST_MET_SHARE + (1.0f - GHOST_MET_SHARE) * smooth;
}

}  // namespace tamrix
