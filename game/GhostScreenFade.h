// How much of the ghost shows where its picture meets the player's ball on the screen: the ghost
// fades where its picture, seen through the camera, touches the ball's, so that it never covers
// the ball, and comes back as they part.
#pragma once

#include "math/Vector3.h"

namespace tamrix {

class Camera;

// Share of the ghost's opacity kept while its picture touches or overlaps the ball's.
constexpr float GHOST_MET_SHARE = 0.2f;
// Gap between the two pictures, in radii of the ball's picture (as angles seen from the eye), at
// which the ghost is whole again.
constexpr float GHOST_PART_GAP = 0.5f;

// The share of the ghost's opacity, from GHOST_MET_SHARE to 1, for a ghost and a ball of the
// given radius centred at ghost and ball, seen through camera. It rises smoothly with the gap
// between their pictures. A ghost wholly behind the camera is not on the screen and keeps all of
// it; one around the eye fills the screen and keeps GHOST_MET_SHARE.
float GhostScreenShare(const Camera& camera, const Vector3& ghost, const Vector3& ball, float radius);

}  // namespace tamrix
