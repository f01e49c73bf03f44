/*
 * Turns one 64-bit state into integers, floats, yes/no draws and points. Every draw goes through
 * NextBits, which advances the state by one step, so results depend on the seed and on the calls
 * made before. Integer ranges and points may reject candidates and draw again, so they use a
 * varying number of steps.
 */
#include "engine/math/random.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr uint64_t kPcgMultiplier = 6364136223846793005ull;
constexpr uint64_t kPcgIncrement = 1442695040888963407ull;
constexpr float kLargest24Bits = 16777215.0f;  // 2^24 - 1

// Spreads nearby seeds (0, 1, 2, ...) over unrelated starting states.
uint64_t SplitMix64(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

void RandomStream::Seed(uint64_t seed) {
    state_ = SplitMix64(seed);
}

uint32_t RandomStream::NextBits() {
    const uint64_t old = state_;
    state_ = old * kPcgMultiplier + kPcgIncrement;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59);
    // The mask turns a left shift of 32, undefined for a 32-bit value, into 0 when rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

int RandomStream::Range(int a, int b) {
    // Returns without drawing, so an empty range leaves the stream where it was.
    if (a >= b) return a;
    // Widened before subtracting because b - a can overflow int; the widest span, 2^32 - 1, still
    // fits in 32 unsigned bits.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    // Lemire's multiply-and-reject: unbiased, and usually a single draw.
    uint64_t scaled = static_cast<uint64_t>(NextBits()) * span;
    if (static_cast<uint32_t>(scaled) < span) {
        // This is 2^32 mod span, worked out in 32 bits: 4 for a span of 6. Redrawing when the low
        // half is 0 to 3 leaves equally many products for each result. It is always below span, so
        // the outer test avoids the division for most small spans.
        const uint32_t rejectBelow = (0u - span) % span;
        while (static_cast<uint32_t>(scaled) < rejectBelow) {
            scaled = static_cast<uint64_t>(NextBits()) * span;
        }
    }
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(scaled >> 32));
}

float RandomStream::Value() {
    return static_cast<float>(NextBits() >> 8) / kLargest24Bits;
}

float RandomStream::Range(float a, float b) {
    const float value = a + (b - a) * Value();
    // (b - a) is rounded, so the end points could be missed by one unit without this.
    const float low = std::fmin(a, b);
    const float high = std::fmax(a, b);
    return value < low ? low : (value > high ? high : value);
}

bool RandomStream::Chance(float p) {
    const float draw = Value();
    // Value can return exactly 1, so draw < p alone would sometimes fail for p = 1.
    return p >= 1.0f || draw < p;
}

glm::vec2 RandomStream::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Rejecting the square's corners keeps the density even; about 79% of candidates pass.
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

glm::vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

glm::vec3 RandomStream::OnUnitSphere() {
    // Points very near the centre are skipped: their direction would be dominated by rounding.
    for (;;) {
        const glm::vec3 point = InsideUnitSphere();
        const float squaredLength = glm::dot(point, point);
        if (squaredLength > 1e-6f) return point / std::sqrt(squaredLength);
    }
}

}  // namespace engine
