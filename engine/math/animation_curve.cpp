/*
 * Evaluates a curve through keys. The constructor drops NaN times and sorts once; Evaluate then
 * relies on that order to find a segment by binary search and blend its two keys. Times outside
 * the range return early, so the blend's span is above zero.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// from.time <= time < to.time.
float HermiteSegment(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // A NaN tangent also makes the segment a step.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. EaseInOut(0,
    // 0, 2, 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value +
           h11 * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A NaN time would break the ordering every lookup relies on.
    const auto unordered = std::remove_if(keys_.begin(), keys_.end(),
                                          [](const Keyframe& key) { return std::isnan(key.time); });
    if (unordered != keys_.end()) {
        log::Warning("AnimationCurve: dropped keys whose time is not a number");
        keys_.erase(unordered, keys_.end());
    }
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return EaseInOut(t0, value, t1, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Negated so that a NaN time also returns here.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key after time, so where keys share a time, the last of them starts the
    // segment.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    return HermiteSegment(*(next - 1), *next, time);
}

}  // namespace engine
