#pragma once
// A seedable random stream that gives the same numbers on every platform and compiler: its own
// generator (PCG32, seeded through SplitMix64) and its own mappings to ranges, because the
// standard library's distributions differ between implementations. Nothing here calls sin, cos
// or other library functions whose last bit may differ between platforms.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);

    // The whole generator state: restoring it replays the same draws.
    uint64_t State() const { return state_; }
    void SetState(uint64_t state) { state_ = state; }

    // Uniform 32 bits; every other draw is built from these.
    uint32_t NextBits();

    // Uniform over a ... b-1; a when a >= b.
    int Range(int a, int b);
    // Uniform in [a, b], both ends included; a > b gives a value in [b, a].
    float Range(float a, float b);
    // Uniform in [0, 1], both ends included.
    float Value();
    // True with probability p: never for p <= 0, always for p >= 1. Draws once either way, so
    // the draws that follow do not depend on p.
    bool Chance(float p);

    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    // Uniform direction of length 1.
    glm::vec3 OnUnitSphere();

    // Fisher-Yates: every order equally likely.
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    uint64_t state_ = 0;
};

}  // namespace engine
