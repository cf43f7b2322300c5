// The static terrain as a Bullet triangle mesh with internal-edge smoothing, so that a sphere
// rolls across the shared edges of flat neighbouring triangles without hops.
#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include "platform/physics/PhysicsTypes.h"

namespace tamrix {

class BulletTerrain {
public:
    // Null for a mesh without triangles, with an index past the vertices or a non-finite vertex.
    static std::unique_ptr<BulletTerrain> Build(const TerrainMesh& mesh);

    // Makes every terrain contact go through the edge correction; idempotent.
    static void InstallContactCorrection();

    btCollisionObject& Object() { return object; }
    const btCollisionShape& Shape() const { return *shape; }

    BulletTerrain(const BulletTerrain&) = delete;
    BulletTerrain& operator=(const BulletTerrain&) = delete;

private:
    BulletTerrain() = default;

    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    btTriangleInfoMap edgeInfo;
    btCollisionObject object;
};

}  // namespace tamrix
