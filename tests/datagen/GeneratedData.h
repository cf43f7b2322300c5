// The generated data set, made once per test program, and what the tests read from it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "math/Vector3.h"
#include "platform/scenefile/SceneFile.h"
#include "tools/datagen/DataSet.h"


namespace tamrix::test {

const datagen::DataSet& GeneratedData();

using Triangle = std::array<Vector3, 3>;

// A generated model file loaded through the game's loader; fails the test when it does not load.
SceneFile LoadModel(const std::string& fileName);

// Every triangle of a model file, in world space, in the file's own (left-handed) convention.
std::vector<Triangle> ModelTriangles(const std::string& fileName);

// The distance from `p` down to the first triangle below it that faces up, or a negative value
// when there is none; `walkable` tells whether that triangle is flat enough to stand on.
float DistanceDown(const std::vector<Triangle>& triangles, const Vector3& p, bool* walkable = nullptr);
float DistanceToTriangle(const Vector3& p, const Triangle& t);
Vector3 Normal(const Triangle& t);

}  // namespace tamrix::test
