/*
 * Sets up a slime_hit world without a display and drives it frame by frame for the tests. Open
 * comes first, since it fills the world, runner and component pointers that the stepping and
 * throwing helpers use. The piece helpers pass the generator on to free functions of the same
 * names. LandOnFreePieces joins them into whole throws: wait, turn a free piece to the bottom,
 * throw, run until it lands.
 */
#include "tests/games/slime_hit/slime_hit_fixture.h"

#include <algorithm>

#include "games/slime_hit/slime_hit_rules.h"
#include "games/slime_hit/slime_hit_second_chance_tbi.h"
#include "tests/games/slime_hit/slime_hit_ring.h"

namespace slime_hit::testing {

void SlimeHitFixture::Open(int storedLevel, uint64_t seed) {
    engine::WorldConfig config;
    config.seed = seed;
    world = std::make_unique<engine::World>(std::move(config));
    // 0 stands for no stored level: the key stays unwritten and the controller starts from an
    // empty store.
    if (storedLevel != 0) world->store().SetInt(SlimeHit_Controller::kLevelKey, storedLevel);
    engine::Object* money = world->CreateObject("Money");
    wallet = money->AddComponent<CountingWallet>();
    crystals = money->AddComponent<CountingCrystals>();
    RegisterSlimeHit(*world, engine::DataFolder());
    content = ContentOf(*world);
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(world->scenes().LoadSceneNow(kSlimeHitScene, engine::LoadMode::Additive));
    runner = std::make_unique<platform::HeadlessRunner>(*world);
    runner->RunFrame();  // the controller opens the game in its first run
    game = engine::Instance<SlimeHit_Controller>::Get();
    generator = engine::Instance<SlimeHit_LevelGenerator>::Get();
    rotation = engine::Instance<SlimeHit_RotateController>::Get();
    colors = engine::Instance<SlimeHit_ColorsController>::Get();
    // A failed ASSERT leaves only Open, not the test that called it.
    ASSERT_NE(game, nullptr);
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(rotation, nullptr);
    ASSERT_NE(colors, nullptr);
}

// Levels count from 1 while the table counts from 0, so `from` must be at least 1. The table is
// read from its file, so this also works before Open.
int SlimeHitFixture::LevelWithBlobs(int blobs, int from) {
    const auto levels = LoadSlimeHitTable(engine::DataFile(kTableFile)).levels;
    for (int level = from; level <= static_cast<int>(levels.size()); ++level) {
        if (!IsBoss(level) && levels[static_cast<size_t>(level - 1)].countAttempts == blobs) {
            return level;
        }
    }
    // A function returning int cannot use ASSERT, so the failure is recorded and level 1 lets the
    // test run on.
    ADD_FAILURE() << "no level throws " << blobs << " blobs";
    return 1;
}

bool SlimeHitFixture::Throwable() const {
    // Unqualified, the name would find this member again; the namespace picks the free function.
    return testing::Throwable(*game);
}

bool SlimeHitFixture::RunUntilThrowable(int maxFrames) {
    return runner->RunUntil([this] { return Throwable(); }, maxFrames);
}

// Also stops at game over or after maxFrames, so callers must check landedCount themselves.
// Returns the frames run, 0 if the count was already reached.
int SlimeHitFixture::RunUntilLanded(int count, int maxFrames) {
    int frames = 0;
    while (frames < maxFrames && game->landedCount() < count && !game->isGameOver()) {
        runner->RunFrame();
        ++frames;
    }
    return frames;
}

void SlimeHitFixture::HoldWithPartAtBottom(int i) {
    testing::HoldWithPartAtBottom(*generator, i);
}

int SlimeHitFixture::FreePart(int n) const {
    const int i = testing::FreePart(*generator, n);
    EXPECT_GE(i, 0) << "no free piece left";
    // A search that found nothing gives a negative index; after the recorded failure, 0 keeps the
    // caller from indexing with it.
    return std::max(i, 0);
}

int SlimeHitFixture::OccupiedPart(int n) const {
    const int i = testing::OccupiedPart(*generator, n);
    EXPECT_GE(i, 0) << "no occupied piece";
    return std::max(i, 0);
}

void SlimeHitFixture::CoolDownTheVideo() {
    game->slimeHitSecondChanceTBI->available = false;
    game->slimeHitSecondChanceTBI->UpdateLastTime();
}

void SlimeHitFixture::LandOnFreePieces(int count) {
    for (int n = 0; n < count; ++n) {
        ASSERT_TRUE(RunUntilThrowable());
        // The free piece is looked up anew for each blob, because the one just hit is no longer
        // free.
        HoldWithPartAtBottom(FreePart());
        const int before = game->landedCount();
        Throw();
        RunUntilLanded(before + 1);
        ASSERT_EQ(game->landedCount(), before + 1) << "blob " << n << " did not stick";
    }
}

}  // namespace slime_hit::testing
