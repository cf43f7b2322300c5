// A simulated rigid body: its sphere geometry, line sensors and controllers, mass properties and
// motion. Bodies are made and owned by a Simulator.
#pragma once

#include <memory>

#include "math/Matrix.h"
#include "math/Vector3.h"
#include "platform/physics/Controller.h"
#include "platform/physics/Sensor.h"

namespace tamrix {

class RigidBody {
public:
    ~RigidBody();
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;

    // Geometry is a sphere about the centre of mass. A second sphere widens the first, since
    // concentric spheres together are the largest of them. False when the diameter is not
    // positive or the simulator has no geometry left.
    bool AddSphereGeometry(float diameter);
    // Null when the simulator has no sensor left.
    Sensor* AddSensor(const Vector3& start, const Vector3& line);
    // Null without a callback or when the simulator has no controller left.
    Controller* AddController(ControllerCallback* callback, int period);
    // Refreshes the body's bounds in the collision world after its geometry or place changed.
    void UpdateBoundingInfo();

    // A mass that is not positive and finite is ignored.
    void SetMass(float mass);
    float GetMass() const;
    // Diagonal of the inertia tensor in body space; non-positive elements are ignored.
    void SetInertiaTensor(const Vector3& diagonal);
    void SetCollisionId(int id);
    int GetCollisionId() const;
    // Fraction of the spin lost per second, 0 to 1.
    void SetAngularDamping(float damping);
    void SetUserData(void* data);
    void* GetUserData() const;

    void SetPosition(const Vector3& position);
    Vector3 GetPosition() const;
    // Rows 0 to 2 of the upper 3 x 3 are the body's x, y and z axes in world space.
    void SetRotation(const Matrix& rotation);
    // Rows 0 to 2: the body's axes in world space; row 3: its position.
    Matrix GetTransform() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 GetVelocity() const;
    void SetAngularMomentum(const Vector3& momentum);
    Vector3 GetAngularMomentum() const;
    // Velocity += impulse / mass; angular momentum += (point - position) x impulse.
    void ApplyImpulse(const Vector3& impulse, const Vector3& worldPoint);

    // The sensors in the order they were added; null past the end.
    int GetSensorCount() const;
    Sensor* GetSensor(int index) const;

    struct Parts;

private:
    friend class Simulator;
    explicit RigidBody(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts;
};

}  // namespace tamrix
