// Which widget a touch reaches: depth order, modal panels, disabled hit areas, clicks and drags.
#include "engine/ui/ui_router.h"

#include <gtest/gtest.h>

#include "engine/render/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_item.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_panel.h"
#include "ui_fixture.h"

namespace {

using engine::Button;
using engine::IsTouchTakenByUI;

// Adds buttons that count their own events. A test places them with MakeButton, touches the screen
// through the fixture and then reads the counters of the widgets that should, or should not, have
// been reached.
class UIRouterTest : public ui_test::UIFixture {
protected:
    // A button counting its events.
    struct Counted {
        Button* button;
        int presses = 0, releases = 0, clicks = 0;
    };
    Counted* MakeButton(std::string name, glm::vec2 center, glm::vec2 size, int depth,
                        engine::Object* parent = nullptr) {
        auto* w = Make(std::move(name), center, size, parent);
        w->depth = depth;
        // The counters are held by unique_ptr, so their addresses stay fixed when the vector
        // grows. The listeners and the tests keep such a raw pointer, while the fixture owns the
        // object.
        auto& c = counted_.emplace_back(std::make_unique<Counted>());
        c->button = w->gameObject().AddComponent<Button>();
        Counted* raw = c.get();
        raw->button->onPress.Add(nullptr, "p", [raw] { ++raw->presses; });
        raw->button->onRelease.Add(nullptr, "r", [raw] { ++raw->releases; });
        raw->button->onClick.Add(nullptr, "c", [raw] { ++raw->clicks; });
        return raw;
    }

private:
    std::vector<std::unique_ptr<Counted>> counted_;
};

TEST_F(UIRouterTest, TheTopWidgetGetsThePressAndTheClick) {
    Counted* below = MakeButton("Below", {100, 100}, {100, 100}, 5);
    Counted* above = MakeButton("Above", {120, 100}, {100, 100}, 6);
    // Made later but drawn lower: depth decides, not creation order.
    Counted* later = MakeButton("Later", {100, 100}, {100, 100}, 1);

    // Above covers x from 70 to 170, Below and Later from 50 to 150. So 110 lies in all three and
    // 60 in the lower two, where depth 5 beats depth 1.
    Tap({110, 100});
    EXPECT_EQ(above->presses, 1);
    EXPECT_EQ(above->releases, 1);
    EXPECT_EQ(above->clicks, 1);
    EXPECT_EQ(below->presses + later->presses, 0);

    Tap({60, 100});  // outside Above
    EXPECT_EQ(below->clicks, 1);
}

TEST_F(UIRouterTest, APanelOrdersEverythingInItAboveLowerPanels) {
    // The panel has no size and no hit area of its own; its part here is to order what is inside
    // it.
    auto* dialog = Make<engine::UIPanel>("Dialog", {0, 0}, {0, 0}, nullptr, false);
    dialog->panelDepth = 10;
    // Panel depth is compared before widget depth, so -50 inside the panel of depth 10 still beats
    // 50 outside it.
    Counted* inDialog = MakeButton("Ok", {100, 100}, {100, 100}, -50, &dialog->gameObject());
    Counted* outside = MakeButton("Behind", {100, 100}, {100, 100}, 50);
    Tap({100, 100});
    EXPECT_EQ(inDialog->clicks, 1);
    EXPECT_EQ(outside->clicks, 0);
}

TEST_F(UIRouterTest, AModalPanelTakesEveryTouchFromWidgetsAndTheWorldBeneath) {
    Counted* beneath = MakeButton("Beneath", {100, 100}, {100, 100}, 0);
    // The dialog covers (210, 490) to (510, 790). The touches at (100, 100) and (600, 1200) fall
    // outside it, so it is the modal flag and not the dialog's area that takes them.
    auto* modal = Make<engine::UIPanel>("Dialog", {360, 640}, {300, 300}, nullptr, false);
    modal->panelDepth = 5;
    modal->modal = true;
    // The position is relative to the dialog, which puts this button at (360, 640) on the screen.
    Counted* ok = MakeButton("Ok", {0, 0}, {100, 50}, 0, &modal->gameObject());

    Down({100, 100});  // a button beneath, far outside the dialog
    EXPECT_TRUE(IsTouchTakenByUI(world, 0));
    Up({100, 100});
    EXPECT_EQ(beneath->presses, 0);
    EXPECT_EQ(beneath->clicks, 0);

    Down({600, 1200}, 1);  // empty screen: still the dialog's
    EXPECT_TRUE(IsTouchTakenByUI(world, 1));
    Up({600, 1200}, 1);

    Tap({360, 640});
    EXPECT_EQ(ok->clicks, 1);

    // Hiding the dialog lifts the block: the same empty spot now belongs to the world, and the
    // button beneath answers again.
    modal->gameObject().SetActive(false);
    Down({600, 1200}, 2);
    EXPECT_FALSE(IsTouchTakenByUI(world, 2));
    Up({600, 1200}, 2);
    Tap({100, 100});
    EXPECT_EQ(beneath->clicks, 1);
}

TEST_F(UIRouterTest, ADisabledHitAreaGetsNothingAndLetsTheTouchThrough) {
    Counted* below = MakeButton("Below", {100, 100}, {100, 100}, 0);
    Counted* above = MakeButton("Above", {100, 100}, {100, 100}, 1);
    // Just the hit area is switched off, not the button. The touch then passes to the next widget
    // below, and to the world once no widget is left to take it.
    above->button->gameObject().GetComponent<engine::HitArea>()->SetEnabled(false);
    Tap({100, 100});
    EXPECT_EQ(above->presses + above->releases + above->clicks, 0);
    EXPECT_EQ(below->clicks, 1);

    below->button->gameObject().GetComponent<engine::HitArea>()->SetEnabled(false);
    Down({100, 100});
    EXPECT_FALSE(IsTouchTakenByUI(world, 0));  // the world gets it
    Up({100, 100});
}

TEST_F(UIRouterTest, ANotEnabledButtonTakesTheTouchButRaisesNothing) {
    Counted* below = MakeButton("Below", {100, 100}, {100, 100}, 0);
    Counted* above = MakeButton("Above", {100, 100}, {100, 100}, 1);
    // Here the hit area stays on, so the touch stops at this button: it raises no press or click
    // itself, and neither the button below nor the world gets the touch.
    above->button->SetIsEnabled(false);
    Down({100, 100});
    EXPECT_TRUE(IsTouchTakenByUI(world, 0));
    Up({100, 100});
    EXPECT_EQ(above->presses + above->clicks, 0);
    EXPECT_EQ(below->presses, 0);
    EXPECT_EQ(above->button->state(), engine::ButtonState::Disabled);
}

TEST_F(UIRouterTest, AReleaseElsewhereOrAfterALongMoveIsNoClick) {
    Counted* b = MakeButton("B", {100, 100}, {100, 100}, 0);
    Down({100, 100});
    // The release goes to the button that took the press, even this far outside it, so code that
    // starts something on a press can rely on the end.
    Up({400, 400});
    EXPECT_EQ(b->presses, 1);
    EXPECT_EQ(b->releases, 1);  // press and release always pair
    EXPECT_EQ(b->clicks, 0);

    // Both ends lie inside the button, which spans x from 50 to 150, so it is the distance
    // travelled that rules out the click.
    Down({80, 100});
    Move({130, 100});  // 50 units of travel, back inside the button
    Up({130, 100});
    EXPECT_EQ(b->clicks, 0);
}

TEST_F(UIRouterTest, TheMousePointerHoversAndAPressShowsThePressedPicture) {
    Counted* b = MakeButton("B", {100, 100}, {100, 100}, 0);
    auto* sprite = b->button->gameObject().AddComponent<engine::SpriteWidget>();
    // The button swaps its state pictures on this sprite, which the test reads back.
    b->button->target = sprite;
    // The textures are alike, so the name is what tells the pictures apart below.
    const auto picture = [](const char* name) {
        auto texture = engine::Texture2D::Create(4, 4);
        auto s = engine::Sprite::Create(texture);
        s->name = name;
        return s;
    };
    b->button->SetNormalSprite(picture("normal"));
    b->button->hoverSprite = picture("hover");
    b->button->pressedSprite = picture("pressed");

    world.input().MouseMove({100, 100});
    runner.RunFrame();
    EXPECT_EQ(sprite->sprite->name, "hover");
    world.input().MouseButtonDown({100, 100});
    runner.RunFrame();
    EXPECT_EQ(sprite->sprite->name, "pressed");
    // The pointer is still over the button after the release, so the picture goes back to hover
    // and not to normal.
    world.input().MouseButtonUp({100, 100});
    runner.RunFrame();
    EXPECT_EQ(sprite->sprite->name, "hover");
    EXPECT_EQ(b->clicks, 1);
    world.input().MouseMove({400, 400});
    runner.RunFrame();
    EXPECT_EQ(sprite->sprite->name, "normal");
}

TEST_F(UIRouterTest, TouchesOnNothingAreTheWorlds) {
    MakeButton("B", {100, 100}, {100, 100}, 0);
    // Who owns a touch is settled when it goes down, and later moves do not change it.
    Down({500, 500});
    EXPECT_FALSE(IsTouchTakenByUI(world, 0));
    Move({100, 100});  // sliding onto a button later does not hand it over
    EXPECT_FALSE(IsTouchTakenByUI(world, 0));
    Up({100, 100});
}

TEST_F(UIRouterTest, AWidgetScaledByTheUICameraIsHitWhereItIsDrawn) {
    root->manualHeight = 640;  // 2 pixels per UI unit on a 1280-pixel-high screen
    Counted* b = MakeButton("B", {100, 100}, {50, 50}, 0);
    // Pixel (200, 200) is UI point (100, 100), the centre of the button, which spans 75 to 125
    // units on both axes.
    Tap({200, 200});
    EXPECT_EQ(b->clicks, 1);
    Tap({100, 100});  // UI point (50, 50): outside
    EXPECT_EQ(b->clicks, 1);
}

TEST_F(UIRouterTest, DragsOnAButtonInAScrollViewScrollTheView) {
    auto* view = Make<engine::ScrollView>("List", {360, 640}, {400, 400});
    auto* content = world.CreateObject("Content", &view->gameObject());
    view->content = content;
    // The item is taller than the view and lies under the touched point, so the press starts on
    // the button and the view has to take over the drag.
    Counted* item = MakeButton("Item", {0, 0}, {300, 1000}, 0, content);

    Down({360, 640});
    // The two moves of 60 add up to the 120 expected below, so the whole travel since the press
    // counts, the first move included.
    Move({360, 700});
    Move({360, 760});
    EXPECT_NEAR(content->transform().localPosition().y, 120.0f, 1e-3f);
    Up({360, 760});
    EXPECT_EQ(item->presses, 1);
    EXPECT_EQ(item->clicks, 0);  // it scrolled, so it was no click
}

TEST_F(UIRouterTest, ADraggedItemDropsOnTheSurfaceBeneathOrGoesBack) {
    auto* slot = Make("Slot", {500, 500}, {100, 100});
    auto* surface = slot->gameObject().AddComponent<engine::DropSurface>();
    auto* piece = Make("Piece", {100, 100}, {50, 50});
    // Once dropped, the piece overlaps the slot. Its higher depth lets the second press at (500,
    // 500) pick it up instead of hitting the slot.
    piece->depth = 1;
    piece->gameObject().AddComponent<engine::DragItem>();
    int drops = 0;
    surface->onDrop.Add(nullptr, "d", [&](engine::DragItem&) { ++drops; });

    Down({100, 100});
    Move({300, 300});
    Move({500, 500});
    Up({500, 500});
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(glm::vec2(piece->transform().position()), glm::vec2(500, 500));

    // The slot spans x from 450 to 550, so 300 misses it. The piece returns to where this drag
    // began, the slot's centre, and not to its first place at (100, 100).
    Down({500, 500});
    Move({300, 500});
    Up({300, 500});
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(glm::vec2(piece->transform().position()), glm::vec2(500, 500));
}

TEST_F(UIRouterTest, AnchorsFollowTheScreenAndTheSafeArea) {
    auto* bar = Make("Bar", {0, 0}, {100, 80}, nullptr, false);
    bar->pivot = {0.5f, 1.0f};
    // Left and right are both anchored, so the width follows from the screen: from 10 to 720 - 10
    // is 700. Of the vertical edges just the top is anchored, so the height stays 80 and the bar
    // hangs from 1200 down to 1120.
    bar->anchors.left = {true, engine::AnchorTarget::Screen, 0.0f, 10.0f};
    bar->anchors.right = {true, engine::AnchorTarget::Screen, 1.0f, -10.0f};
    bar->anchors.top = {true, engine::AnchorTarget::SafeArea, 1.0f, 0.0f};
    engine::UIRouter::Of(world).SetSafeArea({{0, 0}, {720, 1200}});  // a notch of 80 pixels
    runner.RunFrame();
    EXPECT_FLOAT_EQ(bar->size.x, 700.0f);
    EXPECT_FLOAT_EQ(bar->size.y, 80.0f);
    EXPECT_EQ(bar->uiRect().min, glm::vec2(10, 1120));
    EXPECT_EQ(bar->uiRect().max, glm::vec2(710, 1200));

    world.SetScreenSize({1080, 1920});
    // A default rectangle stands for the whole screen and not for an empty area, so the top edge
    // moves to 1920.
    engine::UIRouter::Of(world).SetSafeArea({});
    runner.RunFrame();
    EXPECT_EQ(bar->uiRect().max, glm::vec2(1070, 1920));
}

}  // namespace
