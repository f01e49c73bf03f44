// The painter's numbers: pan and zoom held in their limits, the same drag panning as far at any
// frame rate, the pixel-perfect camera, and the names pictures are saved under.
#include "paint_photo/paint_photo_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/store/stored_date.h"

namespace {

using namespace paint_photo::rules;

TEST(PaintPhotoRulesTest, PanAndZoomStayInTheirLimits) {
    EXPECT_EQ(PanCamera({0, 0}, {-6000, 0}, {-5, -5}, {5, 5}), glm::vec2(5, 0));
    EXPECT_EQ(PanCamera({0, 0}, {60, -120}, {-5, -5}, {5, 5}), glm::vec2(-1, 2));
    EXPECT_FLOAT_EQ(Zoom(50, 300, 100, 0.5f, 10, 100), 100) << "fingers closing zoom out";
    EXPECT_FLOAT_EQ(Zoom(50, 100, 300, 0.5f, 10, 100), 10);
    EXPECT_FLOAT_EQ(Zoom(50, 100, 140, 0.5f, 10, 100), 30);
    EXPECT_FLOAT_EQ(Zoom(50, 100, NAN, 0.5f, 10, 100), 50);
}

// A drag of 300 pixels over one second, split into the frames of each rate.
TEST(PaintPhotoRulesTest, TheSameDragPansAsFarAtThirtySixtyAndAHundredFortyFourFrames) {
    for (int hz : {30, 60, 144}) {
        glm::vec2 p(0);
        for (int f = 0; f < hz; ++f) p = PanCamera(p, {300.0f / hz, 0}, {-50, -50}, {50, 50});
        EXPECT_NEAR(p.x, -300.0f / 60.0f, 1e-4f) << hz << " Hz";
    }
}

TEST(PaintPhotoRulesTest, PixelPerfectSizeIsHalfTheScreenInUnits) {
    EXPECT_FLOAT_EQ(PixelPerfectSize(1080, 100), 5.4f);
    EXPECT_FLOAT_EQ(PixelPerfectSize(1280, 100), 6.4f);
}

TEST(PaintPhotoRulesTest, ProductNamesThatCouldLeaveTheFolderAreRefused) {
    for (const char* ok : {"", "Slime", "squishbox", "My Slime 2"})
        EXPECT_TRUE(IsSafeProductName(ok)) << ok;
    for (const char* bad : {"..", "a/b", "..\\x", "/abs", "a\\b", ".", "x..y", "c:", "a\nb"})
        EXPECT_FALSE(IsSafeProductName(bad)) << bad;
}

TEST(PaintPhotoRulesTest, FileNamesCarryTheProductAndTheLocalTime) {
    const auto when = engine::StoredDate::FromLocal(2024, 3, 5, 7, 15, 2);
    EXPECT_EQ(CaptureFileName("Slime", when), "Slime_2024-03-05-071502.png");
    EXPECT_EQ(CaptureFileName("", when), "_2024-03-05-071502.png");
    EXPECT_EQ(NumberedFileName("Slime_1.png", 1), "Slime_1.png");
    EXPECT_EQ(NumberedFileName("Slime_1.png", 3), "Slime_1_3.png");
}

}  // namespace
