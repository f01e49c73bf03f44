// The frame's touch list as back ends and scripts feed it.
#include "engine/core/input.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Input;
using engine::TouchPhase;

// Runs the given number of frames and collects the finger's phase in each. Frames in which it is
// not listed add nothing, so the result may be shorter than the number of frames.
std::vector<TouchPhase> PhasesOf(Input& input, int id, int frames) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < frames; ++i) {
        input.BeginFrame();
        const engine::Touch* t = input.FindTouch(id);
        if (t) phases.push_back(t->phase);
    }
    return phases;
}

struct EndCase {
    const char* name;
    std::function<void(Input&)> feed;  // before the first frame
    std::vector<TouchPhase> phases;    // of finger 0, frame by frame, while listed
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes when
// a test fails.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

const EndCase kEndCases[] = {
    {"LiftedOnALaterFrame",
     [](Input& in) {
         // No lift is fed here; the test itself lifts the finger once it has seen the Stationary
         // frame.
         in.PointerDown(0, {10, 10});
     },
     {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended}},
    {"DownAndUpBetweenTwoFramesStillBeginsFirst",
     [](Input& in) {
         in.PointerDown(0, {10, 10});
         // Both arrive before the first frame. The lift is held back one frame, so that code
         // watching for Began does not miss a quick tap.
         in.PointerUp(0, {10, 10});
     },
     {TouchPhase::Began, TouchPhase::Ended}},
    {"TheMouseButtonIsTouchZero",
     [](Input& in) {
         in.MouseButtonDown({10, 10});
         in.MouseButtonUp({12, 10});
     },
     {TouchPhase::Began, TouchPhase::Ended}},
};

class TouchEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(TouchEndTest, AnEndedTouchIsListedAsEndedForExactlyOneFrame) {
    Input input;
    GetParam().feed(input);
    input.BeginFrame();
    std::vector<TouchPhase> phases{input.FindTouch(0)->phase};
    // Three expected phases mark the case that is still held down: it gets one more frame and then
    // its lift. The two-phase cases have already fed theirs.
    if (GetParam().phases.size() > 2) {
        phases.push_back(PhasesOf(input, 0, 1).at(0));
        input.PointerUp(0, {10, 10});
    }
    auto rest = PhasesOf(input, 0, 3);  // the last phase, then nothing
    phases.insert(phases.end(), rest.begin(), rest.end());
    EXPECT_EQ(phases, GetParam().phases);
    // Three frames were run although only one phase was left, so a touch listed as Ended twice
    // would have made the phases too long.
    EXPECT_EQ(input.touchCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Input, AFingerNoLongerReportedEndsAfterHalfASecond) {
    Input input;
    input.PointerDown(1, {10, 10});
    input.PointerDown(2, {50, 50});
    input.BeginFrame();
    // The last report that lists finger 1, at 0.0. The half second counts from here: at 0.4 the
    // finger is still held, at 0.5 it ends.
    input.ReportFingersDown({1, 2}, 0.0);
    input.BeginFrame();
    // Finger 1's lift got lost; the device goes on reporting finger 2 only.
    for (int tenth = 1; tenth <= 4; ++tenth) {
        input.ReportFingersDown({2}, 0.1 * tenth);
        input.BeginFrame();
        ASSERT_EQ(input.FindTouch(1)->phase, TouchPhase::Stationary) << tenth;
    }
    input.ReportFingersDown({2}, 0.5);
    input.BeginFrame();
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.FindTouch(1), nullptr);
    // Finger 2 was in every report and is not touched by the end of finger 1.
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Stationary);
}

TEST(Input, ADeviceResetEndsEveryFingerButNotTheMouse) {
    Input input;
    input.PointerDown(1, {10, 10});
    input.PointerDown(2, {20, 20});
    input.MouseButtonDown({30, 30});
    input.BeginFrame();
    // Stands for lifts that will not arrive any more: each finger that is down ends in the next
    // frame, while touch 0 from the mouse button stays held.
    input.DeviceReset();
    input.BeginFrame();
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Stationary);
}

TEST(Input, SixFingersDownAreSixTouches) {
    Input input;
    for (int id = 0; id < 6; ++id) input.PointerDown(id, {10.0f * id, 10});
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 6);
    // A second frame without new input must not drop held fingers.
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 6);
}

TEST(Input, CtrlOrShiftClicksPinFingersAndLiftThemAgain) {
    Input input;
    input.MouseButtonDown({100, 100}, engine::kCtrlModifier);
    input.MouseButtonUp({100, 100});  // the pin stays when the button comes up
    input.MouseButtonDown({300, 300}, engine::kShiftModifier);
    input.MouseButtonUp({300, 300});
    input.BeginFrame();
    // A copy, because lifting a pin further down shortens the input's own list while both ids are
    // still needed.
    const std::vector<int> pinned = input.pinnedFingers();
    ASSERT_EQ(pinned.size(), 2u);
    EXPECT_EQ(input.FindTouch(pinned[0])->position, glm::vec2(100, 100));
    // A click with a modifier only places a finger and does not count as a press of the mouse
    // button.
    EXPECT_FALSE(input.GetMouseButton(0));

    // The plain mouse is touch 0 and moves with the pins held.
    input.MouseButtonDown({500, 500});
    // Press and move fall into the same frame, so the touch is new and already has a delta of 520
    // - 500 = 20.
    input.MouseMove({520, 500});
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 3);
    EXPECT_EQ(input.FindTouch(0)->deltaPosition, glm::vec2(20, 0));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    input.MouseButtonUp({520, 500});

    // The click is 10 and 5 units away from the pin at (100, 100), near enough to be taken as that
    // pin and not as a new one.
    input.MouseButtonDown({110, 95}, engine::kCtrlModifier);  // near the first pin: lifts it
    input.BeginFrame();
    EXPECT_EQ(input.FindTouch(pinned[0])->phase, TouchPhase::Ended);
    // The plain button came up before this BeginFrame as well, so touch 0 ends in the same frame
    // as the pin.
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.pinnedFingers(), std::vector<int>{pinned[1]});
}

TEST(Input, TypedTextLastsOneFrame) {
    Input input;
    input.TypeText("Пр");
    // Text typed between two frames is joined in order, and the next BeginFrame starts again from
    // an empty string.
    input.TypeText("o");
    input.BeginFrame();
    EXPECT_EQ(input.typedText(), "Прo");
    input.BeginFrame();
    EXPECT_EQ(input.typedText(), "");
}

}  // namespace
