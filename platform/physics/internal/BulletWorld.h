// Everything Bullet keeps for one simulator: the dynamics world, its helpers, the terrain, the
// bodies and the capacity budget. Shared by Simulator and RigidBody, never seen by the game.
#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/BulletTerrain.h"
#include "platform/physics/internal/CollisionTable.h"
#include "platform/physics/internal/ResponseDispatcher.h"

namespace tamrix {

struct BulletWorld {
    BulletWorld(const SimulatorCapacity& capacity, const Vector3& gravity);
    ~BulletWorld();

    SimulatorCapacity capacity;
    int geometriesUsed = 0;
    int sensorsUsed = 0;
    int controllersUsed = 0;

    CollisionTable table;
    btDefaultCollisionConfiguration configuration;
    ResponseDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    // The shape of a body that has no geometry yet: it moves but touches nothing.
    btEmptyShape emptyShape;

    std::unique_ptr<BulletTerrain> terrain;
    std::vector<std::unique_ptr<RigidBody>> bodies;
    CollisionCallback collisionCallback = nullptr;
};

}  // namespace tamrix
