// Key interpolation and the playing of the first animation set.
#include "platform/scenefile/AnimationController.h"

#include <algorithm>
#include <cmath>

namespace tamrix {
namespace {

// Turns an absolute time into frame transforms: SetTime converts seconds to a tick of the first
// set, wraps it into the set's period, and writes what TransformAt builds from the three key
// lists. Keys must be in ascending tick order, because both the period and the span search rely on
// it. The registered matrices are not owned and must stay valid for as long as SetTime may write
// to them.
template <typename Key>
double LastKeyTick(const std::vector<Key>& keys) {
    return keys.empty() ? 0.0 : keys.back().tick;
}

// Index i and fraction f with the value at tick between key i and key i + 1.
template <typename Key>
std::size_t FindSpan(const std::vector<Key>& keys, double tick, float& fraction) {
    fraction = 0.0f;
    // Needs at least one key. A fraction of 0 at either end also tells Interpolate not to read key
    // i + 1, which does not exist after the last key.
    if (tick <= keys.front().tick) return 0;
    if (tick >= keys.back().tick) return keys.size() - 1;
    // Finds the first key later than tick; the returns above rule out both ends. For keys at 0, 10
    // and 20 and tick 15 it finds 20, so i is 1 and the fraction 0.5.
    const auto after = std::upper_bound(keys.begin(), keys.end(), tick,
                                        [](double t, const Key& key) { return t < key.tick; });
    const std::size_t i = static_cast<std::size_t>(after - keys.begin()) - 1;
    const double span = keys[i + 1].tick - keys[i].tick;
    fraction = span > 0.0 ? static_cast<float>((tick - keys[i].tick) / span) : 0.0f;
    return i;
}

Vector3 Interpolate(const std::vector<VectorKey>& keys, double tick, const Vector3& rest) {
    if (keys.empty()) return rest;
    float f = 0.0f;
    const std::size_t i = FindSpan(keys, tick, f);
    if (f == 0.0f) return keys[i].value;
    return keys[i].value + (keys[i + 1].value - keys[i].value) * f;
}

Quaternion Interpolate(const std::vector<RotationKey>& keys, double tick) {
    if (keys.empty()) return Quaternion{};
    float f = 0.0f;
    const std::size_t i = FindSpan(keys, tick, f);
    if (f == 0.0f) return keys[i].value;
    return QuaternionSlerp(keys[i].value, keys[i + 1].value, f);
}

}  // namespace

double FrameAnimation::LastTick() const {
    return std::max({LastKeyTick(scaleKeys), LastKeyTick(rotationKeys), LastKeyTick(positionKeys)});
}

Matrix FrameAnimation::TransformAt(double tick) const {
    return MatrixTransformation(Interpolate(scaleKeys, tick, Vector3{1.0f, 1.0f, 1.0f}),
                                Interpolate(rotationKeys, tick), Interpolate(positionKeys, tick, Vector3{}));
}

double AnimationSet::AnimationPeriod(std::size_t i) const { return animations[i].LastTick() / ticksPerSecond; }

double AnimationSet::Period() const {
    double period = 0.0;
    for (std::size_t i = 0; i < animations.size(); ++i) period = std::max(period, AnimationPeriod(i));
    return period;
}

AnimationController::AnimationController(std::vector<AnimationSet> animationSets) : sets(std::move(animationSets)) {
    for (auto& set : sets) {
        // The negated comparison also catches NaN. Periods divide by this rate, so it must be
        // positive and finite.
        if (!(set.ticksPerSecond > 0.0) || !std::isfinite(set.ticksPerSecond)) {
            set.ticksPerSecond = ANIMATION_DEFAULT_TICKS_PER_SECOND;
        }
    }
}

// Registering a name again replaces its earlier matrix.
void AnimationController::RegisterFrame(const std::string& name, Matrix* transform) {
    // An animation that names no frame has the empty name too, and moves nothing.
    if (!name.empty()) targets[name] = transform;
}

void AnimationController::SetTime(double seconds) {
    if (sets.empty() || !std::isfinite(seconds)) return;
    const AnimationSet& set = sets.front();
    double tick = seconds * set.ticksPerSecond;
    const double periodTicks = set.Period() * set.ticksPerSecond;
    if (periodTicks > 0.0) {
        // fmod keeps the sign of the time: with a period of 100, tick 250 becomes 50, while -30
        // stays -30 and needs the period added to give 70. Exactly 100 wraps to 0, the start of
        // the loop.
        tick = std::fmod(tick, periodTicks);
        if (tick < 0.0) tick += periodTicks;
    } else {
        tick = 0.0;
    }
    for (const auto& animation : set.animations) {
        const auto target = targets.find(animation.frameName);
        // If two animations name the same frame, the later one wins.
        if (target != targets.end()) *target->second = animation.TransformAt(tick);
    }
}

}  // namespace tamrix
