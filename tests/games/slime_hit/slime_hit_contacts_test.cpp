// Blobs against the turning ring at the fastest speeds: thrown at random moments onto a ring
// turned to random angles, every blob lands on exactly one piece, once, and none slips through
// between pieces or through a piece.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "games/slime_hit/slime_hit_rules.h"
#include "tests/games/slime_hit/slime_hit_fixture.h"

namespace slime_hit::testing {
namespace {

constexpr int kThrows = 1000;
constexpr int kFirstFastestLevel = 121;

using SlimeHitContacts = SlimeHitFixture;

TEST_F(SlimeHitContacts, AThousandThrowsEachLandOnExactlyOnePieceOnce) {
    Open(kFirstFastestLevel);
    // More blobs than indicators: each waiting blob says so.
    engine::LogCapture quiet;
    engine::RandomStream random(2027);
    int landings = 0;
    for (int n = 0; n < kThrows; ++n) {
        // A level of every rotation program in turn, all at the fastest multiplier.
        if (n % 100 == 0) {
            game->currentLevel = kFirstFastestLevel + n / 100;
            ASSERT_FLOAT_EQ(SpeedMultiplier(game->currentLevel - 1), 1.1f);
            generator->DestroyAllParts(true);
            game->Init();
            // A ring of free pieces only, and blobs enough for every throw.
            for (int i = 0; i < PartCount(); ++i) Part(i).ChangeState(SlimeHit_Part_State::basic);
            game->SetCountAttempts(kThrows + 1);
        }
        ASSERT_TRUE(RunUntilThrowable()) << "throw " << n;
        const float phase = random.Range(0.0f, 360.0f);
        generator->center->transform().SetLocalRotation(
            glm::angleAxis(glm::radians(phase), glm::vec3(0.0f, 0.0f, 1.0f)));
        runner->RunFrames(random.Range(0, 12));
        const int before = game->landedCount();
        const double paidBefore = static_cast<double>(wallet->paid.size());
        Throw();
        RunUntilLanded(before + 1, 90);
        ASSERT_FALSE(game->isGameOver()) << "throw " << n << " at " << phase << " degrees was lost";
        ASSERT_EQ(game->landedCount(), before + 1) << "throw " << n;
        // Two more steps in which a second contact of the same blob would show.
        runner->RunFrames(3);
        ASSERT_EQ(game->landedCount(), before + 1) << "throw " << n << " landed twice";
        ASSERT_EQ(static_cast<double>(wallet->paid.size()), paidBefore + 1);
        int stuck = 0;
        for (int i = 0; i < PartCount(); ++i) {
            if (Part(i).state != SlimeHit_Part_State::hited) continue;
            ++stuck;
            Part(i).ChangeState(SlimeHit_Part_State::basic);
        }
        ASSERT_EQ(stuck, 1) << "throw " << n;
        ++landings;
    }
    EXPECT_EQ(landings, kThrows);
    EXPECT_EQ(wallet->coins, kThrows * game->moneyPerHit);
}

}  // namespace
}  // namespace slime_hit::testing
