// The tower as built in the scene: rings placed down the column, the top and bottom rings, the
// sector meshes, the colour themes by level, and the pick-ups with the immortal bonus.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/math/euler.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "games/helix/block_generator.h"
#include "games/helix/colors_settings.h"
#include "games/helix/helix_part.h"
#include "games/helix/helix_pickup.h"
#include "games/helix/mesh_generator.h"
#include "tests/games/helix/helix_fixture.h"

namespace helix::testing {
namespace {

using HelixTowerTest = HelixFixture;

float Yaw(const engine::Transform& t) {
    return engine::ToEulerDegrees(t.rotation()).y;
}

TEST_F(HelixTowerTest, RingsGoDownTheColumnWithTheTopOneTurnedBesideTheBall) {
    for (uint64_t seed : {1, 2, 3}) {
        Open(1, seed);
        BuildWholeTower();
        ASSERT_EQ(game->blocks.size(), 15u);
        const glm::vec3 column = game->cylinder->transform().position();
        for (size_t n = 0; n < game->blocks.size(); ++n) {
            const HelixBlock& ring = *game->blocks[n];
            EXPECT_EQ(ring.gameObject().parent(), game->cylinder.get());
            // Rings hang 3 apart with ring 0 at the column's own height, so ring 14, the last of
            // 15, is 42 below it.
            EXPECT_NEAR(ring.transform().position().y, column.y - 3.0f * static_cast<float>(n),
                        1e-4f);
            EXPECT_NEAR(ring.transform().lossyScale().y, 1.0f, 1e-5f)
                << "the column's height does not squash it";
            EXPECT_EQ(ring.isLast, n + 1 == game->blocks.size());
        }
        const HelixBlock& top = Ring(0);
        EXPECT_NEAR(Yaw(top.transform()), 150.0f, 1e-3f);
        for (const auto& part : top.partsInBlock) EXPECT_FALSE(part->isDeath);
        // The bottom ring is closed: its sectors cover the whole turn, none of them deadly.
        const HelixBlock& bottom = *game->blocks.back();
        int units = 0;
        for (const auto& part : bottom.partsInBlock) {
            EXPECT_FALSE(part->isDeath);
            // A sector one unit wide has 18 vertices, so dividing by 18 gives its width in units:
            // 54 vertices count as 3. Twenty-four units of 15 degrees close the circle.
            units += static_cast<int>(part->mr->gameObject()
                                          .GetComponent<engine::MeshFilter>()
                                          ->sharedMesh()
                                          ->vertexCount() /
                                      18);
        }
        EXPECT_EQ(units, 24);
    }
}

TEST_F(HelixTowerTest, SectorsHaveTheWedgeMeshAndAThinSlabToLandOn) {
    Open(1);
    MeshGenerator& meshes = *engine::Instance<MeshGenerator>::Get();
    const std::shared_ptr<engine::Mesh> one = meshes.SectorMesh(1, 15);
    EXPECT_EQ(one->vertexCount(), 18u);
    EXPECT_EQ(one->triangles().size(), 24u);
    // Comparing shared pointers compares addresses, so this asks for the very same mesh object,
    // not for an equal one.
    EXPECT_EQ(meshes.SectorMesh(1, 15), one) << "one mesh per width";
    // The engine's normals agree with the winding: down under the wedge, up on top.
    for (size_t v : {0u, 6u, 12u}) EXPECT_NEAR(one->normals()[v].y, -1.0f, 1e-5f);
    for (size_t v : {1u, 7u, 13u}) EXPECT_NEAR(one->normals()[v].y, 1.0f, 1e-5f);
    EXPECT_LT(one->normals()[2].z, -0.99f) << "the starting end faces away from the wedge";

    const HelixPart& part = *Ring(1).partsInBlock.front();
    const engine::Rigidbody* carrier = part.mc->attachedRigidbody();
    ASSERT_NE(carrier, nullptr);
    EXPECT_TRUE(carrier->isKinematic());
    EXPECT_EQ(&carrier->gameObject(), &Ring(1).gameObject())
        << "the ring's body carries its sectors";
    EXPECT_EQ(part.mc->transform().localScale(), glm::vec3(1.0f, 0.25f, 1.0f));
    EXPECT_EQ(part.mc->transform().localPosition(), glm::vec3(0.0f, 0.1f, 0.0f));
    EXPECT_GT(part.mc->triangleCount(), 0u);
}

TEST_F(HelixTowerTest, EachLevelHasItsThemeInTurn) {
    Open(1);
    ColorsSettings& colors = *engine::Instance<ColorsSettings>::Get();
    const BlockGenerator& blocks = *engine::Instance<BlockGenerator>::Get();
    const int count = static_cast<int>(colors.colorSettings.size());
    ASSERT_GE(count, 5);
    for (int level = 1; level <= count + 1; ++level) {
        // The level goes into the store first, since the reset is what brings in the theme of the
        // stored level.
        world->store().SetInt(HelixGame::kLevelKey, level);
        game->ResetGame();
        // With five themes, levels 1 to 6 take entries 3, 4, 0, 1, 2 and then 3 again.
        const ColorSetting& theme = colors.colorSettings[static_cast<size_t>((level + 2) % count)];
        EXPECT_EQ(colors.currentColorSettings.ballColor, theme.ballColor) << "level " << level;
        EXPECT_EQ(ball->basicColor, theme.ballColor);
        EXPECT_EQ(colors.cylinderTowerMaterial->GetColor(engine::Material::kColor),
                  theme.towerColor);
        EXPECT_EQ(
            blocks.typePart_Properties[kBasicIndex].material->GetColor(engine::Material::kColor),
            theme.basicPartColor);
        // The deadly parts must use the theme's material itself, where the basic ones are compared
        // by colour.
        EXPECT_EQ(blocks.typePart_Properties[kDeathIndex].material, theme.deathMaterial);
    }
    for (int wrong : {-1, -7, count, count + 3}) {
        engine::LogCapture log;
        colors.SetSettings(wrong);
        EXPECT_TRUE(log.Contains("Wrong Color Index")) << wrong;
        // Which theme stands in for a wrong index is left open; the current one just has to carry
        // a death material from the list.
        const auto used = std::find_if(
            colors.colorSettings.begin(), colors.colorSettings.end(), [&](const ColorSetting& t) {
                return t.deathMaterial == colors.currentColorSettings.deathMaterial;
            });
        EXPECT_NE(used, colors.colorSettings.end()) << "a theme of the list is applied";
    }
}

// Every ring holding a pick-up, with its place in the tower.
std::vector<std::pair<int, HelixPickup*>> Pickups(HelixGame& game) {
    // The index equals the place in the tower only while no ring has been taken off the front of
    // blocks. The pointers are plain, so they must not be used after a pick-up is destroyed.
    std::vector<std::pair<int, HelixPickup*>> found;
    for (size_t n = 0; n < game.blocks.size(); ++n) {
        for (HelixPickup* p : game.blocks[n]->gameObject().GetComponentsInChildren<HelixPickup>()) {
            found.emplace_back(static_cast<int>(n), p);
        }
    }
    return found;
}

TEST_F(HelixTowerTest, PickupsHangInTheGapOfTheRingsThePlanChose) {
    // Summed over the twelve seeds, because a single tower may have no crystal, while each must
    // have exactly one bonus.
    int crystals = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Open(10, seed);
        BuildWholeTower();
        int bonuses = 0;
        for (const auto& [n, pickup] : Pickups(*game)) {
            const HelixBlock& ring = *game->blocks[static_cast<size_t>(n)];
            if (pickup->kind == PickupKind::ImmortalBonus) {
                ++bonuses;
                // Counted back from the tower's size: with a maximum of 20 and a number of 5, the
                // bonus belongs to ring 15.
                EXPECT_EQ(n, game->maxBlockInTower - game->numberFromTheEnd_BlockWithImmortalBonus);
            } else {
                ++crystals;
                EXPECT_TRUE(game->isNeedCrystalInThisLevel);
                EXPECT_EQ(n, game->maxBlockInTower - game->numberFromTheEnd_BlockWithCrystal);
            }
            // In the ring's gap: no sector of that ring lies under or over it.
            const glm::vec3 at = pickup->transform().position();
            const glm::vec3 fromAxis = at - game->rotateObject->transform().position();
            // The pick-up must be as far from the axis as the ball, or no turn of the tower could
            // bring it into the ball's path.
            EXPECT_NEAR(glm::length(glm::vec2(fromAxis.x, fromAxis.z)),
                        glm::length(glm::vec2(ball->startPosition.x, ball->startPosition.z)),
                        1e-3f);
            // The ray runs from 1 above the pick-up to 1 below it. Ignoring triggers keeps a
            // trigger on the pick-up from being the hit, and a hit on another ring is allowed.
            const auto hit = engine::Physics3D::Of(*world).Raycast(
                at + glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), 2.0f, engine::kAllLayers,
                engine::QueryTriggers::Ignore);
            EXPECT_FALSE(hit &&
                         hit->collider->gameObject().GetComponentInParent<HelixBlock>() == &ring)
                << "seed " << seed << ": the pick-up lies on a sector";
        }
        EXPECT_EQ(bonuses, 1) << "seed " << seed;
    }
    EXPECT_GT(crystals, 0) << "about one level in three has a crystal";
}

TEST_F(HelixTowerTest, TheBallFallingThroughTheBonusTakesItAndSmashesTheRingsBelow) {
    Open(10, 4);
    BuildWholeTower();
    HelixPickup* bonus = nullptr;
    int ring = -1;
    for (const auto& [n, pickup] : Pickups(*game)) {
        if (pickup->kind == PickupKind::ImmortalBonus) {
            bonus = pickup;
            ring = n;
        }
    }
    ASSERT_NE(bonus, nullptr);
    // Turn the tower so the bonus hangs on the ball's way down, and drop the ball onto it.
    const glm::vec3 at = bonus->transform().position() - game->rotateObject->transform().position();
    // Turning by t takes a point from angle a to a - t, so t is the bonus's angle less the ball's:
    // 100 and 90 degrees give a turn of 10.
    const float turn = glm::degrees(std::atan2(at.z, at.x) -
                                    std::atan2(ball->startPosition.z, ball->startPosition.x));
    game->rotateObject->transform().Rotate(glm::vec3(0, 1, 0), turn);
    // Drop the rings above from the list so that the bonus's ring comes first in it, as if the
    // ball had already passed the others.
    game->blocks.erase(game->blocks.begin(), game->blocks.begin() + ring);
    ball->transform().SetLocalPosition(
        glm::vec3(ball->startPosition.x, at.y + 1.0f, ball->startPosition.z));
    // Taking the bonus may destroy it: look at it through a handle.
    const engine::Handle<HelixPickup> taken(bonus);
    runner->RunFrames(20);

    // Passes whether the pick-up was destroyed or just switched off: a handle to a destroyed
    // object reads as false.
    EXPECT_FALSE(taken && taken->gameObject().activeInHierarchy()) << "taken";
    EXPECT_EQ(ball->isImmortal, true);
    runner->RunFrames(40);
    // The ring of the bonus is passed, and the three below it are smashed.
    EXPECT_GE(game->blocksWasPassed(), 4);
}

TEST_F(HelixTowerTest, APickupGoesWithItsRingWhenTheRingIsKnockedOff) {
    Open(10, 4);
    BuildWholeTower();
    engine::Collider& ballCollider = *ball->gameObject().GetComponent<engine::SphereCollider>();
    HelixPickup* bonus = nullptr;
    for (const auto& [n, pickup] : Pickups(*game)) {
        if (pickup->kind == PickupKind::ImmortalBonus) bonus = pickup;
    }
    ASSERT_NE(bonus, nullptr);
    bonus->gameObject().GetComponentInParent<HelixBlock>()->ThrowBlock(false);
    // The contact is delivered by hand, so the test does not depend on the falling pick-up really
    // meeting the ball.
    bonus->OnTriggerEnter(ballCollider);
    EXPECT_TRUE(bonus->gameObject().activeSelf()) << "out of play on a falling ring";
    // Taking the bonus sets flyDistance equal to flyDistanceEndRed, so a smaller value shows it
    // was not taken.
    EXPECT_LT(ball->flyDistance, ball->flyDistanceEndRed);
}

TEST_F(HelixTowerTest, TheImmortalBonusSmashesTheRingsItFoundNeverTheLastAndStopsOnAReset) {
    // In each row one ring, the last, is spared: 5 give 4, 3 give 2, and a lone ring is left
    // whole.
    const struct {
        size_t ringsInList;
        int smashed;
    } table[] = {{5, 4}, {3, 2}, {1, 0}};
    for (const auto& row : table) {
        Open(1);
        // Hold the ball still, so that the bonus and not a falling ball knocks the rings off.
        ball->rb->SetIsKinematic(true);
        game->blocks.resize(row.ringsInList);
        // Copied before the list changes below, so the count covers the rings present when the
        // bonus was taken.
        std::vector<engine::Handle<HelixBlock>> found = game->blocks;
        game->TakeBonus_Immortal();
        EXPECT_EQ(ball->flyDistance, ball->flyDistanceEndRed);
        // The list moves on as rings are passed; the bonus keeps the rings it found.
        game->blocks.erase(game->blocks.begin());
        runner->RunFrames(60);
        int smashed = 0;
        // A destroyed ring reads as null and would not be counted, so the 60 frames must be
        // shorter than the time a thrown ring lasts.
        for (const auto& ring : found) smashed += ring && ring->isThrow ? 1 : 0;
        EXPECT_EQ(smashed, row.smashed) << row.ringsInList << " rings";
        if (row.ringsInList > 1) {
            EXPECT_FALSE(found.back()->isThrow) << "never the last of the list";
        }
    }

    Open(1);
    ball->rb->SetIsKinematic(true);
    game->TakeBonus_Immortal();
    game->ResetGame();
    // Held again after the reset, so the ball stays still whatever the reset did to its body.
    ball->rb->SetIsKinematic(true);
    runner->RunFrames(60);
    for (const auto& ring : game->blocks)
        EXPECT_FALSE(ring->isThrow) << "the bonus ended with the attempt";
}

TEST_F(HelixTowerTest, AKnockedOffRingFallsApartAndIsGoneAfterItsTime) {
    Open(1);
    ball->rb->SetIsKinematic(true);
    HelixBlock& ring = Ring(1);
    // Copies of the handles, in the same order as the heights below, so sector i can still be
    // compared with its old height after ThrowBlock.
    std::vector<engine::Handle<HelixPart>> parts = ring.partsInBlock;
    std::vector<float> heights;
    for (const auto& part : parts) heights.push_back(part->transform().position().y);
    engine::Handle<HelixBlock> handle(&ring);
    ring.ThrowBlock(false);
    EXPECT_EQ(ring.gameObject().parent(), game->rotateObject.get());
    runner->RunFrames(30);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_FALSE(parts[i]->mc->enabled()) << "the ball passes through";
        ASSERT_TRUE(parts[i]->rb);
        EXPECT_FALSE(parts[i]->rb->isKinematic());
        EXPECT_NE(parts[i]->transform().position().y, heights[i]) << "sector " << i << " flies off";
    }
    // timeDestroy is read before these frames run, while the ring still exists. Together with the
    // 30 frames above, the wait goes half a second past that time at 60 frames a second.
    // Afterwards the reference must not be touched; the handle alone can tell that the ring is
    // gone.
    runner->RunFrames(static_cast<int>(60 * ring.timeDestroy));
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace helix::testing
