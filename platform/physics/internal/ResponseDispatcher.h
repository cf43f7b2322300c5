// Collision dispatcher that consults the collision table: a pair with any response bit collides,
// and only a pair with the resolve bit pushes its bodies apart.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include "platform/physics/internal/CollisionTable.h"

namespace tamrix {

class ResponseDispatcher : public btCollisionDispatcher {
public:
    ResponseDispatcher(btCollisionConfiguration* configuration, const CollisionTable& table);

    // The response code of a pair of collision objects (their collision identifiers).
    int Response(const btCollisionObject* a, const btCollisionObject* b) const;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    const CollisionTable& table;
};

}  // namespace tamrix
