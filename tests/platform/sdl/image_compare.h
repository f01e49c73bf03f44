#pragma once
// Compares a rendered picture with a recorded one the way the screenshot tests agree to: a pixel
// differs when any channel is more than `tolerance` levels apart, and the pictures match while
// at most `maxDifferingFraction` of the pixels differ.
#include <cstddef>
#include <memory>

#include "engine/render/texture2d.h"

namespace testing_images {

struct Comparison {
    bool sameSize = false;
    size_t differing = 0;
    size_t total = 0;
    double differingFraction() const { return total ? double(differing) / double(total) : 1.0; }
    // The actual picture greyed out, with every differing pixel in red.
    std::shared_ptr<engine::Texture2D> difference;
};

inline constexpr int kTolerance = 4;
inline constexpr double kMaxDifferingFraction = 0.005;

Comparison Compare(const engine::Texture2D& actual, const engine::Texture2D& expected,
                   int tolerance = kTolerance);
bool Matches(const Comparison& c, double maxDifferingFraction = kMaxDifferingFraction);

}  // namespace testing_images
