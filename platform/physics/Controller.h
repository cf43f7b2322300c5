// A controller: a callback object the simulator runs for its rigid body during each step.
#pragma once

namespace tamrix {

class Controller;
class RigidBody;

class ControllerCallback {
public:
    virtual ~ControllerCallback() = default;
    // Runs inside Simulator::Advance, before the bodies move.
    virtual void OnControllerStep(Controller& controller, float timeStep) = 0;
};

class Controller {
public:
    // A period of 0 or 1 runs the callback on every step, n on every n-th step.
    Controller(RigidBody& body, ControllerCallback& callback, int period);

    RigidBody& GetRigidBody() const { return *body; }
    int GetPeriod() const { return period; }

    // Counts one step and runs the callback when the period says so.
    void Step(float timeStep);

private:
    RigidBody* body;
    ControllerCallback* callback;
    int period;
    int stepsUntilCall = 0;
};

}  // namespace tamrix
