// The physics simulator of the game: rigid bodies, a static triangle-mesh terrain, a collision
// table with a contact callback, and single-step advance.
#pragma once

#include <memory>

#include "math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RigidBody.h"

namespace tamrix {

struct BulletWorld;

class Simulator {
public:
    Simulator(const SimulatorCapacity& capacity, const Vector3& gravity);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Replaces the terrain. A mesh without triangles, with an index past its vertices or with a
    // non-finite vertex is refused (false) and the terrain stays as it was.
    bool SetTerrainMesh(const TerrainMesh& mesh);
    bool HasTerrain() const;

    // A new body of mass 1 and unit inertia at the origin, with collision identifier 0 and no
    // geometry. The simulator owns it. Null once the capacity's rigid bodies are used up.
    RigidBody* CreateRigidBody();

    void SetCollisionResponse(int idA, int idB, int response);
    int GetCollisionResponse(int idA, int idB) const;
    // Called once per reported contact at the end of each step; null stops the reports.
    void SetCollisionCallback(CollisionCallback callback);

    // One step of dt seconds: sensors are measured and controllers run at the bodies' current
    // places, then the bodies move, then contacts are reported. A dt that is not positive does
    // nothing.
    void Advance(float dt);

private:
    void MeasureSensors();
    void RunControllers(float dt);
    void ReportContacts();

    std::unique_ptr<BulletWorld> world;
};

}  // namespace tamrix
