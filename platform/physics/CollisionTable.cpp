// CollisionTable: an unordered pair map with the default response 1.
#include "platform/physics/internal/CollisionTable.h"

#include "platform/physics/PhysicsTypes.h"

namespace tamrix {

// Sorts a pair of ids so that Set and Get meet at one entry whichever id comes first: Set(5, -1,
// 3) stores 3 under {-1, 5}.
std::pair<int, int> CollisionTable::Key(int idA, int idB) {
    return idA < idB ? std::pair{idA, idB} : std::pair{idB, idA};
}

void CollisionTable::Set(int idA, int idB, int response) {
    responses[Key(idA, idB)] = response;
}

int CollisionTable::Get(int idA, int idB) const {
    const auto found = responses.find(Key(idA, idB));
    // A stored 0 comes back as 0; the default is for absent pairs.
    return found == responses.end() ? PHYSICS_RESPONSE_RESOLVE : found->second;
}

}  // namespace tamrix
