// SDL's events as the engine's input: which events count, where they land, and what reaches the
// store. Events are made by hand, so no display is needed.
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"

namespace {

using engine::TouchPhase;

// Coordinates are in window points from the top left, as SDL reports them. The default `which` of
// 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID marks the event as one SDL made from a
// touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// x and y are fractions of the window from its top left, not points. The default device of 1 keeps
// the event apart from SDL_MOUSE_TOUCHID, which marks fingers SDL makes up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A nonzero `repeat` marks the key-down events that keep coming while a key is held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // A high-DPI window: 360 x 640 points over 720 x 1280 pixels.
    void SetUp() override { input.SetMapping({{360, 640}, {720, 1280}}); }
    // Tests call this between Handle and their checks, since they read touches and keys as of the
    // latest BeginFrame.
    void Frame() { world.input().BeginFrame(); }
    const std::vector<engine::Touch>& touches() { return world.input().touches(); }

    engine::World world;
    // Declared after `world`, which it is built on, so it is also destroyed first.
    platform::SdlInput input{world};
};

TEST_F(SdlInputTest, LeftButtonIsTouchZeroInPixelsFromTheBottomLeft) {
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    Frame();
    ASSERT_EQ(touches().size(), 1u);
    EXPECT_EQ(touches()[0].fingerId, 0);
    EXPECT_EQ(touches()[0].phase, TouchPhase::Began);
    // The top-left point covers pixels 0..2 across and 1278..1280 up; its centre is (1, 1279).
    EXPECT_EQ(touches()[0].position, glm::vec2(1.0f, 1279.0f));

    // The move and the release fall in one frame and must come out as a single Ended touch at the
    // release point: x = 100 * 2 + 1 = 201, y = 1280 - (200 * 2 + 1) = 879.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 200;
    input.Handle(move);
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 200));
    Frame();
    ASSERT_EQ(touches().size(), 1u);
    EXPECT_EQ(touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches()[0].position, glm::vec2(201.0f, 879.0f));
}

TEST_F(SdlInputTest, IgnoresWhatTouchScreensEchoAndOtherButtons) {
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    Frame();
    EXPECT_TRUE(touches().empty());
}

TEST_F(SdlInputTest, FingersGetSmallIdsOfTheirOwnAndFreeThemOnLift) {
    input.Handle(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.75f));
    input.Handle(Finger(SDL_FINGERDOWN, 1002, 0.5f, 0.5f));
    Frame();
    ASSERT_EQ(touches().size(), 2u);
    EXPECT_EQ(touches()[0].fingerId, 0);
    // 0.25 * 720 = 180 across and (1 - 0.75) * 1280 = 320 up; fractions get no half-point shift to
    // a centre, unlike the mouse.
    EXPECT_EQ(touches()[0].position, glm::vec2(180.0f, 320.0f));
    EXPECT_EQ(touches()[1].fingerId, 1);

    // Finger 1002 stays down and keeps number 1, so 0 is the one number the next finger can take
    // over.
    input.Handle(Finger(SDL_FINGERUP, 1001, 0.25f, 0.75f));
    Frame();
    input.Handle(Finger(SDL_FINGERDOWN, 1003, 0.1f, 0.1f));
    Frame();
    // The lifted finger's number is free again.
    const engine::Touch* reused = world.input().FindTouch(0);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->phase, TouchPhase::Began);
    EXPECT_EQ(reused->position, glm::vec2(72.0f, 1152.0f));
}

TEST_F(SdlInputTest, KeysGoBySdlNamesWithoutRepeats) {
    input.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    input.Handle(Key(SDL_KEYDOWN, SDLK_SPACE, 1));
    Frame();
    EXPECT_TRUE(world.input().GetKeyDown("Space"));
    input.Handle(Key(SDL_KEYUP, SDLK_SPACE));
    Frame();
    EXPECT_FALSE(world.input().GetKey("Space"));
}

TEST(SdlInputStore, FocusLossAndQuitKeepWhatThePlayerEarned) {
    const test_support::TempFolder folder;
    // 0 is no window event to act on here; it selects the SDL_QUIT round.
    for (Uint8 windowEvent : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(0)}) {
        engine::World world(test_support::SavedAt(folder / test_support::kSaveFile));
        platform::SdlInput input(world);
        world.store().SetInt("shopcurrency", 25);
        // Without a pending change first, the zero count after the event would prove nothing.
        ASSERT_EQ(world.store().DirtyCount(), 1u);
        SDL_Event e{};
        if (windowEvent) {
            e.type = SDL_WINDOWEVENT;
            e.window.event = windowEvent;
        } else {
            e.type = SDL_QUIT;
        }
        input.Handle(e);
        EXPECT_EQ(world.store().DirtyCount(), 0u);
        // Losing focus saves but must not ask the game to quit.
        EXPECT_EQ(input.quitRequested(), e.type == SDL_QUIT);
    }
}

}  // namespace
