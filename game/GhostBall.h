// A see-through ball drawn where an earlier run's ball was: the ball model at a given place and
// opacity, with no body, no sounds and no part in the game.
#pragma once

#include "math/Vector3.h"

namespace tamrix {

class Camera;
class ModelNode;
class RenderDevice;

// Opacity of the ghost away from the camera.
constexpr float GHOST_OPACITY = 0.4f;
// The ghost is gone within GHOST_FADE_NEAR units of the camera and fully there beyond
// GHOST_FADE_FAR; where it meets the player's ball on the screen it fades as well
// (GhostScreenShare), so that it never hides the player's ball.
constexpr float GHOST_FADE_NEAR = 20.0f;
constexpr float GHOST_FADE_FAR = 40.0f;

// The ball's radius when its model has no vertices: that of the ball's physics sphere.
constexpr float GHOST_FALLBACK_RADIUS = 10.0f;

// The ghost's opacity at a distance from the camera.
float GhostOpacity(float cameraDistance);

class GhostBall {
public:
    GhostBall(RenderDevice& device, Camera& camera);
    ~GhostBall();
    GhostBall(const GhostBall&) = delete;
    GhostBall& operator=(const GhostBall&) = delete;

    // Places the ghost and sets its opacity from its distance to the camera's eye and from where
    // its picture lies against the player's ball, at ball.
    void Update(float dt, const Vector3& position, const Camera& camera, const Vector3& ball);
    void Render();

    const Vector3& Position() const { return position; }
    float Opacity() const { return opacity; }
    // The ball model's radius, which the player's ball shares.
    float Radius() const { return radius; }

private:
    ModelNode* model = nullptr;
    Vector3 position;
    float opacity = 0.0f;
    float radius = GHOST_FALLBACK_RADIUS;
};

}  // namespace tamrix
