// The Bullet side of a RigidBody, shared with the Simulator that steps it.
#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/RigidBody.h"

namespace tamrix {

struct BulletWorld;

struct RigidBody::Parts {
    explicit Parts(BulletWorld& world);

    BulletWorld& world;
    std::unique_ptr<btSphereShape> sphere;
    btRigidBody body;
    std::vector<std::unique_ptr<Sensor>> sensors;
    std::vector<std::unique_ptr<Controller>> controllers;
    void* userData = nullptr;
    // The motion as the current step began, for the relative velocity of contact reports.
    btVector3 stepStartLinear{0, 0, 0};
    btVector3 stepStartAngular{0, 0, 0};
    btVector3 stepStartPosition{0, 0, 0};
};

}  // namespace tamrix
