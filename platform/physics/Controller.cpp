// Controller: runs its callback on the steps its period selects.
#include "platform/physics/Controller.h"

namespace tamrix {

Controller::Controller(RigidBody& body_, ControllerCallback& callback_, int period_)
    : body(&body_), callback(&callback_), period(period_) {}

void Controller::Step(float timeStep) {
    if (stepsUntilCall > 0) {
        --stepsUntilCall;
        return;
    }
    stepsUntilCall = period > 1 ? period - 1 : 0;
    callback->OnControllerStep(*this, timeStep);
}

}  // namespace tamrix
