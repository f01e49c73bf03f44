/*
 * Checks gradients whose colour and alpha run on two separate key tracks that are evaluated at the
 * same time value and joined into one vec4. Blend mixes neighbouring keys, Fixed steps between
 * them, and times beyond the end keys hold the end values. Unusable keys are replaced or dropped
 * with a warning, so evaluation still has a colour to return.
 */
#include "engine/math/gradient.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

void ExpectColor(glm::vec4 actual, glm::vec4 expected, float t) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "channel " << i << " at t " << t;
    }
}

// Red at 0.2, blue at 0.6 (given out of order); alpha 1 at 0.5 and 0 at 1.
Gradient RedToBlue(GradientMode mode) {
    Gradient g;
    // The first list holds colours with their times, the second alphas with theirs. SetKeys has to
    // sort them, as blue at 0.6 comes before red at 0.2.
    g.SetKeys({{glm::vec3(0, 0, 1), 0.6f}, {glm::vec3(1, 0, 0), 0.2f}},
              {{1.0f, 0.5f}, {0.0f, 1.0f}});
    g.SetMode(mode);
    return g;
}

TEST(Gradient, BlendAtKeysBetweenAndOutside) {
    const Gradient g = RedToBlue(GradientMode::Blend);
    // At 0.3 the colour is (0.3 - 0.2) / 0.4 = 0.25 of the way to blue while alpha still holds 1.
    // At 0.6 alpha is 0.2 of the way from 0.5 to 1, giving 0.8.
    const struct {
        float t;
        glm::vec4 color;
    } cases[] = {
        {-1.0f, {1, 0, 0, 1}},        {0.0f, {1, 0, 0, 1}},       {0.2f, {1, 0, 0, 1}},
        {0.3f, {0.75f, 0, 0.25f, 1}}, {0.4f, {0.5f, 0, 0.5f, 1}}, {0.6f, {0, 0, 1, 0.8f}},
        {0.75f, {0, 0, 1, 0.5f}},     {1.0f, {0, 0, 1, 0}},       {2.0f, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) ExpectColor(g.Evaluate(c.t), c.color, c.t);
}

TEST(Gradient, FixedHoldsEachKeyUpToItsTime) {
    const Gradient g = RedToBlue(GradientMode::Fixed);
    // A key's value holds up to and including its own time: 0.2 is still red and 0.21 already
    // blue. Alpha does the same around 0.5.
    const struct {
        float t;
        glm::vec4 color;
    } cases[] = {
        {0.1f, {1, 0, 0, 1}}, {0.2f, {1, 0, 0, 1}},  {0.21f, {0, 0, 1, 1}},
        {0.5f, {0, 0, 1, 1}}, {0.51f, {0, 0, 1, 0}}, {0.9f, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) ExpectColor(g.Evaluate(c.t), c.color, c.t);
}

TEST(Gradient, TwoColourConstructorAndDefault) {
    const Gradient g(glm::vec4(0, 0.2f, 0.4f, 0), glm::vec4(1, 1, 1, 1));
    ExpectColor(g.Evaluate(0.0f), {0, 0.2f, 0.4f, 0}, 0.0f);
    ExpectColor(g.Evaluate(0.5f), {0.5f, 0.6f, 0.7f, 0.5f}, 0.5f);
    ExpectColor(g.Evaluate(1.0f), {1, 1, 1, 1}, 1.0f);
    // A gradient without any keys set is opaque white.
    ExpectColor(Gradient().Evaluate(0.3f), {1, 1, 1, 1}, 0.3f);
}

TEST(Gradient, BadKeysAreReplacedOrDroppedWithAWarning) {
    LogCapture capture;
    Gradient g;
    g.SetKeys({{glm::vec3(0, 1, 0), std::nanf("")}}, {{0.5f, 1.5f}});
    // The NaN-timed colour key is dropped, leaving white; the alpha key's time is clamped to 1.
    ExpectColor(g.Evaluate(0.5f), {1, 1, 1, 0.5f}, 0.5f);
    EXPECT_EQ(g.alphaKeys().front().time, 1.0f);
    EXPECT_TRUE(capture.Contains("Gradient: dropped keys whose time is not a number"));
    EXPECT_TRUE(capture.Contains("Gradient: no colour keys given; using white"));
    // One key is left on each track, so a NaN time must give that same colour. The last argument
    // only labels a failure message.
    ExpectColor(g.Evaluate(std::nanf("")), {1, 1, 1, 0.5f}, 0.0f);
}

}  // namespace
}  // namespace engine
