// BulletTerrain: mesh copy, bounding-volume tree, edge information and the contact correction.
#include "platform/physics/internal/BulletTerrain.h"

#include <cmath>
#include <limits>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace tamrix {
namespace {

// A thin skin around the triangles; with the corrected contacts below it keeps a fast ball from
// catching on the edges between triangles.
constexpr btScalar TERRAIN_MARGIN = 0.04f;
// Quantized trees address at most 2^21 triangles per part.
constexpr std::size_t QUANTIZED_TRIANGLE_LIMIT = std::size_t{1} << 21;

bool IsTriangle(const btCollisionObjectWrapper* wrap) {
    return wrap->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

// Bullet's edge utility turns the normal of a contact on an internal edge into the face normal
// but keeps the sphere's contact point and depth of the edge contact, which makes a rolling ball
// hop. The contact is rebuilt here as the sphere against the plane through the original contact
// point with the corrected normal.
bool CorrectTerrainContact(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int partId0, int index0,
                           const btCollisionObjectWrapper* wrap1, int partId1, int index1) {
    const bool terrainIsFirst = IsTriangle(wrap0);
    if (!terrainIsFirst && !IsTriangle(wrap1)) {
        return false;
    }
    const btCollisionObjectWrapper* terrain = terrainIsFirst ? wrap0 : wrap1;
    const btCollisionObjectWrapper* other = terrainIsFirst ? wrap1 : wrap0;
    if (other->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return false;
    }

    // The edge utility expects the terrain as the second object, the normal pointing out of it.
    if (terrainIsFirst) {
        cp.m_normalWorldOnB = -cp.m_normalWorldOnB;
        std::swap(cp.m_positionWorldOnA, cp.m_positionWorldOnB);
    }
    const btVector3 pointOnTerrain = cp.m_positionWorldOnB;
    btAdjustInternalEdgeContacts(cp, terrain, other, terrainIsFirst ? partId0 : partId1,
                                 terrainIsFirst ? index0 : index1);

    const btVector3 normal = cp.m_normalWorldOnB;
    const btVector3 centre = other->getWorldTransform().getOrigin();
    const btScalar radius = static_cast<const btSphereShape*>(other->getCollisionShape())->getRadius();
    const btScalar distance = (centre - pointOnTerrain).dot(normal) - radius;
    const btVector3 onSphere = centre - normal * radius;
    const btVector3 onTerrain = onSphere - normal * distance;

    cp.m_distance1 = distance;
    if (terrainIsFirst) {
        cp.m_normalWorldOnB = -normal;
        cp.m_positionWorldOnA = onTerrain;
        cp.m_positionWorldOnB = onSphere;
    } else {
        cp.m_positionWorldOnA = onSphere;
        cp.m_positionWorldOnB = onTerrain;
    }
    cp.m_localPointA = wrap0->getWorldTransform().invXform(cp.m_positionWorldOnA);
    cp.m_localPointB = wrap1->getWorldTransform().invXform(cp.m_positionWorldOnB);
    return true;
}

}  // namespace

void BulletTerrain::InstallContactCorrection() {
    gContactAddedCallback = &CorrectTerrainContact;
}

std::unique_ptr<BulletTerrain> BulletTerrain::Build(const TerrainMesh& mesh) {
    const std::size_t vertexCount = mesh.vertices.size();
    if (mesh.triangles.empty() || vertexCount > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        mesh.triangles.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 3)) {
        return nullptr;
    }
    std::unique_ptr<BulletTerrain> terrain(new BulletTerrain);
    terrain->vertices.reserve(vertexCount * 3);
    for (const Vector3& v : mesh.vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            return nullptr;
        }
        terrain->vertices.insert(terrain->vertices.end(), {v.x, v.y, v.z});
    }
    terrain->indices.reserve(mesh.triangles.size() * 3);
    for (const TerrainTriangle& triangle : mesh.triangles) {
        for (const std::uint32_t index : triangle.indices) {
            if (index >= vertexCount) {
                return nullptr;
            }
            terrain->indices.push_back(static_cast<int>(index));
        }
    }

    terrain->arrays = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh.triangles.size()), terrain->indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(vertexCount), terrain->vertices.data(), 3 * static_cast<int>(sizeof(float)));
    const bool quantized = mesh.triangles.size() < QUANTIZED_TRIANGLE_LIMIT;
    terrain->shape = std::make_unique<btBvhTriangleMeshShape>(terrain->arrays.get(), quantized, true);
    terrain->shape->setMargin(TERRAIN_MARGIN);
    btGenerateInternalEdgeInfo(terrain->shape.get(), &terrain->edgeInfo);

    terrain->object.setCollisionShape(terrain->shape.get());
    terrain->object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                      btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    terrain->object.setUserIndex(PHYSICS_TERRAIN_ID);
    terrain->object.setUserPointer(nullptr);
    // Bullet multiplies the two parties' values, so the bodies' own friction and bounce apply.
    terrain->object.setFriction(1.0f);
    terrain->object.setRestitution(1.0f);
    return terrain;
}

}  // namespace tamrix
