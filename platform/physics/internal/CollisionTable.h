// Response codes per pair of collision identifiers; a pair never set answers "resolve".
#pragma once

#include <map>
#include <utility>

namespace tamrix {

class CollisionTable {
public:
    // The pair is unordered: (a, b) and (b, a) are the same entry.
    void Set(int idA, int idB, int response);
    int Get(int idA, int idB) const;

private:
    static std::pair<int, int> Key(int idA, int idB);

    std::map<std::pair<int, int>, int> responses;
};

}  // namespace tamrix
