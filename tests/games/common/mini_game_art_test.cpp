// The mini-games' art is made when a game first opens, not at start-up: the main scene as the
// program builds it, with every game's button on the games list, has made the art of no game
// that has a scene of its own; opening a game's scene makes that game's art and no other's, and
// opening it again keeps the same art.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "games/helix/helix_content_parts.h"
#include "games/maze/maze_content.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/paint_pop/paint_pop_content_parts.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "games/slime_road/radaz_ezuv_content_parts.h"
#include "games/sr/sr_content.h"
#include "games/sr/sr_content_parts.h"
#include "tests/support/main_scene.h"

namespace games_testing {
namespace {

struct GameArt {
    const char* scene;
    const char* button;  // on the games list
    // The game's art when it is in memory, else null.
    std::function<const void*(engine::World&)> madeArt;
};

template <class Content>
std::function<const void*(engine::World&)> MadeArtOf(
    std::shared_ptr<const Content> (*contentOf)(engine::World&)) {
    return [contentOf](engine::World& world) -> const void* {
        const std::shared_ptr<const Content> content = contentOf(world);
        if (!content) {
            ADD_FAILURE() << "the game is not registered";
            return nullptr;
        }
        return content->art.made() ? content->art.get().get() : nullptr;
    };
}

const std::vector<GameArt>& GamesWithScenes() {
    static const std::vector<GameArt> games = {
        {maze::kMazeScene, "Amaze_BtnGame", MadeArtOf(maze::ContentOf)},
        {slime_hit::kSlimeHitScene, "SlimeHit_BtnGame", MadeArtOf(slime_hit::ContentOf)},
        {slime_road::kRadazEzuvScene, slime_road::kRadazEzuvButton,
         MadeArtOf(slime_road::ContentOf)},
        {paint_pop::kPaintPopScene, "PaintPop_BtnGame", MadeArtOf(paint_pop::ContentOf)},
        {sr::kSRScene, sr::kSRButton, MadeArtOf(sr::ContentOf)},
    };
    return games;
}

TEST(MiniGameArt, IsMadeWhenItsGameFirstOpensAndThenKept) {
    test_support::MainScene main;
    ASSERT_TRUE(main.Open());
    ASSERT_TRUE(main.OpenGamesList());
    engine::World& world = main.world;
    for (const GameArt& game : GamesWithScenes()) {
        EXPECT_NE(world.Find(game.button), nullptr) << game.scene << " has no button on the list";
        EXPECT_EQ(game.madeArt(world), nullptr) << game.scene << "'s art was made at start-up";
    }
    // Built into the main scene, the helix game makes its art with it.
    EXPECT_TRUE(helix::ContentOf(world)->art.made());

    const std::vector<GameArt>& games = GamesWithScenes();
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(games[i].scene);
        ASSERT_NE(world.scenes().LoadSceneNow(games[i].scene, engine::LoadMode::Additive), nullptr);
        const void* art = games[i].madeArt(world);
        EXPECT_NE(art, nullptr) << "opening the game made no art";
        for (size_t later = i + 1; later < games.size(); ++later) {
            EXPECT_EQ(games[later].madeArt(world), nullptr)
                << games[later].scene << "'s art was made with another game";
        }
        main.runner.RunFrames(2);
        ASSERT_TRUE(world.scenes().UnloadScene(games[i].scene));
        main.runner.RunFrames(2);
        ASSERT_NE(world.scenes().LoadSceneNow(games[i].scene, engine::LoadMode::Additive), nullptr);
        EXPECT_EQ(games[i].madeArt(world), art) << "a second opening made the art again";
        ASSERT_TRUE(world.scenes().UnloadScene(games[i].scene));
        main.runner.RunFrames(2);
    }
}

}  // namespace
}  // namespace games_testing
