// Route file lines: "X Y Z WIDTH roll|jump", '#' starting a comment line.
#include "tools/harness/RouteFile.h"

#include <fstream>
#include <sstream>
#include <string>

namespace tamrix {

// Parses each line into a fresh RouteWaypoint and appends it only once all five fields have
// passed, so a bad line leaves no half-filled point behind.
std::vector<RouteWaypoint> ReadRouteFile(const std::filesystem::path& path) {
    std::vector<RouteWaypoint> route;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        // The classic locale reads '.' as the decimal point, whatever the global locale.
        fields.imbue(std::locale::classic());
        RouteWaypoint point;
        std::string action;
        if (!(fields >> point.position.x >> point.position.y >> point.position.z >> point.width >> action)) continue;
        if (action != "roll" && action != "jump") continue;
        point.jump = action == "jump";
        route.push_back(point);
    }
    return route;
}

}  // namespace tamrix
