// Fill amounts and nine-slice borders: how much of the picture shows, and which part of it.
#include "platform/sdl/picture_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::PictureMesh;

const engine::Rect kWhole{0, 0, 1, 1};

// Area covered, in units of the whole rectangle.
float Area(const PictureMesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec2 a = m.vertices[m.indices[i]].st;
        const glm::vec2 b = m.vertices[m.indices[i + 1]].st;
        const glm::vec2 c = m.vertices[m.indices[i + 2]].st;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

bool Covers(const PictureMesh& m, glm::vec2 p) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec2 a = m.vertices[m.indices[i]].st;
        const glm::vec2 b = m.vertices[m.indices[i + 1]].st;
        const glm::vec2 c = m.vertices[m.indices[i + 2]].st;
        auto side = [&](glm::vec2 u, glm::vec2 v) {
            return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
        };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

struct RadialCase {
    float amount;
    bool invert;
    glm::vec2 shown;   // a point inside the filled part
    glm::vec2 hidden;  // a point outside it
};

TEST(RadialFill, GrowsClockwiseFromTheTopAndCoversItsShare) {
    // Each eighth of a turn from the top sweeps an eighth of the square.
    const RadialCase cases[] = {
        {0.125f, false, {0.6f, 0.9f}, {0.4f, 0.9f}}, {0.25f, false, {0.9f, 0.6f}, {0.9f, 0.4f}},
        {0.5f, false, {0.9f, 0.1f}, {0.1f, 0.5f}},   {0.25f, true, {0.1f, 0.6f}, {0.9f, 0.6f}},
        {0.75f, true, {0.9f, 0.1f}, {0.9f, 0.6f}},   {1.0f, false, {0.1f, 0.9f}, {2.0f, 2.0f}},
    };
    for (const RadialCase& c : cases) {
        PictureMesh m;
        platform::FilledPicture(kWhole, engine::FillDirection::Radial360, c.invert, c.amount, m);
        SCOPED_TRACE(testing::Message() << "amount " << c.amount << " invert " << c.invert);
        EXPECT_NEAR(Area(m), c.amount, 1e-5f);
        EXPECT_TRUE(Covers(m, c.shown));
        EXPECT_FALSE(Covers(m, c.hidden));
    }
}

TEST(LinearFill, ShowsThePartOfThePictureUnderIt) {
    const engine::Rect atlasCell{0.5f, 0.25f, 0.25f, 0.5f};
    PictureMesh across;
    platform::FilledPicture(atlasCell, engine::FillDirection::Horizontal, false, 0.4f, across);
    PictureMesh down;
    platform::FilledPicture(atlasCell, engine::FillDirection::Vertical, true, 0.4f, down);
    float maxS = 0, maxU = 0, minT = 1, minV = 1;
    for (const auto& v : across.vertices) {
        maxS = std::max(maxS, v.st.x);
        maxU = std::max(maxU, v.uv.x);
    }
    for (const auto& v : down.vertices) {
        minT = std::min(minT, v.st.y);
        minV = std::min(minV, v.uv.y);
    }
    EXPECT_FLOAT_EQ(maxS, 0.4f);
    EXPECT_FLOAT_EQ(maxU, 0.5f + 0.25f * 0.4f);
    // Inverted vertical fills grow down from the top.
    EXPECT_FLOAT_EQ(minT, 0.6f);
    EXPECT_FLOAT_EQ(minV, 0.25f + 0.5f * 0.6f);

    PictureMesh none;
    platform::FilledPicture(kWhole, engine::FillDirection::Horizontal, false, 0.0f, none);
    EXPECT_TRUE(none.indices.empty());
}

TEST(SlicedPicture, BordersKeepTheirTexelsAndShrinkTogetherWhenTooWide) {
    PictureMesh m;
    // Left and right borders of 0.8 each cannot both fit: they meet in the middle.
    platform::SlicedPicture(kWhole, {0.8f, 0.1f, 0.8f, 0.1f}, {0.25f, 0.25f, 0.25f, 0.25f}, m);
    EXPECT_NEAR(Area(m), 1.0f, 1e-5f);
    for (const auto& v : m.vertices) {
        if (v.st.x == 0.5f) {
            EXPECT_FLOAT_EQ(v.uv.x, v.uv.x < 0.5f ? 0.25f : 0.75f);
        }
        // The corners' texture coordinates are the border's, whatever the stretch.
        if (v.st.y == 0.1f) {
            EXPECT_FLOAT_EQ(v.uv.y, 0.25f);
        }
    }
    // The stretched middle row is there; the middle column has shrunk to nothing.
    EXPECT_EQ(m.indices.size(), 6u * 6u);
}

}  // namespace
