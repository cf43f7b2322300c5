// The game's camera: follows the ball from behind and above, eases towards its ideal place, and
// pulls in when the terrain blocks the line from the ball, measured by a physics probe.
#pragma once

#include "math/Vector3.h"
#include "platform/physics/Controller.h"
#include "scene/Camera.h"

namespace tamrix {

class RigidBody;
class Sensor;
class Simulator;

constexpr float CAMERA_MAX_DISTANCE = 85.0f;
constexpr float CAMERA_MIN_DISTANCE = 25.0f;
constexpr float CAMERA_DISTANCE_SPEED = 120.0f;
constexpr float CAMERA_EASING_RATE = 4.0f;
constexpr float CAMERA_HEIGHT_FACTOR = 0.33333334f;
constexpr float CAMERA_SENSOR_HEIGHT = 28.33f;
constexpr int CAMERA_PROBE_ID = 11;

class GameCamera : public Camera {
public:
    GameCamera();

    // Builds the probe body with its sensor and controller; nothing without a simulator.
    void CreateBody(Simulator* simulator);
    // Eases eye and look-at point towards the ideal place behind target, and re-aims the probe.
    void Update(float dt);
    // Where the eye is heading for: distance behind target (against heading), a third of it up.
    Vector3 IdealEye() const;
    // Moves the distance for a sensor that reaches depth units into the terrain (0: clear line).
    void ApplySensorDepth(float depth);

    Vector3 target;
    float heading = 0.0f;
    float distance = CAMERA_MAX_DISTANCE;
    float lastStep = 0.0f;
    RigidBody* probeBody = nullptr;
    Sensor* probeSensor = nullptr;

private:
    // Runs inside the simulator's step: reads the probe's sensor and moves the distance.
    class ProbeController : public ControllerCallback {
    public:
        void OnControllerStep(Controller& controller, float timeStep) override;
    };

    ProbeController probeController;
};

}  // namespace tamrix
