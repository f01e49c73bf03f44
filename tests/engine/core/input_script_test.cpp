/*
 * Turns script text into timed input and checks both halves. ParseInputScript gives a list of
 * events sorted by frame and a list of errors, so one bad line does not lose the rest.
 * ScriptPlayer then hands the events of a given frame to an Input. The order in each frame is
 * Apply first, then BeginFrame; only after that do the touches and the typed text show what was
 * fed.
 */
#include "engine/core/input_script.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"

namespace {

using Kind = engine::ScriptEvent::Kind;

TEST(InputScript, ParsesEveryEventKindInFrameOrder) {
    const auto script = engine::ParseInputScript(
        "# squish with two fingers\n"
        "10 down 0 360 640\n"
        "12 move 0 380.5 650\n"
        "5 tap 100 200   # a comment after an event\n"
        "\n"
        "20 key F3\n"
        "30 wait-ad complete\n"
        "14 up 0 380 650\n");
    ASSERT_TRUE(script.errors.empty());
    std::vector<std::pair<uint64_t, Kind>> got;
    for (const auto& e : script.events) got.emplace_back(e.frame, e.kind);
    // Seven lines with events would be too few for eight entries only at first sight: tap and key
    // each expand into a press and a release one frame later, 5 and 6, 20 and 21. The up of frame
    // 14 is written last but sorted into place.
    const std::vector<std::pair<uint64_t, Kind>> expected = {
        {5, Kind::Down}, {6, Kind::Up},   {10, Kind::Down},       {12, Kind::Move},
        {14, Kind::Up},  {20, Kind::Key}, {21, Kind::KeyRelease}, {30, Kind::WaitAd}};
    EXPECT_EQ(got, expected);
    EXPECT_FLOAT_EQ(script.events[3].position.x, 380.5f);
    EXPECT_EQ(script.events[7].argument, "complete");
}

TEST(InputScript, EveryBadLineIsNamedAndSkipped) {
    const auto script = engine::ParseInputScript(
        "x down 0 1 2\n"
        "1 down 0 1\n"
        "2 jump 1 2\n"
        "3 wait-ad maybe\n"
        "4 down -1 1 2\n"
        "5 tap 1 2\n");
    // Both events come from the tap in the last line, its press and its release; the five lines
    // before it add none.
    EXPECT_EQ(script.events.size(), 2u);
    ASSERT_EQ(script.errors.size(), 5u);
    EXPECT_EQ(script.errors[0], "line 1: expected a frame number and an event");
    EXPECT_EQ(script.errors[2], "line 3: unknown event \"jump\"");
}

TEST(InputScript, PlayerFeedsEventsOfEachFrameToTheInput) {
    engine::Input input;
    engine::ScriptPlayer player(engine::ParseInputScript("0 down 1 10 20\n1 up 1 15 20\n").events);
    player.Apply(0, input);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Began);
    player.Apply(1, input);
    input.BeginFrame();
    // The finger's last frame still lists the touch, with a move of 15 - 10 = 5; it is gone at the
    // next BeginFrame.
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(input.touches()[0].deltaPosition.x, 5.0f);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(player.finished());
}

}  // namespace

TEST(InputScript, TypedTextReachesTheInputOnItsFrameAndNeedsOneWord) {
    const auto script = engine::ParseInputScript("3 text SQUISH2027\n4 text\n5 text a b\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0], "line 2: expected FRAME text WORD");
    engine::Input input;
    engine::ScriptPlayer player(script.events);
    player.Apply(2, input);
    input.BeginFrame();
    EXPECT_EQ(input.typedText(), "");
    player.Apply(3, input);
    input.BeginFrame();
    EXPECT_EQ(input.typedText(), "SQUISH2027");
    // Typed text lasts for one frame, so a BeginFrame without new input clears it.
    input.BeginFrame();
    EXPECT_EQ(input.typedText(), "");
}
