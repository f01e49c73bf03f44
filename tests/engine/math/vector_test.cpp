/*
 * Checks the limits of stepping towards a point, normalizing and comparing glm vectors. Each test
 * feeds literal values to one helper and shares no state with the others. Results that must be
 * exact use EXPECT_EQ, and the rest allow a tolerance.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace engine {
namespace {

TEST(MoveTowardsVector, StepsAlongTheLineWithoutOvershooting) {
    // The line is 5 long, so a step of 2.5 covers half of it: (1.5, 2, 0).
    const glm::vec3 step = MoveTowards(glm::vec3(0.0f), glm::vec3(3.0f, 4.0f, 0.0f), 2.5f);
    EXPECT_FLOAT_EQ(step.x, 1.5f);
    EXPECT_FLOAT_EQ(step.y, 2.0f);
    EXPECT_EQ(step.z, 0.0f);
    // Only 1 away with a step of 5: the result is the target itself, not a point past it.
    EXPECT_EQ(MoveTowards(glm::vec3(1.0f), glm::vec3(1.0f, 2.0f, 1.0f), 5.0f),
              glm::vec3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(MoveTowards(glm::vec3(1.0f), glm::vec3(1.0f), 0.0f), glm::vec3(1.0f));
}

TEST(SafeNormalize, NeverGivesNaN) {
    const float inf = std::numeric_limits<float>::infinity();
    // The 5e-6 case is about 8.7e-6 long, while 2e-5 below must still normalize, so the cutoff
    // lies between them.
    const glm::vec3 zeroCases[] = {
        glm::vec3(0.0f),
        glm::vec3(1e-6f, 0.0f, 0.0f),
        glm::vec3(5e-6f, 5e-6f, 5e-6f),
        glm::vec3(std::nanf(""), 1.0f, 0.0f),
        glm::vec3(inf, 0.0f, 0.0f),
    };
    for (const glm::vec3& v : zeroCases) {
        EXPECT_EQ(SafeNormalize(v), glm::vec3(0.0f)) << v.x << " " << v.y << " " << v.z;
    }

    const glm::vec3 unitCases[] = {
        glm::vec3(3.0f, 0.0f, 4.0f),
        glm::vec3(2e-5f, 0.0f, 0.0f),
        glm::vec3(1e30f, -1e30f, 1e30f),  // the squared length overflows a float
        glm::vec3(0.0f, -7.0f, 0.0f),
    };
    for (const glm::vec3& v : unitCases) {
        const glm::vec3 unit = SafeNormalize(v);
        EXPECT_NEAR(glm::length(unit), 1.0f, 1e-6f) << v.x << " " << v.y << " " << v.z;
        // Length alone would also accept a flipped vector.
        EXPECT_GT(glm::dot(unit, v), 0.0f);
    }
    EXPECT_EQ(SafeNormalize(glm::vec3(0.0f, -7.0f, 0.0f)), glm::vec3(0.0f, -1.0f, 0.0f));
}

TEST(ApproxEqualVector, ThresholdIsASquaredDistanceOf1e10) {
    // Distances just under and just over 1e-5.
    EXPECT_TRUE(ApproxEqual(glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(ApproxEqual(glm::vec3(0.0f), glm::vec3(0.0f, 9.9e-6f, 0.0f)));
    EXPECT_FALSE(ApproxEqual(glm::vec3(0.0f), glm::vec3(0.0f, 1.01e-5f, 0.0f)));
    // Three components of 7e-6 are 1.21e-5 apart, two only 9.9e-6.
    EXPECT_FALSE(ApproxEqual(glm::vec3(0.0f), glm::vec3(7e-6f, 7e-6f, 7e-6f)));
    EXPECT_TRUE(ApproxEqual(glm::vec2(0.0f), glm::vec2(7e-6f, 7e-6f)));
    EXPECT_FALSE(ApproxEqual(glm::vec2(0.0f), glm::vec2(0.0f, 1.01e-5f)));
    EXPECT_FALSE(ApproxEqual(glm::vec2(5.0f), glm::vec2(5.0f, 5.001f)));
}

}  // namespace
}  // namespace engine
