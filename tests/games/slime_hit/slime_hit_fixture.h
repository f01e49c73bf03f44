#pragma once
// Slime Hit alone, as the "SlimeHit" scene opens it, with a wallet and a crystal store that count
// what the game pays, and the means to hold the ring still with a chosen piece where the blobs
// land.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "games/slime_hit/slime_hit_bullet.h"
#include "games/slime_hit/slime_hit_colors_controller.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_level_generator.h"
#include "games/slime_hit/slime_hit_part.h"
#include "games/slime_hit/slime_hit_rotate_controller.h"
#include "games/slime_hit/slime_hit_tables.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/counting_money.h"

namespace slime_hit::testing {

using test_support::CountingCrystals;
using test_support::CountingWallet;

class SlimeHitFixture : public ::testing::Test {
protected:
    // A stored level to start from (0: none stored), before the scene opens.
    void Open(int storedLevel = 0, uint64_t seed = 7);

    // The first level from `from` on, not a boss level, whose row of the shipped table throws
    // `blobs` blobs.
    static int LevelWithBlobs(int blobs, int from = 1);

    // A blob may be thrown: the slime is in place and the waiting blob has slid in.
    bool Throwable() const;
    bool RunUntilThrowable(int maxFrames = 120);
    // Throws as a tap on the screen would.
    void Throw() { game->BtnClick(); }
    // Runs until `count` blobs have stuck or the attempt has ended; the frames it took.
    int RunUntilLanded(int count, int maxFrames = 60);

    // Stops the ring with piece i at the bottom, where the blobs meet it.
    void HoldWithPartAtBottom(int i);
    SlimeHit_Part& Part(int i) const { return *generator->parts.at(static_cast<size_t>(i)); }
    int PartCount() const { return static_cast<int>(generator->parts.size()); }
    // The index of the n-th free (or occupied) piece.
    int FreePart(int n = 0) const;
    int OccupiedPart(int n = 0) const;
    // The second-chance video was watched a moment ago: no offer until its cooldown has passed.
    void CoolDownTheVideo();
    // Throws onto free pieces, one at a time, until `count` have stuck.
    void LandOnFreePieces(int count);

    std::unique_ptr<engine::World> world;
    std::unique_ptr<platform::HeadlessRunner> runner;
    std::shared_ptr<const SlimeHitContent> content;
    SlimeHit_Controller* game = nullptr;
    SlimeHit_LevelGenerator* generator = nullptr;
    SlimeHit_RotateController* rotation = nullptr;
    SlimeHit_ColorsController* colors = nullptr;
    CountingWallet* wallet = nullptr;
    CountingCrystals* crystals = nullptr;
};

}  // namespace slime_hit::testing
