// RigidBody on a btRigidBody. Every body stays awake, so its contacts are reported on every step.
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/internal/BulletWorld.h"
#include "platform/physics/internal/RigidBodyParts.h"

namespace tamrix {
namespace {

// Friction high enough for a ball to roll without slipping on steep slopes; no bounce, so a
// resting ball stays in contact.
constexpr btScalar BODY_FRICTION = 0.8f;
// Bullet by default multiplies the restitutions of the two objects, so zero here cancels the
// bounce whatever the other one has.
constexpr btScalar BODY_RESTITUTION = 0.0f;
// Continuous collision starts when a sphere moves more than this share of its radius in one
// step, and sweeps a slightly smaller sphere so that resting contacts do not stop it.
constexpr btScalar CCD_MOTION_SHARE = 1.0f;
constexpr btScalar CCD_SWEEP_SHARE = 0.8f;

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Mass 1 and unit inertia with no motion state, so the body's own world transform is the one place
// its position is kept.
btRigidBody::btRigidBodyConstructionInfo DefaultBody(btCollisionShape* shape) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, btVector3(1, 1, 1));
    info.m_friction = BODY_FRICTION;
    info.m_restitution = BODY_RESTITUTION;
    return info;
}

}  // namespace

// The body starts on the empty shape shared by the whole world and is not yet in that world;
// Simulator::CreateRigidBody adds it.
RigidBody::Parts::Parts(BulletWorld& world_) : world(world_), body(DefaultBody(&world_.emptyShape)) {
    body.setActivationState(DISABLE_DEACTIVATION);
    // Bullet's own default index is -1, while the collision table is to see identifier 0 for a new
    // body.
    body.setUserIndex(0);
}

RigidBody::RigidBody(std::unique_ptr<Parts> parts_) : parts(std::move(parts_)) {
    // Lets the simulator get from a Bullet object in a contact back to this body. The address must
    // stay fixed, which holds because bodies cannot be copied.
    parts->body.setUserPointer(this);
}

RigidBody::~RigidBody() = default;

bool RigidBody::AddSphereGeometry(float diameter) {
    BulletWorld& world = parts->world;
    // Written as a negated comparison so that NaN is refused too. A refused call uses up no
    // geometry.
    if (!(diameter > 0.0f) || !std::isfinite(diameter) || world.geometriesUsed >= world.capacity.geometries) {
        return false;
    }
    // Each accepted sphere counts against the budget, even one too small to change the radius.
    ++world.geometriesUsed;
    // Diameter 2 and then 3 gives radius 1.5; diameter 3 and then 2 leaves it at 1.5.
    const btScalar radius = std::max(diameter * 0.5f, parts->sphere ? parts->sphere->getRadius() : 0.0f);
    // Bullet needs a body out of the world while its shape changes.
    world.world.removeRigidBody(&parts->body);
    // The assignment frees the old sphere, so the body must be given the new one before it goes
    // back into the world. Mass and inertia are not derived from the shape and stay as they were.
    parts->sphere = std::make_unique<btSphereShape>(radius);
    parts->body.setCollisionShape(parts->sphere.get());
    // For radius 1.5, continuous collision starts above 1.5 units of motion in a step and sweeps a
    // sphere of radius 1.2.
    parts->body.setCcdMotionThreshold(radius * CCD_MOTION_SHARE);
    parts->body.setCcdSweptSphereRadius(radius * CCD_SWEEP_SHARE);
    world.world.addRigidBody(&parts->body);
    return true;
}

Sensor* RigidBody::AddSensor(const Vector3& start, const Vector3& line) {
    BulletWorld& world = parts->world;
    if (world.sensorsUsed >= world.capacity.sensors) {
        return nullptr;
    }
    ++world.sensorsUsed;
    // Each sensor has its own allocation, so the returned pointer stays valid when the vector
    // grows. The body owns it.
    parts->sensors.push_back(std::make_unique<Sensor>(start, line));
    return parts->sensors.back().get();
}

Controller* RigidBody::AddController(ControllerCallback* callback, int period) {
    BulletWorld& world = parts->world;
    if (callback == nullptr || world.controllersUsed >= world.capacity.controllers) {
        return nullptr;
    }
    ++world.controllersUsed;
    parts->controllers.push_back(std::make_unique<Controller>(*this, *callback, period));
    return parts->controllers.back().get();
}

void RigidBody::UpdateBoundingInfo() {
    // SetPosition and SetRotation write only transforms, so until this call or the next step the
    // broadphase still holds the old box.
    parts->world.world.updateSingleAabb(&parts->body);
}

void RigidBody::SetMass(float mass) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        return;
    }
    // setMassProps takes mass and inertia together, so the present inertia is recovered from its
    // stored inverse to survive the change: 0.25 gives back 4.
    const btVector3 inverse = parts->body.getInvInertiaDiagLocal();
    parts->body.setMassProps(mass, btVector3(1.0f / inverse.x(), 1.0f / inverse.y(), 1.0f / inverse.z()));
    // setMassProps changes only the body-space diagonal; the world-space inverse that impulses and
    // angular momentum use has to be rebuilt from it.
    parts->body.updateInertiaTensor();
}

float RigidBody::GetMass() const {
    return 1.0f / parts->body.getInvMass();
}

void RigidBody::SetInertiaTensor(const Vector3& diagonal) {
    // One bad element refuses the whole diagonal. An infinite element, or a sum that overflows,
    // makes the total non-finite.
    if (!(diagonal.x > 0.0f && diagonal.y > 0.0f && diagonal.z > 0.0f) || !std::isfinite(diagonal.x + diagonal.y + diagonal.z)) {
        return;
    }
    parts->body.setMassProps(GetMass(), ToBullet(diagonal));
    parts->body.updateInertiaTensor();
}

void RigidBody::SetCollisionId(int id) {
    parts->body.setUserIndex(id);
}

int RigidBody::GetCollisionId() const {
    return parts->body.getUserIndex();
}

void RigidBody::SetAngularDamping(float damping) {
    // Bullet sets both dampings in one call, so the linear one is passed back unchanged. With
    // 0.75, a quarter of the spin is left after one second.
    parts->body.setDamping(parts->body.getLinearDamping(), damping);
}

void RigidBody::SetUserData(void* data) {
    parts->userData = data;
}

void* RigidBody::GetUserData() const {
    return parts->userData;
}

void RigidBody::SetPosition(const Vector3& position) {
    btTransform transform = parts->body.getWorldTransform();
    transform.setOrigin(ToBullet(position));
    parts->body.setWorldTransform(transform);
    // Bullet's box for a moving body covers both this transform and the current one, so leaving it
    // behind would stretch the box back to the old place.
    parts->body.setInterpolationWorldTransform(transform);
}

Vector3 RigidBody::GetPosition() const {
    return FromBullet(parts->body.getWorldTransform().getOrigin());
}

void RigidBody::SetRotation(const Matrix& rotation) {
    // Our rows are the body axes; Bullet keeps them as the columns of its basis.
    const btMatrix3x3 basis(rotation(0, 0), rotation(1, 0), rotation(2, 0),
                            rotation(0, 1), rotation(1, 1), rotation(2, 1),
                            rotation(0, 2), rotation(1, 2), rotation(2, 2));
    btTransform transform = parts->body.getWorldTransform();
    transform.setBasis(basis);
    parts->body.setWorldTransform(transform);
    parts->body.setInterpolationWorldTransform(transform);
    // The world-space inverse inertia depends on the orientation, so it must follow the new basis.
    parts->body.updateInertiaTensor();
}

Matrix RigidBody::GetTransform() const {
    const btTransform& transform = parts->body.getWorldTransform();
    const btMatrix3x3& basis = transform.getBasis();
    Matrix result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Undoes the transposition in SetRotation. If the body's x axis points along world y,
            // basis[1][0] is 1 and row 0 reads (0, 1, 0).
            result(row, column) = basis[column][row];
        }
        result(3, row) = transform.getOrigin()[row];
    }
    return result;
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    parts->body.setLinearVelocity(ToBullet(velocity));
}

Vector3 RigidBody::GetVelocity() const {
    return FromBullet(parts->body.getLinearVelocity());
}

void RigidBody::SetAngularMomentum(const Vector3& momentum) {
    // Bullet stores spin, not momentum, so this uses the inertia and rotation of the moment; set
    // those first. With inertia 4 about an axis, momentum 8 becomes a spin of 2.
    parts->body.setAngularVelocity(parts->body.getInvInertiaTensorWorld() * ToBullet(momentum));
}

Vector3 RigidBody::GetAngularMomentum() const {
    const btMatrix3x3& basis = parts->body.getWorldTransform().getBasis();
    const btVector3 inverse = parts->body.getInvInertiaDiagLocal();
    // Rotates the body-space diagonal into world space as R * I * R^T; scaled multiplies the
    // columns of the basis, which are the body axes.
    const btMatrix3x3 inertiaWorld =
        basis.scaled(btVector3(1.0f / inverse.x(), 1.0f / inverse.y(), 1.0f / inverse.z())) * basis.transpose();
    return FromBullet(inertiaWorld * parts->body.getAngularVelocity());
}

void RigidBody::ApplyImpulse(const Vector3& impulse, const Vector3& worldPoint) {
    // Bullet expects the point as an offset from the centre of mass, not as a world position.
    parts->body.applyImpulse(ToBullet(impulse), ToBullet(worldPoint - GetPosition()));
}

int RigidBody::GetSensorCount() const {
    return static_cast<int>(parts->sensors.size());
}

Sensor* RigidBody::GetSensor(int index) const {
    return index >= 0 && index < GetSensorCount() ? parts->sensors[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace tamrix
