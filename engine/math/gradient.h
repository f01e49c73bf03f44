#pragma once
// A colour gradient over t in [0, 1], with colour and alpha keyed separately.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

struct GradientColorKey {
    glm::vec3 color;
    float time;
};

struct GradientAlphaKey {
    float alpha;
    float time;
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // each key's value holds from the previous key's time up to its own
};

class Gradient {
public:
    // Opaque white everywhere.
    Gradient();
    // From start at t = 0 to end at t = 1, blended.
    Gradient(glm::vec4 start, glm::vec4 end);

    // Keys are kept sorted by time, with times clamped to [0, 1]; keys with a NaN time are dropped
    // with a warning. An empty list stands for opaque white on that side (colour or alpha) and is
    // logged.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    void SetMode(GradientMode mode) { mode_ = mode; }

    // t is clamped to [0, 1]; before the first key the first key's value, after the last the
    // last key's.
    glm::vec4 Evaluate(float t) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode() const { return mode_; }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
