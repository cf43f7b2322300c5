// The player's ball: a physics sphere drawn with the ball model, pushed and turned relative to
// its heading, jumping once landed, with rolling, jump and hit sounds.
#pragma once

#include <cstdint>

#include "math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace tamrix {

class Camera;
class ModelNode;
class MusicManager;
class RenderDevice;
class RigidBody;
class Simulator;
class SoundNode;

constexpr int BALL_COLLISION_ID = 10;
constexpr float BALL_FALL_HEIGHT = -150.0f;

// Volume of the hit sound for an impact strength, and of the rolling sound for a speed; both in
// hundredths of a decibel. Impacts of 5 or less play nothing (the caller checks).
std::int32_t HitVolume(float impact);
std::int32_t RollVolume(float speed);

class Ball {
public:
    // audio may be null: then there are no sounds.
    Ball(RenderDevice& device, Camera& camera, MusicManager* audio);
    ~Ball();
    Ball(const Ball&) = delete;
    Ball& operator=(const Ball&) = delete;

    void CreateBody(Simulator* simulator);
    void Reset();
    void StopSounds();
    void Update(float dt);
    void Render();

    void TurnLeft(float angle) { heading -= angle; }
    void TurnRight(float angle) { heading += angle; }
    void PushForward(float strength);
    void PushBackward(float strength);
    void PushLeft(float strength);
    void PushRight(float strength);
    void Jump(float strength);
    void OnContact(const CollisionReport& report);

    Vector3 Position() const;
    float Heading() const { return heading; }
    bool Fell() const { return fell; }
    RigidBody* Body() const { return body; }
    ModelNode* Model() const { return model; }
    SoundNode* HitSound() const { return hitSound; }
    SoundNode* RollSound() const { return rollSound; }
    SoundNode* JumpSound() const { return jumpSound; }

    bool onGround = false;
    float sinceJump = 10.0f;
    float sinceContact = 10.0f;

private:
    void Push(float strength, float angle);
    void SetRollVolume(std::int32_t volume);

    ModelNode* model = nullptr;
    bool fell = false;
    SoundNode* hitSound = nullptr;
    SoundNode* rollSound = nullptr;
    SoundNode* jumpSound = nullptr;
    float heading = 0.0f;
    RigidBody* body = nullptr;
};

}  // namespace tamrix
