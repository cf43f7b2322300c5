// Simulator: one Bullet step per Advance, with sensors and controllers before it and the contact
// reports gathered from the collision manifolds after it.
#include "platform/physics/Simulator.h"

#include <cmath>
#include <vector>

#include "platform/physics/internal/BulletWorld.h"
#include "platform/physics/internal/RigidBodyParts.h"

namespace tamrix {
namespace {

// Manifold points closer than this count as touching; farther ones are only Bullet's look-ahead.
constexpr btScalar CONTACT_REPORT_DISTANCE = 0.05f;

Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Bodies point to their RigidBody; the terrain points to nothing.
RigidBody* BodyOf(const btCollisionObject* object) {
    // The cast relies on RigidBody's constructor being the one to set this pointer; nothing of
    // another type may be stored there.
    return static_cast<RigidBody*>(object->getUserPointer());
}

// Velocity of a body's material point as the step began; the terrain stands still.
btVector3 StartVelocityAt(const RigidBody::Parts* parts, const btVector3& point) {
    if (parts == nullptr) {
        return {0, 0, 0};
    }
    // Linear velocity plus spin x arm. A ball of radius 1 moving at (2, 0, 0) with spin (0, 0, -2)
    // has an arm of (0, -1, 0) at its lowest point, where the spin adds (-2, 0, 0): pure rolling
    // gives zero.
    return parts->stepStartLinear + parts->stepStartAngular.cross(point - parts->stepStartPosition);
}

}  // namespace

Simulator::Simulator(const SimulatorCapacity& capacity, const Vector3& gravity)
    : world(std::make_unique<BulletWorld>(capacity, gravity)) {}

Simulator::~Simulator() = default;

bool Simulator::SetTerrainMesh(const TerrainMesh& mesh) {
    // Built before the old terrain is touched, so a refused mesh changes nothing.
    std::unique_ptr<BulletTerrain> terrain = BulletTerrain::Build(mesh);
    if (!terrain) {
        return false;
    }
    if (world->terrain) {
        // Bullet keeps a plain pointer to the object, so it must leave the world before the
        // assignment below destroys it.
        world->world.removeCollisionObject(&world->terrain->Object());
    }
    world->terrain = std::move(terrain);
    world->world.addCollisionObject(&world->terrain->Object());
    return true;
}

bool Simulator::HasTerrain() const {
    return world->terrain != nullptr;
}

RigidBody* Simulator::CreateRigidBody() {
    if (static_cast<int>(world->bodies.size()) >= world->capacity.rigidBodies) {
        return nullptr;
    }
    auto parts = std::make_unique<RigidBody::Parts>(*world);
    // Bullet keeps the address of this body. It stays valid because Parts is on the heap and only
    // its owning pointer moves into the RigidBody. Adding the body also gives it the world's
    // gravity.
    world->world.addRigidBody(&parts->body);
    // Uses new because the constructor is private: Simulator is a friend of RigidBody, but
    // std::make_unique is not.
    world->bodies.push_back(std::unique_ptr<RigidBody>(new RigidBody(std::move(parts))));
    return world->bodies.back().get();
}

void Simulator::SetCollisionResponse(int idA, int idB, int response) {
    world->table.Set(idA, idB, response);
}

int Simulator::GetCollisionResponse(int idA, int idB) const {
    return world->table.Get(idA, idB);
}

void Simulator::SetCollisionCallback(CollisionCallback callback) {
    world->collisionCallback = callback;
}

void Simulator::Advance(float dt) {
    // The negated comparison also turns away NaN.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }
    // Measured before the controllers run, so a callback reads depths that match the bodies'
    // places at the start of this step.
    MeasureSensors();
    RunControllers(dt);
    // Taken after the controllers, so that their changes count, and before the solver alters the
    // velocities. Contact reports therefore show the speed of the approach, not what is left after
    // the collision.
    for (const auto& body : world->bodies) {
        RigidBody::Parts& parts = *body->parts;
        parts.stepStartLinear = parts.body.getLinearVelocity();
        parts.stepStartAngular = parts.body.getAngularVelocity();
        parts.stepStartPosition = parts.body.getWorldTransform().getOrigin();
    }
    // With zero substeps Bullet takes a single step of exactly dt, instead of cutting time into
    // fixed steps and interpolating the rest.
    world->world.stepSimulation(dt, 0);
    ReportContacts();
}

void Simulator::MeasureSensors() {
    for (const auto& body : world->bodies) {
        const btTransform& transform = body->parts->body.getWorldTransform();
        for (const auto& sensor : body->parts->sensors) {
            // Cleared first, so that a sensor skipped below or one that hits nothing does not keep
            // the depth of an earlier step.
            sensor->detectDepth = 0.0f;
            const Vector3 start = sensor->lineStart;
            const Vector3 line = sensor->lineVector;
            const float length = Length(line);
            if (!world->terrain || !(length > 0.0f)) {
                continue;
            }
            const btVector3 from = transform * btVector3(start.x, start.y, start.z);
            // The line is a direction, so it is rotated but not translated; the start point above
            // gets both.
            const btVector3 to = from + transform.getBasis() * btVector3(line.x, line.y, line.z);
            btCollisionWorld::ClosestRayResultCallback hit(from, to);
            btCollisionObject& terrain = world->terrain->Object();
            // Tests the terrain object alone, so the body's own sphere and other bodies never
            // affect a sensor.
            btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                            btTransform(btMatrix3x3::getIdentity(), to), &terrain,
                                            &world->terrain->Shape(), terrain.getWorldTransform(), hit);
            if (hit.hasHit()) {
                // The hit fraction runs from 0 at the start to 1 at the end. A line of length 2
                // that hits at 0.75 has a depth of 0.5.
                sensor->detectDepth = (1.0f - hit.m_closestHitFraction) * length;
            }
        }
    }
}

void Simulator::RunControllers(float dt) {
    // A callback may add bodies or controllers; only those present now run this step.
    std::vector<Controller*> controllers;
    for (const auto& body : world->bodies) {
        for (const auto& controller : body->parts->controllers) {
            // These pointers survive additions made by a callback, since growing the vectors moves
            // only the owning pointers. Controllers run in the order of their bodies, then in the
            // order they were added.
            controllers.push_back(controller.get());
        }
    }
    for (Controller* controller : controllers) {
        controller->Step(dt);
    }
}

void Simulator::ReportContacts() {
    if (world->collisionCallback == nullptr) {
        return;
    }
    // Gathered first so that a callback may change the world without disturbing the walk.
    std::vector<CollisionReport> reports;
    btCollisionDispatcher& dispatcher = world->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        // A pair with only the resolve bit also has a manifold, but is left out here.
        if ((world->dispatcher.Response(objectA, objectB) & PHYSICS_RESPONSE_REPORT) == 0) {
            continue;
        }
        // The terrain is always the second party of a report.
        const bool swap = BodyOf(objectA) == nullptr;
        RigidBody* first = BodyOf(swap ? objectB : objectA);
        RigidBody* second = BodyOf(swap ? objectA : objectB);
        // Neither object belongs to a RigidBody, so there is no one to report for.
        if (first == nullptr) {
            continue;
        }
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Overlapping points have a negative distance and pass. A gap of 0.03 is reported and
            // one of 0.06 is not.
            if (point.getDistance() > CONTACT_REPORT_DISTANCE) {
                continue;
            }
            // Bullet's normal points from B towards A. Flipping it along with the parties makes it
            // point towards the first one every time.
            const btVector3 normal = swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            // The point on the surface of the first party, whichever side Bullet put it on.
            const btVector3 where = swap ? point.m_positionWorldOnB : point.m_positionWorldOnA;
            // Velocity of the first party as seen from the second. A ball falling at 3 onto level
            // ground gives (0, -3, 0) against a normal of (0, 1, 0), so approach shows as a
            // negative dot product.
            const btVector3 relative = StartVelocityAt(first->parts.get(), where) -
                                       StartVelocityAt(second ? second->parts.get() : nullptr, where);
            reports.push_back({first, second, FromBullet(relative), FromBullet(normal), FromBullet(where)});
        }
    }
    for (const CollisionReport& report : reports) {
        world->collisionCallback(report);
    }
}

}  // namespace tamrix
