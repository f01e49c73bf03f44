// The generated interface pictures: anti-aliased edges, transparent rounded corners, a colour
// wheel the picker can read, buttons that sink when pressed, and the same pixels every time.
#include "assets/generators/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/generators/pictures_recipes.h"
#include "assets/generators/pictures_shapes.h"
#include "engine/render/texture2d.h"
#include "engine/scene/resources.h"

namespace {

using engine::Sprite;
using engine::Texture2D;

const Sprite& Find(const std::string& name) {
    for (const auto& sprite : assets::GeneratedPictures()) {
        if (sprite->name == name) return *sprite;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, and a reference has to
    // be returned. The first picture stands in so that the rest of the test can run on.
    ADD_FAILURE() << "no picture " << name;
    return *assets::GeneratedPictures().front();
}

float Alpha(const Texture2D& t, int x, int y) {
    return t.GetPixel(x, y).a;
}

// The highest row with a pixel more than half covered.
int TopRow(const Texture2D& t) {
    // Rows count upwards from the bottom, so the search starts at the last one. A picture with no
    // such pixel gives -1.
    for (int y = t.height() - 1; y >= 0; --y) {
        for (int x = 0; x < t.width(); ++x) {
            if (Alpha(t, x, y) > 0.5f) return y;
        }
    }
    return -1;
}

// Draws a circle and compares every pixel with the true distance of its centre from the rim.
TEST(CanvasTest, EdgesCoverPixelsByHowMuchOfThemIsInside) {
    assets::Canvas canvas(32, 32);
    // A radius that is not whole lets the rim cut pixels at many different depths.
    const float radius = 10.3f;
    canvas.Draw(
        [&](glm::vec2 p) {
            return assets::shapes::Circle(p, {16, 16}, radius);
        },
        glm::vec4(1, 0.5f, 0, 1));
    const auto texture = canvas.ToTexture();
    float covered = 0;
    int partial = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float a = Alpha(*texture, x, y);
            covered += a;
            // Pixel centres lie at half coordinates. The distance is negative inside: pixel (24,
            // 16) has its centre 8.51 from the middle, so d is -1.79 and it must be fully covered,
            // while (26, 16) gives 0.21 and may be soft.
            const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) - radius;
            if (a > 0 && a < 1) {
                ++partial;
                EXPECT_LT(std::abs(d), 1.0f) << "soft only on the edge, at " << x << "," << y;
            }
            if (d < -1) {
                EXPECT_EQ(a, 1.0f);
            }
            if (d > 1) {
                EXPECT_EQ(a, 0.0f);
            }
        }
    }
    // The alphas add up to the area of the circle, here about 333.3 pixels, so edges that are soft
    // but too fat or too thin are caught as well.
    EXPECT_NEAR(covered, 3.14159f * radius * radius, 2.0f);
    // The rim is about 64.7 pixels long, so a count above 40 cannot come from a few soft spots.
    EXPECT_GT(partial, 40) << "the whole rim is anti-aliased";
    // Straight alpha, and the colour stays under the transparent pixels too.
    EXPECT_EQ(texture->pixels32()[0], glm::u8vec4(255, 128, 0, 0));
}

TEST(GeneratedPicturesTest, EveryPictureHasSoftEdgesAndClearCorners) {
    for (const auto& sprite : assets::GeneratedPictures()) {
        SCOPED_TRACE(sprite->name);
        const Texture2D& t = *sprite->texture();
        int partial = 0;
        // Each comparison adds 0 or 1, so this counts the pixels that are neither clear nor solid.
        for (const glm::u8vec4& p : t.pixels32()) partial += p.a > 0 && p.a < 255;
        EXPECT_GT(partial, t.width()) << "anti-aliased edges";
        const int w = t.width() - 1, h = t.height() - 1;
        // The first pair is spelled out because the type of the list is deduced from it; the bare
        // braces then become pairs too.
        for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
            EXPECT_EQ(Alpha(t, x, y), 0.0f) << "corner " << x << "," << y;
        }
        EXPECT_GT(Alpha(t, t.width() / 2, t.height() / 2), 0.8f) << "solid in the middle";
    }
}

// Inside the face's bounding box but outside its rounded corner, only the faint shadow shows.
TEST(GeneratedPicturesTest, PanelsAndButtonsHaveRoundedCornersAndSliceBorders) {
    struct Case {
        const char* name;
        int cornerX, cornerY;  // just inside the face's bounding box, at its bottom left
    };
    // The pressed button's corner is at row 17 and the plain one's at row 23, the same 6 rows that
    // PressedButtonsSinkOntoTheirLip measures at the top.
    for (const Case& c : {Case{"panel", 13, 16}, Case{"panel_dark", 13, 16},
                          Case{"button_green", 9, 23}, Case{"button_blue_pressed", 9, 17}}) {
        SCOPED_TRACE(c.name);
        const Sprite& sprite = Find(c.name);
        const Texture2D& t = *sprite.texture();
        EXPECT_LT(Alpha(t, c.cornerX, c.cornerY), 0.3f);
        // Twenty pixels further in on both axes is past the rounding and on the face itself.
        EXPECT_GT(Alpha(t, c.cornerX + 20, c.cornerY + 20), 0.85f);
        const glm::vec4 border = sprite.border();
        // Each border has to be wide enough to keep the rounded corner out of the part that
        // stretches, and opposite borders together must leave some middle to stretch.
        EXPECT_GT(std::min({border.x, border.y, border.z, border.w}), 24.0f);
        EXPECT_LT(border.x + border.z, float(t.width()));
        EXPECT_LT(border.y + border.w, float(t.height()));
    }
    // An icon is not sliced, so it has no border.
    EXPECT_EQ(Find("icon_coin").border(), glm::vec4(0));
}

TEST(GeneratedPicturesTest, PressedButtonsSinkOntoTheirLip) {
    for (const char* colour : {"green", "blue", "orange", "pink", "grey"}) {
        SCOPED_TRACE(colour);
        const std::string name = std::string("button_") + colour;
        // Rows count upwards, so a positive difference means the pressed face is lower.
        EXPECT_EQ(TopRow(*Find(name).texture()) - TopRow(*Find(name + "_pressed").texture()), 6);
    }
}

TEST(GeneratedPicturesTest, TheColourWheelHasHueAroundAndSaturationOutwards) {
    const Texture2D& wheel = *Find("color_wheel").texture();
    const int c = wheel.width() / 2;
    // Far enough out for full saturation, yet inside the soft rim, as the alpha of exactly 1 below
    // requires.
    const float r = 118;
    struct Case {
        float degrees;
        glm::vec3 colour;
    };
    // Yellow at 60 degrees lies between red and green, so it checks the blend between the main
    // colours and the direction of the turn.
    for (const Case& k :
         {Case{0, {1, 0, 0}}, Case{120, {0, 1, 0}}, Case{240, {0, 0, 1}}, Case{60, {1, 1, 0}}}) {
        SCOPED_TRACE(k.degrees);
        const float a = glm::radians(k.degrees);
        // int() drops the fraction: at 120 degrees the sine gives 102.19 and row 102 above the
        // centre is read. The tolerance of 0.1 leaves room for that shift.
        const glm::vec4 p = wheel.GetPixel(c + int(r * std::cos(a)), c + int(r * std::sin(a)));
        EXPECT_NEAR(p.r, k.colour.r, 0.1f);
        EXPECT_NEAR(p.g, k.colour.g, 0.1f);
        EXPECT_NEAR(p.b, k.colour.b, 0.1f);
        EXPECT_EQ(p.a, 1.0f);
    }
    const glm::vec4 middle = wheel.GetPixel(c, c);
    EXPECT_GT(std::min({middle.r, middle.g, middle.b}), 0.97f) << "white at the centre";
    // The picker ignores pixels below 0.8 alpha: off the wheel, and at its very rim.
    EXPECT_LT(Alpha(wheel, 8, 8), 0.8f);
    EXPECT_LT(Alpha(wheel, c + 127, c), 0.8f);
    // The rim keeps its colour though it is nearly transparent.
    EXPECT_GT(wheel.GetPixel(c + 126, c).r, 0.95f);
}

// Runs the recipes afresh and compares them by index with the kept pictures, so the groups must
// stand in the order GeneratedPictures uses, with the colour wheel first. A new group has to be
// added here at the same place.
TEST(GeneratedPicturesTest, PaintedAgainTheyAreTheSamePixels) {
    std::vector<assets::pictures::Recipe> recipes = {assets::pictures::ColorWheel};
    for (auto group : {assets::pictures::Panels(), assets::pictures::Buttons(),
                       assets::pictures::Icons(), assets::pictures::BonusPictures(),
                       assets::pictures::PaintPop(), assets::pictures::PromotionBanner()}) {
        recipes.insert(recipes.end(), group.begin(), group.end());
    }
    const auto& cached = assets::GeneratedPictures();
    // Checked first because the loop indexes the kept list by the recipe's number.
    ASSERT_EQ(recipes.size(), cached.size());
    for (size_t i = 0; i < recipes.size(); ++i) {
        const assets::pictures::Picture fresh = recipes[i]();
        SCOPED_TRACE(fresh.name);
        EXPECT_EQ(fresh.name, cached[i]->name);
        const auto texture = fresh.canvas.ToTexture();
        const auto a = texture->pixels32();
        const auto b = cached[i]->texture()->pixels32();
        // Given both ends of both ranges, std::equal also returns false when the sizes differ and
        // does not read past the shorter one.
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
    }
}

TEST(GeneratedPicturesTest, RegisteredAsSpritesUnderUi) {
    engine::Resources resources;
    assets::RegisterGeneratedPictures(resources);
    EXPECT_EQ(resources.List("UI/").size(), assets::GeneratedPictures().size())
        << "no two pictures share a name";
    for (const char* path : {"UI/panel", "UI/button_green_pressed", "UI/icon_sound_off",
                             "UI/icon_video", "UI/color_wheel"}) {
        EXPECT_TRUE(resources.Has<Sprite>(path)) << path;
    }
}

}  // namespace
