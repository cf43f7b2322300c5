// The following camera: easing, the probe body and its sensor, and the distance controller.
#include "game/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "math/Matrix.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Simulator.h"

namespace tamrix {

GameCamera::GameCamera() = default;

void GameCamera::CreateBody(Simulator* simulator) {
    if (!simulator) return;
    probeBody = simulator->CreateRigidBody();
    if (!probeBody) return;
    probeBody->AddSphereGeometry(1.0f);
    // Only a first direction: Update aims the line again each frame.
    probeSensor = probeBody->AddSensor({0.0f, 0.0f, 0.0f}, {0.0f, -100.0f, 0.0f});
    probeBody->AddController(&probeController, 0);
    probeBody->UpdateBoundingInfo();
    probeBody->SetMass(20.0f);
    probeBody->SetInertiaTensor({2.0f, 2.0f, 2.0f});
    probeBody->SetPosition({0.0f, 0.0f, 0.0f});
    probeBody->SetCollisionId(CAMERA_PROBE_ID);
    // 10 is the ball's collision id. The probe sits at the camera's target, and a response of 0
    // here and for the terrain keeps it from pushing or being pushed.
    simulator->SetCollisionResponse(CAMERA_PROBE_ID, 10, 0);
    simulator->SetCollisionResponse(CAMERA_PROBE_ID, PHYSICS_TERRAIN_ID, 0);
    // OnControllerStep casts this pointer back to GameCamera, so it must stay one.
    probeBody->SetUserData(this);
}

// At heading 0 the eye stands distance behind the target along -z, raised in proportion to
// distance.
Vector3 GameCamera::IdealEye() const {
    return {target.x - distance * std::sin(heading), target.y + distance * CAMERA_HEIGHT_FACTOR,
            target.z - distance * std::cos(heading)};
}

void GameCamera::Update(float dt) {
    // Kept for ApplySensorDepth, which moves the distance by frame time and not by the physics
    // step.
    lastStep = dt;
    // The cap keeps a long frame from carrying the eye past its ideal place. With b at 0.1 the eye
    // closes a tenth of its gap and the look-at point a fifth.
    const float b = std::min(CAMERA_EASING_RATE * dt, 1.0f);
    const Vector3 newEye = eye + (IdealEye() - eye) * b;
    const Vector3 newLookAt = lookAt + (target - lookAt) * (2.0f * b);
    SetView(newEye, newLookAt, {0.0f, 1.0f, 0.0f});

    if (!probeBody) return;
    // The sensor line is relative to the body, so any spin left from the simulation would turn it
    // away from the heading.
    probeBody->SetRotation(MatrixIdentity());
    probeBody->SetPosition(target);
    if (probeSensor) {
        probeSensor->SetLine({0.0f, 0.0f, 0.0f}, {-CAMERA_MAX_DISTANCE * std::sin(heading), CAMERA_SENSOR_HEIGHT,
                                                  -CAMERA_MAX_DISTANCE * std::cos(heading)});
    }
    probeBody->UpdateBoundingInfo();
}

// A positive depth means the line from the target back to the farthest camera place is blocked,
// and depth is the length to give up. The distance shrinks gradually but not below what the
// obstacle leaves; the minimum is applied last and so wins. A clear line lets the distance grow
// back to its maximum.
void GameCamera::ApplySensorDepth(float depth) {
    if (depth > 0.0f) {
        distance -= CAMERA_DISTANCE_SPEED * lastStep;
        if (distance < CAMERA_MAX_DISTANCE - depth) distance = CAMERA_MAX_DISTANCE - depth;
        if (distance < CAMERA_MIN_DISTANCE) distance = CAMERA_MIN_DISTANCE;
    } else {
        distance += CAMERA_DISTANCE_SPEED * lastStep;
        if (distance > CAMERA_MAX_DISTANCE) distance = CAMERA_MAX_DISTANCE;
    }
}

void GameCamera::ProbeController::OnControllerStep(Controller& controller, float /*timeStep*/) {
    RigidBody& body = controller.GetRigidBody();
    auto* camera = static_cast<GameCamera*>(body.GetUserData());
    // Sensor 0 is the one CreateBody added.
    const Sensor* sensor = body.GetSensor(0);
    if (!camera || !sensor) return;
    camera->ApplySensorDepth(sensor->GetDetectDepth());
}

}  // namespace tamrix
