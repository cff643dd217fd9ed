// Animation curves: keyframes with in/out tangents, Hermite evaluation,
// clamped before the first key and after the last.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line from (t0, v0) to (t1, v1); Linear() is the identity on [0, 1].
    static AnimationCurve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    // Flat tangents at both ends: slow start, slow finish.
    static AnimationCurve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    // A constant value everywhere.
    static AnimationCurve Constant(float v);

    float Evaluate(float t) const;
    void AddKey(Keyframe k);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
