// A line sensor on a rigid body: a segment in body space that measures how far it reaches into
// the terrain.
#pragma once

#include "math/Vector3.h"

namespace tamrix {

class Sensor {
public:
    Sensor(const Vector3& start, const Vector3& line) : lineStart(start), lineVector(line) {}

    // Start point relative to the body and the line vector, both in body space.
    void SetLine(const Vector3& start, const Vector3& line) {
        lineStart = start;
        lineVector = line;
    }
    Vector3 GetLineStart() const { return lineStart; }
    Vector3 GetLineVector() const { return lineVector; }

    // Length of the line beyond its first crossing of the terrain, measured at the start of the
    // latest step; 0 when the line crosses nothing.
    float GetDetectDepth() const { return detectDepth; }

private:
    friend class Simulator;

    Vector3 lineStart;
    Vector3 lineVector;
    float detectDepth = 0.0f;
};

}  // namespace tamrix
