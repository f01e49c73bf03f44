// The ring of every level as the generator builds it, over many random streams: all its pieces at
// the ring's radius facing its middle, exactly the row's occupied pieces, boss colours on boss
// levels, and the level's blob count.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/slime_hit/slime_hit_attempt_ui.h"
#include "games/slime_hit/slime_hit_rules.h"
#include "tests/games/slime_hit/slime_hit_fixture.h"

namespace slime_hit::testing {
namespace {

using SlimeHitGeneration = SlimeHitFixture;

TEST_F(SlimeHitGeneration, EveryRingHasItsPiecesInPlaceAndExactlyItsOccupiedOnes) {
    Open();
    const SlimeHitTable& table = *content->table;
    const glm::vec3 middle = generator->center->transform().position();
    const glm::vec3 facing = generator->center->transform().forward();
    for (int level : {1, 15, 30, 105, 120, 121, 500}) {
        const auto& row = table.levels[static_cast<size_t>(
            PresetRow(level - 1, static_cast<int>(table.levels.size())))];
        for (uint64_t seed = 1; seed <= 500; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + ", stream " + std::to_string(seed));
            world->random().Stream(SlimeHit_LevelGenerator::kRandomStream).Seed(seed);
            generator->DestroyAllParts(true);
            game->currentLevel = level;
            game->Init();
            runner->RunFrame();

            ASSERT_EQ(PartCount(), table.countParts);
            ASSERT_EQ(game->maxAttempts, row.countAttempts);
            int occupied = 0;
            for (int i = 0; i < PartCount(); ++i) {
                const SlimeHit_Part& part = Part(i);
                // In the ring's own frame, as the slime is still popping up.
                const glm::vec3 local = part.transform().localPosition();
                ASSERT_NEAR(glm::length(local), table.distance, 1e-4f) << "piece " << i;
                ASSERT_EQ(local.z, 0.0f);
                const glm::vec3 at = part.transform().position();
                // Its z axis points at the middle, its y axis along the ring's.
                ASSERT_GT(glm::dot(part.transform().forward(), glm::normalize(middle - at)),
                          0.9999f);
                ASSERT_GT(glm::dot(part.transform().up(), facing), 0.9999f);
                if (part.state != SlimeHit_Part_State::hited) continue;
                ++occupied;
                const glm::vec4 color =
                    part.mr->renderedMaterial()->GetColor(engine::Material::kColor);
                if (IsBoss(level)) {
                    ASSERT_NE(
                        std::find(table.colorsForBoss.begin(), table.colorsForBoss.end(), color),
                        table.colorsForBoss.end())
                        << "piece " << i << " is not in a boss colour";
                } else {
                    ASSERT_EQ(color, colors->currentSettings.color2) << "piece " << i;
                }
            }
            ASSERT_EQ(occupied, row.countHitted);
        }
    }
}

TEST_F(SlimeHitGeneration, BossLevelsColourTheBlobsAndStripeTheSlime) {
    Open(30);
    ASSERT_TRUE(game->IsBoss());
    const SlimeHitTable& table = *content->table;
    ASSERT_TRUE(game->bossBadge->activeSelf());
    for (int i = 0; i < game->maxAttempts; ++i) {
        EXPECT_EQ(game->attemptsUI[static_cast<size_t>(i)]->currentColor,
                  table.colorsForBoss[static_cast<size_t>(i)])
            << "indicator " << i;
    }
    ASSERT_TRUE(RunUntilThrowable());
    EXPECT_EQ(game->curBullet->color, table.colorsForBoss[static_cast<size_t>(game->curAttempt)]);
    // Every stripe is white until a blob lands; the first one fills the outermost.
    const size_t stripes = std::min<size_t>(static_cast<size_t>(game->maxAttempts), 8);
    ASSERT_EQ(colors->bossHittedList.size(), stripes);
    for (const glm::vec4& stripe : colors->bossHittedList) EXPECT_EQ(stripe, kEmptyBossSlot);
    const glm::vec4 blob = game->curBullet->color;
    HoldWithPartAtBottom(FreePart());
    Throw();
    RunUntilLanded(1);
    ASSERT_EQ(game->landedCount(), 1);
    EXPECT_EQ(colors->bossHittedList.back(), blob);
    EXPECT_EQ(colors->slimeGrad.colorKeys().size(), stripes);

    Open(29);
    EXPECT_FALSE(game->IsBoss());
    EXPECT_FALSE(game->bossBadge->activeSelf());
}

}  // namespace
}  // namespace slime_hit::testing
