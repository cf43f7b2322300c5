// ResponseDispatcher: collision identifiers live in the objects' user index.
#include "platform/physics/internal/ResponseDispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/PhysicsTypes.h"

namespace tamrix {

// Looks up the response code for two objects and uses its bits to filter Bullet's own decisions
// about the pair. The table is held by reference, so later changes to it count at the next test,
// and it must outlive the dispatcher.
ResponseDispatcher::ResponseDispatcher(btCollisionConfiguration* configuration, const CollisionTable& table_)
    : btCollisionDispatcher(configuration), table(table_) {}

int ResponseDispatcher::Response(const btCollisionObject* a, const btCollisionObject* b) const {
    return table.Get(a->getUserIndex(), b->getUserIndex());
}

bool ResponseDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const int bits = PHYSICS_RESPONSE_RESOLVE | PHYSICS_RESPONSE_REPORT;
    return (Response(a, b) & bits) != 0 && btCollisionDispatcher::needsCollision(a, b);
}

// A pair with only the report bit still gets contact points, but the solver does not push it
// apart.
bool ResponseDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return (Response(a, b) & PHYSICS_RESPONSE_RESOLVE) != 0 && btCollisionDispatcher::needsResponse(a, b);
}

}  // namespace tamrix
