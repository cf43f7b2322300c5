// BulletWorld: the solver settings of the game's simulation.
#include "platform/physics/internal/BulletWorld.h"

namespace tamrix {

BulletWorld::BulletWorld(const SimulatorCapacity& capacity_, const Vector3& gravity)
    : capacity(capacity_),
      dispatcher(&configuration, table),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(btVector3(gravity.x, gravity.y, gravity.z));
    btContactSolverInfo& info = world.getSolverInfo();
    // Bullet's defaults: ten iterations settle a single ball at once; split impulses push a
    // resting ball out of the ground without adding bounce.
    info.m_numIterations = 10;
    info.m_splitImpulse = 1;
    BulletTerrain::InstallContactCorrection();
}

BulletWorld::~BulletWorld() {
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) {
        world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }
}

}  // namespace tamrix
