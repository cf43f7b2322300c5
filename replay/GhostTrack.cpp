// Looking up a position on a track by game time.
#include "replay/GhostTrack.h"

#include <algorithm>
#include <cmath>

namespace tamrix {

bool TrackIsOrdered(const GhostTrack& track) {
    float previous = -INFINITY;
    for (const GhostSample& sample : track) {
        if (!std::isfinite(sample.gameTime) || !std::isfinite(sample.position.x) ||
            !std::isfinite(sample.position.y) || !std::isfinite(sample.position.z) || sample.gameTime < previous) {
            return false;
        }
        previous = sample.gameTime;
    }
    return true;
}

Vector3 PositionAt(const GhostTrack& track, float gameTime) {
    if (track.empty()) return {};
    const auto after = std::upper_bound(track.begin(), track.end(), gameTime,
                                        [](float time, const GhostSample& sample) { return time < sample.gameTime; });
    if (after == track.begin()) return track.front().position;
    if (after == track.end()) return track.back().position;
    const GhostSample& a = *(after - 1);
    const GhostSample& b = *after;
    const float t = (gameTime - a.gameTime) / (b.gameTime - a.gameTime);
    // Weighted this way, t = 0 gives a's position exactly and no difference can overflow.
    return a.position * (1.0f - t) + b.position * t;
}

}  // namespace tamrix
