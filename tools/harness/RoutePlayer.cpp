// Steering along the route: cross-track correction, braking before turns, jumps at standstill
// held in place until the peak.
#include "tools/harness/RoutePlayer.h"

#include <algorithm>
#include <cmath>

#include "game/Ball.h"
#include "game/Hud.h"
#include "platform/physics/RigidBody.h"
#include "platform/input/DirectInputKeys.h"

namespace tamrix {
namespace {

constexpr float CRUISE_SPEED = 22.0f;
constexpr float BRAKING = 30.0f;       // deceleration planned for, below what the pushes give
constexpr float LATERAL_GAIN = 2.0f;   // sideways speed per unit off the line
constexpr float KEY_THRESHOLD = 0.6f;  // speed error below which no push is made
constexpr float TURN_TOLERANCE = 0.05f;

Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

// Speed at which the ball can take the corner from direction a into direction b.
float CornerSpeed(const Vector3& a, const Vector3& b) {
    const float cosine = Dot(a, b);
    if (cosine > 0.97f) return CRUISE_SPEED;
    if (cosine > 0.7f) return 14.0f;
    if (cosine > 0.0f) return 8.0f;
    return 2.0f;
}

}  // namespace

RoutePlayer::RoutePlayer(std::vector<RouteWaypoint> waypoints) : route(std::move(waypoints)) {}

KeyRow RoutePlayer::Keys(GameLevel& level) {
    KeyRow keys{};
    Ball* ball = level.GetBall();
    if (!ball || !ball->Body() || Finished()) return keys;
    const Vector3 position = ball->Position();
    const Vector3 velocity = Flat(ball->Body()->GetVelocity());

    // Move on once the ball has reached the end of the current segment.
    while (!Finished()) {
        const Vector3 a = Flat(route[target - 1].position), b = Flat(route[target].position);
        const Vector3 along = b - a;
        const float length = Length(along);
        const Vector3 toEnd = b - Flat(position);
        const bool passed = length < 0.01f || Dot(toEnd, along) <= 1.0f * length;
        const bool near = Length(toEnd) < 3.0f;
        if (!(passed || near)) break;
        if (route[target].jump && !jumped) {
            // Stop at the jump point, then jump once.
            if (Length(velocity) > 2.0f || settle < 0.3f) {
                settle = Length(velocity) > 2.0f ? 0.0f : settle + level.Camera().lastStep;
                break;
            }
            jumped = true;
            keys[DIK_SPACE] = KEY_DOWN_BIT;
            return keys;
        }
        // Stay at the jump point until the ball has passed its jump's peak.
        if (route[target].jump && ball->Body()->GetVelocity().y > 1.0f) break;
        jumped = false;
        settle = 0.0f;
        ++target;
    }
    if (Finished()) return keys;

    const Vector3 a = Flat(route[target - 1].position), b = Flat(route[target].position);
    const float length = Length(b - a);
    const Vector3 direction = length > 0.01f ? (b - a) * (1.0f / length) : Normalize(b - Flat(position));
    const Vector3 offset = Flat(position) - a;
    const Vector3 across = offset - direction * Dot(offset, direction);
    const float remaining = std::max(0.0f, Dot(b - Flat(position), direction));

    // Plan the speed: the corner speed at the waypoint, reachable by braking from here.
    float corner = 2.0f;
    if (target + 1 < route.size() && !route[target].jump) {
        const Vector3 next = Flat(route[target + 1].position) - b;
        if (Length(next) > 0.01f) corner = CornerSpeed(direction, Normalize(next));
    }
    const float speed = std::min(CRUISE_SPEED, std::sqrt(corner * corner + 2.0f * BRAKING * remaining));
    Vector3 lateral = across * -LATERAL_GAIN;
    if (Length(lateral) > 10.0f) lateral = Normalize(lateral) * 10.0f;
    const Vector3 error = direction * speed + lateral - velocity;

    // Face the direction of travel; push along the ball's own forward and right axes.
    const float heading = ball->Heading();
    float turn = std::atan2(direction.x, direction.z) - heading;
    while (turn > 3.14159265f) turn -= 6.2831853f;
    while (turn < -3.14159265f) turn += 6.2831853f;
    if (turn > TURN_TOLERANCE) keys[DIK_D] = KEY_DOWN_BIT;
    if (turn < -TURN_TOLERANCE) keys[DIK_A] = KEY_DOWN_BIT;
    const Vector3 forward{std::sin(heading), 0.0f, std::cos(heading)};
    const Vector3 right{std::cos(heading), 0.0f, -std::sin(heading)};
    const float ahead = Dot(error, forward), side = Dot(error, right);
    if (ahead > KEY_THRESHOLD) keys[DIK_UP] = KEY_DOWN_BIT;
    if (ahead < -KEY_THRESHOLD) keys[DIK_DOWN] = KEY_DOWN_BIT;
    if (side > KEY_THRESHOLD) keys[DIK_RIGHT] = KEY_DOWN_BIT;
    if (side < -KEY_THRESHOLD) keys[DIK_LEFT] = KEY_DOWN_BIT;
    return keys;
}

void RoutePlayer::Play(GameHarness& game, float elapsedSeconds, const KeyPath& path) {
    const auto reach = [&path](const KeyRow& keys) { return path ? path(keys) : keys; };
    game.Run(1.5f, elapsedSeconds, reach(KeyRow{}));
    const Hud& hud = *game.Level().GetHud();
    while (!hud.ended && !Finished()) game.Frame(elapsedSeconds, reach(Keys(game.Level())));
    game.Run(0.5f, elapsedSeconds, reach(KeyRow{}));
}

}  // namespace tamrix
