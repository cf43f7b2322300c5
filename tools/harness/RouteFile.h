// Reading the route file that datagen writes: waypoints on the walkable surface with the width
// of the path there and whether to jump on arrival.
#pragma once

#include <filesystem>
#include <vector>

#include "math/Vector3.h"

namespace tamrix {

struct RouteWaypoint {
    Vector3 position;
    float width = 0.0f;
    bool jump = false;
};

// The waypoints in file order; comment lines and lines that do not parse are skipped. Empty
// when the file cannot be read.
std::vector<RouteWaypoint> ReadRouteFile(const std::filesystem::path& path);

}  // namespace tamrix
