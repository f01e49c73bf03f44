#pragma once
// Screenshot tests compare a rendered picture with a recorded one: a pixel differs when any
// channel is more than `tolerance` levels apart, and the pictures match while at most
// `maxDifferingFraction` of the pixels differ.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture2d.h"

namespace test_support {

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

// Null when the file is missing or is no PNG.
std::shared_ptr<engine::Texture2D> ReadPng(const std::filesystem::path& file);
bool WritePng(const engine::Texture2D& picture, const std::filesystem::path& file);

// Compares with <references>/<name>.png, `references` being a folder of the source tree such as
// "tests/platform/sdl/references". With SQUISH_BLESS=1 in the environment it records the
// picture as the new reference instead. A mismatch writes <name>.actual.png and
// <name>.difference.png to screenshot_failures/ under the working folder and fails the test.
void ExpectMatchesReference(const engine::Texture2D& picture, std::string_view references,
                            const std::string& name);

}  // namespace test_support
