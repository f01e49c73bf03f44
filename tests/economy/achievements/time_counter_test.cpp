/*
 * Checks how played time is gathered per screen and handed to the TimeInGame achievement. The
 * counter adds up frame time in curTimer and hands it over when saveTime is reached or when
 * ChangeType switches the screen. Tests let time pass by running frames and then compare the
 * entry's level, with a small tolerance for the frame at the edge.
 */
#include "economy/achievements/time_counter.h"

#include <gtest/gtest.h>

#include "tests/economy/achievements/achievements_fixture.h"

namespace achievements_test {
namespace {

using core::TimeCounterType;

class TimeCounterTest : public AchievementsFixture {
protected:
    TimeCounterTest() {
        counter = economy::TimeCounter::Instance();
        counter->saveTime = 5;
    }
    float PlayTime() { return Entry(core::TypeAchive::TimeInGame).level; }
    // The runner is taken at 60 frames a second, and the added half rounds to the nearest whole
    // frame: 5.5 seconds give 330 frames.
    void Seconds(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    economy::TimeCounter* counter = nullptr;
};

TEST_F(TimeCounterTest, OnlyTheSlimeHelixRoadAndGlassGamesCountAsPlayTime) {
    const struct {
        core::TimeCounterType type;
        bool counts;
    } cases[] = {
        {core::TimeCounterType::None, false},
        {core::TimeCounterType::InSlimeGame, true},
        {core::TimeCounterType::InHelixGame, true},
        {core::TimeCounterType::InRadazEzuvGame, true},
        {core::TimeCounterType::InGameHG, true},
        {core::TimeCounterType::InAmazeGame, false},
        {core::TimeCounterType::InPaintPopGame, false},
        {core::TimeCounterType::InSRGame, false},
    };
    BuildEntries();
    for (const auto& c : cases) {
        counter->ChangeType(c.type);  // hands over the last case's half second
        // Read only after ChangeType, so that the half second left from the last case is not
        // credited to this one.
        const float before = PlayTime();
        Seconds(5.5f);  // one report of five seconds, half a second still counting
        EXPECT_NEAR(PlayTime() - before, c.counts ? 5.0f : 0.0f, 0.05f) << static_cast<int>(c.type);
    }
}

TEST_F(TimeCounterTest, TimeCountedSinceTheLastReportGoesWithTheScreenItWasPlayedOn) {
    BuildEntries();
    counter->ChangeType(core::TimeCounterType::InHelixGame);
    // Three seconds stay below the saveTime of 5, so only the change of screen can hand them over.
    // They are judged by the screen being left: the helix time counts, the amaze time that follows
    // does not.
    Seconds(3);
    counter->ChangeType(core::TimeCounterType::InAmazeGame);
    EXPECT_NEAR(PlayTime(), 3.0f, 0.05f);
    Seconds(3);
    counter->ChangeType(core::TimeCounterType::InSlimeGame);
    EXPECT_NEAR(PlayTime(), 3.0f, 0.05f);
}

TEST_F(TimeCounterTest, APausedGameCountsNoTime) {
    BuildEntries();
    counter->ChangeType(core::TimeCounterType::InSlimeGame);
    world.time().timeScale = 0;
    // More than two report intervals of frames, so a counter that ignored timeScale would have
    // reported by now.
    Seconds(12);
    EXPECT_FLOAT_EQ(PlayTime(), 0);
    EXPECT_FLOAT_EQ(counter->curTimer, 0);
}

// Uses a bare world because the fixture would bring the achievements along, and their absence is
// the point here.
TEST(TimeCounterAlone, WithoutTheAchievementsTimeAddsUpAndIsHandedOverWholeLater) {
    engine::World world;
    platform::HeadlessRunner runner(world);
    auto* counter = world.CreateObject("Counter")->AddComponent<economy::TimeCounter>();
    counter->saveTime = 2;
    counter->ChangeType(core::TimeCounterType::InSlimeGame);
    // 300 frames are 5 seconds, well past the saveTime of 2. With nobody to take the report, the
    // timer must go on adding instead of starting over.
    runner.RunFrames(300);
    EXPECT_NEAR(counter->curTimer, 5.0f, 0.02f);

    auto* manager = world.CreateObject("Achievements")->AddComponent<economy::AchieveManager>();
    manager->achieveInfos = {
        Row(core::TypeAchive::TimeInGame, {60, 120, 180, 240, 300}, {1, 1, 1, 1, 1})};
    runner.RunFrame();
    // One frame after the manager appears, the whole sum is in the store, though the entries are
    // not built yet. The extra frame of about 0.017 seconds fits the tolerance.
    EXPECT_NEAR(world.store().GetFloat("achieve_level_TimeInGame"), 5.0f, 0.05f);
    EXPECT_FLOAT_EQ(counter->curTimer, 0);
}

}  // namespace
}  // namespace achievements_test
