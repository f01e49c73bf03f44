// The bonus stars beside the slime: a press hides the star and starts its video button's
// cooldown, an unanswered star hides itself after timeOff, and a watched video starts the full
// bonus of the star's kind.
#include "slime/bonus_star.h"

#include <gtest/gtest.h>

#include "core/time_based_item.h"
#include "engine/render/camera.h"
#include "tests/slime/play_screen_fixture.h"

namespace {

using slime_test::PlayScreenFixture;

TEST_F(PlayScreenFixture, PressingAStarHidesItAndStartsItsButtonsCooldown) {
    BuildPlayScreen();
    OpenQuietly();
    slime::BonusStar* star = game->bonuses[0].get();
    auto* button = star->gameObject().GetComponent<core::TimeBasedItem>();
    ASSERT_TRUE(star->star3d->activeSelf()) << "offered on the very first start";
    ASSERT_TRUE(button->available);
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(star->transform().position());
    world.input().PointerDown(5, glm::vec2(at));
    runner.RunFrame();
    EXPECT_FALSE(star->star3d->activeSelf());
    EXPECT_FALSE(button->available);
    EXPECT_TRUE(world.store().HasKey(button->StoreKey()));
    EXPECT_FALSE(game->isTouch) << "a press on the star is not a press on the slime";
}

TEST_F(PlayScreenFixture, AnUnansweredStarHidesAfterItsTimeAndAWatchedVideoStartsTheBonus) {
    BuildPlayScreen();
    OpenQuietly();
    slime::BonusStar* star = game->bonuses[1].get();
    ASSERT_TRUE(star->star3d->activeSelf());
    runner.RunFrames(static_cast<int>(star->timeOff * 60) + 2);
    EXPECT_FALSE(star->star3d->activeSelf());
    EXPECT_FALSE(star->gameObject().GetComponent<core::TimeBasedItem>()->available);

    star->ActivateBonus();
    EXPECT_TRUE(game->X2_Spawn_Crystal);
    EXPECT_EQ(game->X2_Spawn_Crystal_timer, game->X2_Spawn_Crystal_time);
    game->bonuses[0]->ActivateBonus();
    EXPECT_TRUE(game->isBonusActivate);
    EXPECT_EQ(game->timer_Bonus, game->timeBonus);
    // While its bonus runs a star is not offered again.
    star->BonusSetActive(true);
    EXPECT_FALSE(star->star3d->activeSelf());
}

}  // namespace
