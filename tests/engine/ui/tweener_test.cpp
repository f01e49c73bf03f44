// Tween timing and notification rules, on an alpha tween whose value is easy to read back.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/tweens.h"
#include "ui_fixture.h"

namespace {

using engine::TweenAlpha;

// One row of the table: run drives a fresh tween, and the remaining fields are the state expected
// afterwards. finished counts the onFinished calls, and enabled is false for a tween that has run
// to its end, because it switches itself off there.
struct TweenCase {
    const char* name;
    std::function<void(TweenAlpha&, engine::World&, platform::HeadlessRunner&)> run;
    float factor;
    int finished;
    bool enabled;
};

// Frames are 1/8 s and the duration 1 s, so every factor below is exact.
const TweenCase kCases[] = {
    {"ForwardThenReverseFromTheMiddle",
     [](TweenAlpha& t, engine::World&, platform::HeadlessRunner& r) {
         t.PlayForward();
         r.RunFrames(4);
         EXPECT_FLOAT_EQ(t.factor(), 0.5f);
         // Turning round keeps the factor: from 0.5, two frames lead to 0.25 and two more to 0,
         // where the tween finishes.
         t.PlayReverse();
         r.RunFrames(2);
         EXPECT_FLOAT_EQ(t.factor(), 0.25f);
         r.RunFrames(2);
     },
     0.0f, 1, false},
    {"ResetToBeginningAfterAReverseStartsAtOne",
     [](TweenAlpha& t, engine::World&, platform::HeadlessRunner& r) {
         t.PlayForward();
         r.RunFrames(2);
         t.PlayReverse();
         // The direction is still reverse, so the beginning is factor 1. No frame follows, so
         // nothing has finished and the tween is still enabled.
         t.ResetToBeginning();
     },
     1.0f, 0, true},
    {"ZeroDurationNotifiesAtOnce",
     [](TweenAlpha& t, engine::World&, platform::HeadlessRunner&) {
         t.duration = 0;
         // Without a duration the jump to the end, the notification and the switching off happen
         // inside this call; no frame is run.
         t.PlayForward();
     },
     1.0f, 1, false},
    {"RealTimeRunsAtTimeScaleZero",
     [](TweenAlpha& t, engine::World& w, platform::HeadlessRunner& r) {
         w.time().timeScale = 0;
         // The four frames count as 0.5 s of real time although scaled time stands still.
         t.ignoreTimeScale = true;
         r.RunFrames(4);
     },
     0.5f, 0, true},
    {"ScaledTimeStandsAtTimeScaleZero",
     [](TweenAlpha& t, engine::World& w, platform::HeadlessRunner& r) {
         w.time().timeScale = 0;
         t.ignoreTimeScale = false;
         r.RunFrames(4);
     },
     0.0f, 0, true},
    {"FinishedFiresOnceHoweverLongItRuns",
     [](TweenAlpha&, engine::World&, platform::HeadlessRunner& r) { r.RunFrames(40); }, 1.0f, 1,
     false},
    {"DisabledNeverNotifies",
     [](TweenAlpha& t, engine::World&, platform::HeadlessRunner& r) {
         t.SetEnabled(false);
         // Forty frames are 5 s, five times the duration, and still leave a disabled tween where
         // it was.
         r.RunFrames(40);
     },
     0.0f, 0, false},
    {"HiddenObjectStandsStill",
     [](TweenAlpha& t, engine::World&, platform::HeadlessRunner& r) {
         // Hiding the object holds the tween but leaves its own enabled flag set, unlike
         // SetEnabled(false) in the case above.
         t.gameObject().SetActive(false);
         r.RunFrames(40);
     },
     0.0f, 0, true},
    {"DelayCountsBeforeTheFactorMoves",
     [](TweenAlpha& t, engine::World&, platform::HeadlessRunner& r) {
         t.delay = 0.5f;
         t.ResetToBeginning();
         // Six frames are 0.75 s: the delay takes 0.5 s and the factor moves for the remaining
         // 0.25 s.
         r.RunFrames(6);
     },
     0.25f, 0, true},
    {"RestartAfterTheEndPlaysAgainAndNotifiesAgain",
     [](TweenAlpha& t, engine::World&, platform::HeadlessRunner& r) {
         // Nine frames are one more than the duration needs, so the tween has already switched
         // itself off and Restart has to enable it again.
         r.RunFrames(9);
         t.Restart();
         r.RunFrames(9);
     },
     1.0f, 2, false},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const TweenCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenerTest : public ui_test::UIFixture, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(TweenerTest, FactorNotificationsAndEnabledState) {
    auto* widget = Make("Fading", {0, 0}, {10, 10});
    widget->SetAlpha(0.0f);
    auto* tween = widget->gameObject().AddComponent<TweenAlpha>();
    // The duration is not set here, so the factors in the table rest on the default of 1 s.
    tween->from = 0.0f;
    tween->to = 1.0f;
    int finished = 0;
    tween->onFinished.Add(nullptr, "count", [&] { ++finished; });

    // The listener is attached before the case runs, so a notification raised before the first
    // frame is counted too.
    GetParam().run(*tween, world, runner);

    EXPECT_FLOAT_EQ(tween->factor(), GetParam().factor);
    EXPECT_FLOAT_EQ(widget->alpha(), GetParam().factor);  // linear curve from 0 to 1
    EXPECT_EQ(finished, GetParam().finished);
    EXPECT_EQ(tween->enabled(), GetParam().enabled);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TweenerTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TweenStyleTest : public ui_test::UIFixture {};

TEST_F(TweenStyleTest, PingPongTurnsAtTheEndsAndNeverFinishes) {
    auto* widget = Make("Pulse", {0, 0}, {10, 10});
    auto* tween = widget->gameObject().AddComponent<TweenAlpha>();
    tween->style = engine::TweenStyle::PingPong;
    tween->from = 0.0f;
    tween->to = 1.0f;
    bool finished = false;
    tween->onFinished.Add(nullptr, "f", [&] { finished = true; });
    runner.RunFrames(10);  // 1.25 s: up to 1, back to 0.75
    EXPECT_FLOAT_EQ(tween->factor(), 0.75f);
    EXPECT_FALSE(tween->forward());
    runner.RunFrames(12);  // 2.75 s: down to 0 at 2 s, up again to 0.75
    EXPECT_FLOAT_EQ(tween->factor(), 0.75f);
    EXPECT_TRUE(tween->forward());
    EXPECT_FALSE(finished);
    EXPECT_TRUE(tween->enabled());
}

TEST_F(TweenStyleTest, GroupsTellTheTweensOfOneObjectApartAndValueReadsTheTarget) {
    auto* widget = Make<engine::SpriteWidget>("Bar", {0, 0}, {10, 10});
    auto* appear = widget->gameObject().AddComponent<engine::TweenFill>();
    auto* hit = widget->gameObject().AddComponent<engine::TweenFill>();
    hit->tweenGroup = 1;
    // appear keeps the default group 0, where InGroup still finds it below although it is
    // disabled.
    appear->SetEnabled(false);
    hit->from = 1.0f;
    hit->to = 0.2f;
    hit->duration = 0;
    EXPECT_EQ(engine::Tweener::Find<engine::TweenFill>(widget->gameObject(), 1), hit);
    EXPECT_EQ(engine::Tweener::InGroup(widget->gameObject(), 0).size(), 1u);
    // With zero duration Restart reaches the end within the call, so the widget's fill is already
    // 0.2 without a frame.
    engine::Tweener::Find<engine::TweenFill>(widget->gameObject(), 1)->Restart();
    EXPECT_FLOAT_EQ(hit->value(), 0.2f);
    EXPECT_FLOAT_EQ(widget->fillAmount(), 0.2f);
}

TEST_F(TweenStyleTest, RotationGoesTheWayItIsWrittenPastHalfATurn) {
    auto* widget = Make("Wheel", {0, 0}, {10, 10});
    auto* spin = widget->gameObject().AddComponent<engine::TweenRotation>();
    spin->from = {0, 0, 0};
    // The angles themselves are interpolated. As orientations 0 and -720 degrees are the same, so
    // a blend along the shortest arc would not turn the wheel at all.
    spin->to = {0, 0, -720};
    spin->duration = 1.0f;
    runner.RunFrames(1);  // 1/8 of two turns backwards: -90 degrees
    const glm::vec3 e = widget->transform().localEulerAngles();
    // The angle may read back as -90 or as 270; adding 360 and taking the remainder maps both to
    // 270.
    EXPECT_NEAR(std::fmod(e.z + 360.0f, 360.0f), 270.0f, 1e-3f);
}

TEST_F(TweenStyleTest, AWidgetTweenWithoutAWidgetLogsOnce) {
    engine::LogCapture log;
    auto* bare = world.CreateObject("Bare", rootObject);
    auto* tween = bare->AddComponent<engine::TweenAlpha>();
    // A warning in each update would make three. The factor moves on even without a widget: 3/8 is
    // 0.375.
    runner.RunFrames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("TweenAlpha on \"Bare\" has no widget to drive"));
    EXPECT_FLOAT_EQ(tween->factor(), 0.375f);
}

}  // namespace
