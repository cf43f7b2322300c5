// The ball's path through a game by game time, and where it was at any moment in between.
#pragma once

#include <vector>

#include "math/Vector3.h"

namespace tamrix {

struct GhostSample {
    float gameTime = 0.0f;  // seconds since the game began, after the frame
    Vector3 position;
};

using GhostTrack = std::vector<GhostSample>;

// Whether the samples' times never decrease and every value is finite.
bool TrackIsOrdered(const GhostTrack& track);
// The position at gameTime, linear between the samples around it; the first sample's position
// before the track and the last one's after it. An empty track gives the origin.
Vector3 PositionAt(const GhostTrack& track, float gameTime);

}  // namespace tamrix
