#pragma once
// The helix game alone, as the "Helix" scene opens it, with a wallet and a crystal store that
// count what the game pays.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_block.h"
#include "games/helix/helix_content.h"
#include "games/helix/helix_game.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/counting_money.h"

namespace helix::testing {

using test_support::CountingCrystals;
using test_support::CountingWallet;

class HelixFixture : public ::testing::Test {
protected:
    // A stored level to start from (0: none stored), before the scene opens.
    void Open(int storedLevel = 0, uint64_t seed = 7) {
        engine::WorldConfig config;
        config.seed = seed;
        world = std::make_unique<engine::World>(std::move(config));
        if (storedLevel != 0) world->store().SetInt(HelixGame::kLevelKey, storedLevel);
        engine::Object* money = world->CreateObject("Money");
        wallet = money->AddComponent<CountingWallet>();
        crystals = money->AddComponent<CountingCrystals>();
        RegisterHelix(*world, engine::DataFolder());
        world->scenes().LoadSceneNow(kHelixScene, engine::LoadMode::Additive);
        runner = std::make_unique<platform::HeadlessRunner>(*world);
        runner->RunFrame();  // the scene opens the game in its first frame
        game = engine::Instance<HelixGame>::Get();
        ball = engine::Instance<HelixBall>::Get();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(ball, nullptr);
        ASSERT_TRUE(game->isStarted());
    }

    HelixBlock& Ring(size_t i) { return *game->blocks.at(i); }
    // Builds the rest of the tower at once, down to the bottom ring.
    void BuildWholeTower() {
        while (game->howManyBlockWasCreated < game->maxBlockInTower) game->GenerateBlock();
    }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<platform::HeadlessRunner> runner;
    HelixGame* game = nullptr;
    HelixBall* ball = nullptr;
    CountingWallet* wallet = nullptr;
    CountingCrystals* crystals = nullptr;
};

}  // namespace helix::testing
