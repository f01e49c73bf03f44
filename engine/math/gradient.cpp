/*
 * Samples a gradient whose colour and alpha keys are two independent lists. SetKeys does the
 * cleaning once, leaving both lists sorted, non-empty and within [0, 1], and Evaluate relies on
 * that to binary-search them without further checks. Evaluate runs the same search over each list
 * and joins the two results.
 */
#include "engine/math/gradient.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

// A NaN time would break the ordering every lookup relies on, so such keys are dropped.
template <typename Key>
void SortAndClampTimes(std::vector<Key>& keys) {
    const auto unordered = std::remove_if(keys.begin(), keys.end(),
                                          [](const Key& key) { return std::isnan(key.time); });
    if (unordered != keys.end()) {
        log::Warning("Gradient: dropped keys whose time is not a number");
        keys.erase(unordered, keys.end());
    }
    for (Key& key : keys) key.time = Clamp01(key.time);
    // Stable, so keys that share a time, including those clamped onto the same end, keep the order
    // they were given in.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Keys are sorted and not empty. ValueOf reads the keyed value (colour or alpha).
template <typename Key, typename ValueOf>
auto EvaluateKeys(const std::vector<Key>& keys, GradientMode mode, float t, ValueOf valueOf) {
    // Finds the first key at or after t. With keys at 0, 0.5 and 1, t = 0.2 finds the key at 0.5,
    // and f below is 0.2 / 0.5 = 0.4. Of two keys at the same time, the first ends the blend
    // before it and the last starts the blend after it, which makes a hard step.
    const auto next = std::lower_bound(keys.begin(), keys.end(), t,
                                       [](const Key& key, float time) { return key.time < time; });
    // A NaN t also ends here, since it passes through Clamp01 and no key time compares less than
    // it.
    if (next == keys.begin()) return valueOf(keys.front());
    if (next == keys.end()) return valueOf(keys.back());
    if (mode == GradientMode::Fixed) return valueOf(*next);
    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float f = span > 0.0f ? (t - previous.time) / span : 1.0f;
    return glm::mix(valueOf(previous), valueOf(*next), f);
}

}  // namespace

Gradient::Gradient() : Gradient(glm::vec4(1.0f), glm::vec4(1.0f)) {}

Gradient::Gradient(glm::vec4 start, glm::vec4 end)
    : colorKeys_{{glm::vec3(start), 0.0f}, {glm::vec3(end), 1.0f}},
      alphaKeys_{{start.a, 0.0f}, {end.a, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    SortAndClampTimes(colorKeys);
    SortAndClampTimes(alphaKeys);
    if (colorKeys.empty()) {
        log::Warning("Gradient: no colour keys given; using white");
        // One key is enough: the search then lands on either end of the list and returns this
        // value for every t.
        colorKeys.push_back({glm::vec3(1.0f), 0.0f});
    }
    if (alphaKeys.empty()) {
        log::Warning("Gradient: no alpha keys given; using opaque");
        alphaKeys.push_back({1.0f, 0.0f});
    }
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

glm::vec4 Gradient::Evaluate(float t) const {
    const float time = Clamp01(t);
    const glm::vec3 color = EvaluateKeys(colorKeys_, mode_, time,
                                         [](const GradientColorKey& key) { return key.color; });
    const float alpha = EvaluateKeys(alphaKeys_, mode_, time,
                                     [](const GradientAlphaKey& key) { return key.alpha; });
    return glm::vec4(color, alpha);
}

}  // namespace engine
