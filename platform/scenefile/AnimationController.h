// Key-framed animation of named frames: sets of scale, rotation and position keys that write
// the local transforms of the frames registered with the controller for an absolute time.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "math/Matrix.h"
#include "math/Quaternion.h"
#include "math/Vector3.h"

namespace tamrix {

// Ticks per second of a file that does not say.
constexpr double ANIMATION_DEFAULT_TICKS_PER_SECOND = 4800.0;

struct VectorKey {
    double tick = 0.0;
    Vector3 value;
};

struct RotationKey {
    double tick = 0.0;
    Quaternion value;
};

// The keys of one frame. A kind of key that is missing leaves that part at rest (scale 1,
// no rotation, no translation), as the file format's players do.
struct FrameAnimation {
    std::string frameName;
    std::vector<VectorKey> scaleKeys;
    std::vector<RotationKey> rotationKeys;
    std::vector<VectorKey> positionKeys;

    double LastTick() const;
    // The local transform at tick t: scaling, then rotation, then translation, each interpolated
    // between the keys around t and held at the first and last key.
    Matrix TransformAt(double tick) const;
};

struct AnimationSet {
    std::string name;
    double ticksPerSecond = ANIMATION_DEFAULT_TICKS_PER_SECOND;
    std::vector<FrameAnimation> animations;

    // Seconds from tick 0 to the last key of animation i, and of the whole set.
    double AnimationPeriod(std::size_t i) const;
    double Period() const;
};

class AnimationController {
public:
    explicit AnimationController(std::vector<AnimationSet> sets);

    std::size_t AnimationSetCount() const { return sets.size(); }
    const AnimationSet& GetAnimationSet(std::size_t i) const { return sets[i]; }

    // Lets the controller write transform for every animation of the frame with this name; a
    // frame without a name (the empty name) is never animated.
    void RegisterFrame(const std::string& name, Matrix* transform);
    // Plays the first set at an absolute time in seconds, looping over its period, and writes
    // the transform of every registered frame it animates.
    void SetTime(double seconds);

private:
    std::vector<AnimationSet> sets;
    std::unordered_map<std::string, Matrix*> targets;
};

}  // namespace tamrix
