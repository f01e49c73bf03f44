// The UI kit's widgets as a player meets them: through taps and drags on a 720 × 1280 screen of
// one UI unit a pixel, with the game's generated pictures.
#include "core/ui_kit.h"

#include <gtest/gtest.h>

#include "assets/generators/pictures.h"
#include "core/ui_kit_toast.h"
#include "engine/core/world.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_router.h"
#include "platform/headless/headless_runner.h"

namespace {

class UiKitTest : public ::testing::Test {
protected:
    UiKitTest() {
        // Widgets look their sprites up by name in the world's resources, so the pictures are
        // registered before any test builds one.
        assets::RegisterGeneratedPictures(world.resources());
        uiRoot->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    }

    // Press and release each get a frame of their own, so a test can look at the held state
    // between them.
    void Down(glm::vec2 p) {
        world.input().PointerDown(0, p);
        runner.RunFrame();
    }
    void Up(glm::vec2 p) {
        world.input().PointerUp(0, p);
        runner.RunFrame();
    }
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }

    engine::World world;
    // Frames of 1/8 second are exact in binary, so sums of them carry no rounding error. Members
    // are initialised in declaration order, so world has to stay above the runner and the objects
    // made from it.
    platform::HeadlessRunner runner{world, 1.0 / 8.0};
    engine::Object* uiRoot = world.CreateObject("UI Root");
    // Owns the handlers, as a screen's component would.
    engine::Component* owner = world.CreateObject("Screen")->AddComponent<engine::Component>();
};

TEST_F(UiKitTest, AButtonShowsItsPressedPictureWhileHeldAndClicksWhileItsOwnerLives) {
    engine::Button* green =
        core::AddButton(*uiRoot, "Green", "button_green", {200, 300}, {200, 90}, 0);
    engine::Button* close =
        core::AddButton(*uiRoot, "Close", "icon_close", {500, 300}, {84, 84}, 0);
    int clicks = 0;
    core::OnClick(*green, *owner, [&clicks] { ++clicks; });
    const auto pressedGreen = world.resources().Load<engine::Sprite>("UI/button_green_pressed");
    const auto closeFace = world.resources().Load<engine::Sprite>("UI/icon_close");

    Down({200, 300});
    EXPECT_EQ(green->target->sprite, pressedGreen);
    Up({200, 300});
    EXPECT_NE(green->target->sprite, pressedGreen);
    EXPECT_EQ(clicks, 1);
    Down({500, 300});
    EXPECT_EQ(close->target->sprite, closeFace) << "a picture with no pressed one keeps its face";
    Up({500, 300});

    // Only the handler's owner goes; the button stays on screen and can still be tapped. The frame
    // that follows lets the destruction take effect.
    world.Destroy(&owner->gameObject());
    runner.RunFrame();
    Tap({200, 300});
    EXPECT_EQ(clicks, 1) << "no handler outlives its owner";
}

TEST_F(UiKitTest, AModalCardTakesEveryTouchWhileShownAndItsCornerIconClosesIt) {
    int underneath = 0;
    core::OnClick(*core::AddButton(*uiRoot, "Under", "button_blue", {360, 640}, {300, 100}, 0),
                  *owner, [&underneath] { ++underneath; });
    const core::ModalCard card = core::AddModalCard(*uiRoot, "Card", "Title", {600, 660});
    // The handler captures card by reference, which holds because card outlives every tap in this
    // test.
    core::OnClick(*core::AddCloseButton(card, 3), *owner, [&card] { card.root->SetActive(false); });
    // A confirming button elsewhere on the card takes its own taps, not the screen's.
    int confirmed = 0;
    core::OnClick(*core::AddConfirmButton(card, "button_green", "Yes", 3), *owner,
                  [&confirmed] { ++confirmed; });

    card.root->SetActive(true);
    // The first tap lands on the card right over the button, the second outside the card, whose
    // left edge is at x = 60.
    Tap({360, 640});
    Tap({40, 40});
    EXPECT_EQ(underneath, 0) << "nothing under the card gets a touch, on the card or beside it";
    // The card's centre is at y = 640 and half its height is 330, so its bottom is at 310 and the
    // button at 310 + 110 = 420.
    Tap({360, 640 - 330 + 110});
    EXPECT_EQ(confirmed, 1) << "the confirming button sits 110 units above the card's bottom";
    // The card spans 60..660 by 310..970; the icon sits in its top right corner.
    Tap({620, 930});
    EXPECT_FALSE(card.root->activeSelf());
    Tap({360, 640});
    EXPECT_EQ(underneath, 1) << "a hidden card takes nothing";
}

TEST_F(UiKitTest, APinnedWidgetKeepsItsSizeAndItsPlaceInTheSafeArea) {
    engine::SpriteWidget* badge =
        core::AddPicture(*uiRoot, "Badge", "panel_dark", {0, 0}, {200, 60}, 0);
    // {1, 0} picks the safe area's bottom right corner, and the offset is measured from there to
    // the badge's centre.
    core::PinToSafeArea(*badge, {1, 0}, {-120, 50});
    // A banner of 100 pixels along the bottom.
    engine::UIRouter::Of(world).SetSafeArea({{0, 100}, {720, 1280}});
    // The safe area changes after the pinning, so a frame has to run before the new place can be
    // read. The corner moves from y = 0 to y = 100, which puts the centre at (600, 150).
    runner.RunFrame();
    const engine::UIRect rect = badge->uiRect();
    EXPECT_FLOAT_EQ(rect.center().x, 720 - 120);
    EXPECT_FLOAT_EQ(rect.center().y, 100 + 50);
    EXPECT_FLOAT_EQ(rect.size().x, 200);
    EXPECT_FLOAT_EQ(rect.size().y, 60);
}

TEST_F(UiKitTest, ASliderFollowsThePlayersDragWithItsFillAndThumb) {
    engine::Slider* slider = core::AddSlider(*uiRoot, "Slider", {360, 500}, {400, 34}, 0);
    // Starts outside the slider's 0 to 1, so a callback that never came cannot pass for a value.
    float told = -1;
    slider->onChange.Add(owner, "test", [&told](float value) { told = value; });
    runner.RunFrame();
    // The slider spans 160..560: three quarters along is x = 460.
    Down({200, 500});
    world.input().PointerMove(0, {460, 500});
    runner.RunFrame();
    Up({460, 500});
    EXPECT_FLOAT_EQ(told, 0.75f);
    EXPECT_FLOAT_EQ(slider->foreground->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(slider->thumb->transform().position().x, 460);
}

class ToastTest : public UiKitTest {};

TEST_F(ToastTest, StaysItsHoldTimeThenFadesOverASecondOfRealTimeAndGoes) {
    // Game time stands still, as under a full-screen ad; the toast still goes.
    world.time().timeScale = 0;
    core::Toast* toast = core::ShowToast(*uiRoot, "No video yet", 2);
    // The handle turns false once the object is destroyed, which lets the last check ask about it
    // when the toast pointer can no longer be used.
    engine::Handle<engine::Object> object(&toast->gameObject());
    auto* panel = object->GetComponent<engine::Widget>();
    EXPECT_EQ(toast->label->text, "No video yet");
    runner.RunFrame();  // its first run marks the start
    // Counted from the marking frame: 8 frames make 1 second, still within the hold of 2. Another
    // 12 make 2.5, halfway through the fade, and 5 more make 3.125, past its end at 3.
    runner.RunFrames(8);
    EXPECT_FLOAT_EQ(panel->alpha(), 1) << "one second in";
    runner.RunFrames(12);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.5f) << "half a second into the fade";
    runner.RunFrames(5);
    EXPECT_FALSE(object) << "gone once faded";
}

TEST_F(ToastTest, ANewToastTakesThePlaceOfTheOneShowingAndNeitherTakesATouch) {
    int clicks = 0;
    core::OnClick(*core::AddButton(*uiRoot, "Under", "button_blue", {360, 260}, {300, 100}, 0),
                  *owner, [&clicks] { ++clicks; });
    core::Toast* first = core::ShowToast(*uiRoot, "First");
    engine::Handle<engine::Object> firstObject(&first->gameObject());
    runner.RunFrame();
    core::Toast* second = core::ShowToast(*uiRoot, "Second");
    // The first toast is switched off within the ShowToast call, but its object lives until the
    // next frame, so the handle can still be followed here.
    EXPECT_FALSE(firstObject->activeSelf()) << "hidden in the frame the second comes";
    runner.RunFrame();
    EXPECT_FALSE(firstObject);
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    // The toast lies over the button.
    EXPECT_TRUE(second->gameObject().GetComponent<engine::Widget>()->uiRect().Contains({360, 260}));
    // The tap falls inside the toast's rectangle, yet the button beneath has to receive it.
    Tap({360, 260});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
