#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

// A 400 x 400 view over a list 1000 units high, scrolling vertically.
class ScrollViewTest : public ui_test::UIFixture {
protected:
    engine::ScrollView* view = Make<engine::ScrollView>("View", {360, 640}, {400, 400});
    engine::Object* content = world.CreateObject("Content", &view->gameObject());
    void SetUp() override {
        view->content = content;
        Make("List", {0, 0}, {300, 1000}, content, false);
        view->ResetPosition();
    }
    float y() const { return content->transform().localPosition().y; }
    // Drags without lifting; returns where the finger is.
    glm::vec2 Drag(float dy, int frames) {
        Down({360, 640});
        for (int i = 1; i <= frames; ++i) Move({360, 640 + dy * static_cast<float>(i)});
        return {360, 640 + dy * static_cast<float>(frames)};
    }
};

TEST_F(ScrollViewTest, ResetPutsTheTopOfTheContentAtTheTopOfTheView) {
    EXPECT_FLOAT_EQ(y(), -300.0f);  // list top at the view's top edge
    content->transform().SetLocalPosition({0, 120, 0});
    view->ResetPosition();
    EXPECT_FLOAT_EQ(y(), -300.0f);
    EXPECT_FLOAT_EQ(content->transform().localPosition().x, 0.0f);  // across is left alone
}

TEST_F(ScrollViewTest, ReleasedContentCoastsThenStopsWithinBounds) {
    const glm::vec2 finger = Drag(40, 3);
    EXPECT_FLOAT_EQ(y(), -300.0f + 120.0f);  // with the finger, no further
    Up(finger);
    runner.RunFrame();
    EXPECT_GT(y(), -300.0f + 130.0f);  // momentum carries it on after the release
    runner.RunFrames(60);
    EXPECT_EQ(view->velocity(), glm::vec2(0.0f));
    EXPECT_GE(y(), -300.0f);
    EXPECT_LE(y(), 300.0f);
}

TEST_F(ScrollViewTest, ContentPulledPastItsEndSpringsBack) {
    const glm::vec2 finger = Drag(-30, 2);  // pulls the list's top down into the view
    EXPECT_FLOAT_EQ(y(), -360.0f);
    Up(finger);
    runner.RunFrames(30);
    EXPECT_FLOAT_EQ(y(), -300.0f);
}

TEST_F(ScrollViewTest, CenterOnBringsAChildToTheMiddleWithinBounds) {
    auto* near = Make("Near", {0, 300}, {100, 100}, content, false);
    auto* far = Make("Far", {0, -480}, {100, 40}, content, false);
    view->CenterOn(near->gameObject());
    EXPECT_FLOAT_EQ(y(), -300.0f);  // centring would pull the top in: held at the end
    view->CenterOn(far->gameObject());
    EXPECT_FLOAT_EQ(y(), 300.0f);   // held at the other end
}

}  // namespace
