// A scripted player: follows the route's waypoints by pressing the game keys, turning the ball
// towards the path and pushing it along the line between waypoints at a speed it can corner at.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "tools/harness/GameHarness.h"
#include "tools/harness/RouteFile.h"

namespace tamrix {

class RoutePlayer {
public:
    explicit RoutePlayer(std::vector<RouteWaypoint> route);

    // The way the player's keys reach the game: given the keys meant, the keys the game gets.
    using KeyPath = std::function<KeyRow(const KeyRow& meant)>;

    // Plays the route on the harness with frames of the given elapsed time: lets the ball drop
    // onto the start platform, follows the waypoints until the game ends or the route is done,
    // then runs half a second more for the last jewels passed and the start of the ending. The
    // keys go through path (a game controller, say) when one is given.
    void Play(GameHarness& game, float elapsedSeconds, const KeyPath& path = {});
    // The keys for this frame, from the ball's place and motion.
    KeyRow Keys(GameLevel& level);
    // Index of the waypoint being rolled towards; equals the route's size at the end.
    std::size_t Target() const { return target; }
    bool Finished() const { return target >= route.size(); }

private:
    std::vector<RouteWaypoint> route;
    std::size_t target = 1;
    bool jumped = false;
    float settle = 0.0f;
};

}  // namespace tamrix
