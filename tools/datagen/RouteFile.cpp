// The route file: a documented header, then one waypoint per line.
#include "tools/datagen/RouteFile.h"

#include <cmath>

#include "tools/datagen/XFile.h"

namespace tamrix::datagen {
namespace {

// Jewels within pick-up reach (14 units) of the straight path between two waypoints.
bool Reached(const Vector3& jewel, const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    const float length2 = Dot(d, d);
    // How far along the path the nearest point lies, as a fraction. Two equal waypoints would
    // divide by zero, so they count as the single point a.
    float t = length2 > 0.0f ? Dot(jewel - a, d) / length2 : 0.0f;
    // Keeps the nearest point between the waypoints: on a path 100 long, a jewel 120 along gives
    // 1.2, which becomes 1 and is measured from b.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // The ball's centre rolls 5 above the surface the waypoints lie on.
    const Vector3 centre = a + d * t + Vector3{0.0f, 5.0f, 0.0f};
    // Tests against 13, not the full 14, so a jewel at the very edge of reach is not counted.
    return Length(jewel - centre) < 13.0f;
}

}  // namespace

// Counts the jewels first because the header states the totals, then writes the waypoints in route
// order.
std::string RouteText(const Course& course) {
    int onRoute = 0, withJumps = 0;
    for (const JewelPlace& jewel : course.jewels) {
        bool reached = false, reachedByJump = false;
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an
        // empty route.
        for (std::size_t i = 0; i + 1 < course.route.size(); ++i) {
            if (Reached(jewel.position, course.route[i].position, course.route[i + 1].position)) reached = true;
        }
        // A jump lifts the ball straight up from its waypoint.
        for (const RoutePoint& p : course.route) {
            // The jump is tested as an upright path from the waypoint to JUMP_RISE above it;
            // Reached adds the ball's 5 units to both ends.
            if (p.jump && Reached(jewel.position, p.position, p.position + Vector3{0.0f, JUMP_RISE, 0.0f})) {
                reachedByJump = true;
            }
        }
        onRoute += reached ? 1 : 0;
        // Includes the jewels reached by rolling, so this total is never below onRoute.
        withJumps += (reached || reachedByJump) ? 1 : 0;
    }
    std::string text =
        "# Tamrix route: a path through the generated level for a scripted player.\n"
        "# Start: the ball drops onto the start platform at (0, 5, 0) facing +z; follow the\n"
        "# waypoints in order, rolling in a straight line from one to the next.\n"
        "# One waypoint per line: X Y Z WIDTH ACTION\n"
        "#   X Y Z   the point on the walkable surface (the ball's centre passes 5 units above it)\n"
        "#   WIDTH   width of the walkable path around the point (0 inside a platform, where\n"
        "#           the platform is wide); keep within WIDTH / 2 - 5 of the line to stay on it\n"
        "#   ACTION  'roll' to pass through the point; 'jump' to arrive there slowly and jump\n"
        "#           once (jewels above a raised block; optional, the route wins without them)\n"
        "# Lines starting with '#' are comments. Numbers use '.' as decimal point.\n";
    text += "# Jewels: " + std::to_string(course.jewels.size()) + " in the level, " + std::to_string(onRoute) +
            " collected by rolling the route, " + std::to_string(withJumps) + " with its jumps.\n";
    for (const RoutePoint& p : course.route) {
        text += FormatNumber(p.position.x, 2) + ' ' + FormatNumber(p.position.y, 2) + ' ' + FormatNumber(p.position.z, 2) +
                ' ' + FormatNumber(p.width, 1) + (p.jump ? " jump\n" : " roll\n");
    }
    return text;
}

}  // namespace tamrix::datagen
