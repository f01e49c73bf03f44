/*
 * Checks which value changes reach a listener: the fixture records each notified value, so a test
 * can compare the whole sequence.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

class SliderTest : public ui_test::UIFixture {
protected:
    engine::Slider* slider = Make<engine::Slider>("Spring", {300, 300}, {200, 40});
    std::vector<float> changes;
    void SetUp() override {
        slider->onChange.Add(nullptr, "c", [this](float v) { changes.push_back(v); });
    }
};

TEST_F(SliderTest, AValueSetFromCodeDoesNotNotify) {
    slider->SetValue(0.7f);
    slider->SetValue(5.0f);
    runner.RunFrames(2);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, ThePlayersPressAndDragNotifyWithThePositionAlongTheSlider) {
    auto* fill =
        Make<engine::SpriteWidget>("Fill", {0, 0}, {200, 40}, &slider->gameObject(), false);
    slider->foreground = fill;
    // The slider is 200 wide and centred on 300, so it spans 200 to 400: 250 gives 50 / 200 =
    // 0.25, 350 gives 0.75, and 450 is held at 1. Lifting at the same spot adds no entry.
    Down({250, 300});  // a quarter along
    Move({350, 310});
    Move({450, 310});  // past the end
    Up({450, 310});
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
}

TEST_F(SliderTest, StepsSnapTheValue) {
    // Three steps allow 0, 0.5 and 1, so 0.3 goes to 0.5, and a press at 215, 0.075 along, goes to
    // 0.
    slider->numberOfSteps = 3;
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Down({215, 300});
    Up({215, 300});
    EXPECT_EQ(changes, (std::vector<float>{0.0f}));
}

}  // namespace
