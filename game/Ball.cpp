// The ball: model and sounds, the physics body, pushes, jumps and contact handling.
#include "game/Ball.h"

#include <cmath>

#include "game/internal/MemberNodes.h"
#include "math/Matrix.h"
#include "models/ModelNode.h"
#include "platform/audio/SoundSegment.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Simulator.h"
#include "scene/SoundNode.h"

namespace tamrix {
namespace {

constexpr float HALF_PI = 1.5707964f;
// With the sphere's radius of 10, the underside starts at height 10.
constexpr Vector3 START_POSITION{0.0f, 20.0f, 0.0f};
// The squared length is 3e-8, below the 0.000001 limit in OnContact, so this motion counts as
// speed 0 there.
constexpr Vector3 REST_MOTION{0.0001f, 0.0001f, 0.0001f};

}  // namespace

// The products are taken in double precision, as the x87 unit the formulas come from kept
// them: in single precision impact 10 would give -450 instead of -451.
std::int32_t HitVolume(float impact) {
    const double scaled = static_cast<double>(impact) * 500.0 * static_cast<double>(-0.0099999998f);
    // The cast cuts toward zero: impact 10 scales to about -49.9999989, becomes -49 and gives
    // -451. Impact 100 gives -1, just under full volume.
    return -500 - static_cast<std::int32_t>(scaled);
}

std::int32_t RollVolume(float speed) {
    // Written as a negated test so that a NaN speed is silent too.
    if (!(speed > 3.0f)) return AUDIO_VOLUME_SILENT;
    const double scaled = static_cast<double>(speed) * 6000.0 * static_cast<double>(-0.033333335f);
    // Just above speed 3 this gives about -5400; speed 15 gives -3000 and speed 30 gives 0, full
    // volume.
    return -6000 - static_cast<std::int32_t>(scaled);
}

Ball::Ball(RenderDevice& device, Camera& camera, MusicManager* audio) {
    model = MakeModelNode(MakeGameModel(GameModel::BALL), device, camera);
    if (!audio) return;
    hitSound = MakeSoundNode(audio, "Data\\Hit.wav");
    rollSound = MakeSoundNode(audio, "Data\\Roll.wav");
    // The rolling sound loops without a break: Reset starts it, and from then on contacts and
    // Update only change its volume. It starts silent so that nothing is heard before the first
    // contact.
    if (SoundSegment* roll = rollSound->Segment()) {
        roll->SetRepeatForever();
        roll->SetVolume(AUDIO_VOLUME_SILENT, 0);
    }
    jumpSound = MakeSoundNode(audio, "Data\\Jump.wav");
}

Ball::~Ball() {
    ReleaseMember(model);
    ReleaseMember(hitSound);
    ReleaseMember(rollSound);
    ReleaseMember(jumpSound);
}

// If there is no simulator or it gives no body, body stays null and the other methods skip their
// physics.
void Ball::CreateBody(Simulator* simulator) {
    if (!simulator) return;
    body = simulator->CreateRigidBody();
    if (!body) return;
    body->AddSphereGeometry(10.0f);
    body->UpdateBoundingInfo();
    body->SetMass(20.0f);
    body->SetInertiaTensor({200.0f, 200.0f, 200.0f});
    body->SetCollisionId(BALL_COLLISION_ID);
    simulator->SetCollisionResponse(BALL_COLLISION_ID, PHYSICS_TERRAIN_ID,
                                    PHYSICS_RESPONSE_RESOLVE | PHYSICS_RESPONSE_REPORT);
    body->SetAngularDamping(0.02f);
    body->SetPosition(START_POSITION);
}

void Ball::Reset() {
    if (body) {
        body->SetPosition(START_POSITION);
        body->SetVelocity(REST_MOTION);
        body->SetAngularMomentum(REST_MOTION);
        body->SetRotation(MatrixIdentity());
    }
    heading = 0.0f;
    if (rollSound && rollSound->Segment()) rollSound->Segment()->Play();
}

void Ball::StopSounds() {
    if (rollSound) rollSound->Command(COMMAND_STOP, nullptr);
}

// The angle runs from +z toward +x: 0 pushes along +z, HALF_PI along +x. The impulse acts 2 above
// the centre, so it also spins the ball in the direction it is pushed.
void Ball::Push(float strength, float angle) {
    if (!body) return;
    const Vector3 position = body->GetPosition();
    body->ApplyImpulse({strength * std::sin(angle), 0.0f, strength * std::cos(angle)},
                       position + Vector3{0.0f, 2.0f, 0.0f});
}

void Ball::PushForward(float strength) { Push(strength, heading); }
void Ball::PushBackward(float strength) { Push(-strength, heading); }
// At heading 0 this pushes along -x, matching TurnLeft, which lowers the heading.
void Ball::PushLeft(float strength) { Push(strength, heading - HALF_PI); }
void Ball::PushRight(float strength) { Push(strength, heading + HALF_PI); }

void Ball::Jump(float strength) {
    // Both conditions are needed: a contact reported just after take-off sets onGround again, and
    // the time limit keeps that from allowing a second jump. sinceJump begins at 10, so the first
    // jump need not wait.
    if (!onGround || sinceJump < 1.0f) return;
    onGround = false;
    sinceJump = 0.0f;
    if (body) body->ApplyImpulse({0.0f, strength, 0.0f}, body->GetPosition());
    if (jumpSound) jumpSound->Command(COMMAND_START, nullptr);
}

void Ball::SetRollVolume(std::int32_t volume) {
    if (rollSound && rollSound->Segment()) rollSound->Segment()->SetVolume(volume, 0);
}

void Ball::Update(float dt) {
    sinceJump += dt;
    sinceContact += dt;
    // Contacts reset sinceContact, so the rolling sound fades out of use only after a gap of more
    // than 0.1. This stands before the early return and so works without a model or body.
    if (sinceContact > 0.1f) SetRollVolume(AUDIO_VOLUME_SILENT);
    if (!model || !model->hierarchy || !body) return;
    model->baseMatrix = body->GetTransform();
    for (int row = 0; row < 3; ++row) model->baseMatrix(row, 3) = 0.0f;
    model->baseMatrix(3, 3) = 1.0f;
    model->Update(dt);
    if (model->stopped) model->Show();
    // Worked out afresh from the height, so it turns false again once Reset has moved the ball
    // back up.
    fell = body->GetPosition().y < BALL_FALL_HEIGHT;
}

void Ball::OnContact(const CollisionReport& report) {
    sinceContact = 0.0f;
    if (report.relativeVelocity.y < 0.0f) onGround = true;
    // An approaching ball moves against the normal, hence the minus: velocity (0, -40, 0) on
    // normal (0, 1, 0) gives 40 and a hit volume of -301. A separating contact comes out negative
    // and plays nothing.
    float impact = -Dot(report.relativeVelocity, report.normal);
    if (impact > 100.0f) impact = 100.0f;
    if (hitSound && hitSound->Segment() && impact > 5.0f) {
        hitSound->Segment()->SetVolume(HitVolume(impact), 0);
        hitSound->Command(COMMAND_START, nullptr);
    }
    if (!body) return;
    const Vector3 velocity = body->GetVelocity();
    const float square = Dot(velocity, velocity);
    float speed = square < 0.000001f ? 0.0f : std::sqrt(square);
    // RollVolume reaches 0 at 30; a higher speed would give a positive volume.
    if (speed > 30.0f) speed = 30.0f;
    SetRollVolume(RollVolume(speed));
}

void Ball::Render() {
    if (model) model->Render();
}

// Without a body the ball reports the origin.
Vector3 Ball::Position() const { return body ? body->GetPosition() : Vector3{}; }

}  // namespace tamrix
