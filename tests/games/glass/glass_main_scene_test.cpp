// The game where it meets the rest of the game: opened from the main scene's games menu, its
// physics step only while it is open, and a whole level won by the program itself from a script,
// with the level, the coins, the crystals and the hints in the save.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "engine/core/instance.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/widget.h"
#include "games/common/mini_game_kinds.h"
#include "games/glass/glass_content.h"
#include "games/glass/glass_content_parts.h"
#include "games/glass/glass_levels.h"
#include "games/glass/glass_rules.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_tube.h"
#include "tests/games/glass/glass_player.h"
#include "tests/support/main_scene.h"
#include "tests/support/program_run.h"

namespace glass {
namespace {

// The glass card's button on the selection screen's games list, and the list's tab.
constexpr glm::vec2 kGamesTab{651.0f, 1018.0f};
// Taps are in pixels of the 720 x 1280 screen with y counted up from the bottom, so x 360 is the
// middle and the close button's y of 1130 lies near the top. A layout change that moves one of
// these buttons must be followed here, since the tests tap the bare position.
constexpr glm::vec2 kGlassButton{360.0f, 834.0f};
constexpr glm::vec2 kCloseButton{78.0f, 1130.0f};
constexpr glm::vec2 kNextLevelButton{360.0f, 400.0f};

// The game counts as open while its scene is loaded, whatever its controller is doing.
bool GlassOpen(engine::World& world) {
    return world.scenes().GetSceneByName(kGlassScene) != nullptr;
}

// Opening must change two things that belong to the whole world, the physics step and the active
// camera, and closing must put both back. The step is checked before, during and after, so a step
// left behind by the game fails the last check.
TEST(GlassInTheMainScene, TheGamesMenuOpensItWithItsStepAndClosingGivesBothBack) {
    test_support::MainScene main;
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(2);
    ASSERT_TRUE(main.OpenGamesList());
    EXPECT_FLOAT_EQ(main.world.time().fixedDeltaTime, 0.02f);
    // Taken before the game opens, so that the checks below follow the main scene's own camera
    // even while it is switched off.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    main.Tap(kGlassButton);
    main.runner.RunFrames(3);
    ASSERT_TRUE(GlassOpen(main.world)) << "the glass button did not open the game";
    EXPECT_FLOAT_EQ(main.world.time().fixedDeltaTime, HG_Controller::kPhysicsStep);
    EXPECT_FALSE(camera->gameObject().activeSelf());

    main.Tap(kCloseButton);
    main.runner.RunFrames(2);
    EXPECT_FALSE(GlassOpen(main.world));
    EXPECT_FLOAT_EQ(main.world.time().fixedDeltaTime, 0.02f);
    EXPECT_TRUE(camera->gameObject().activeSelf());
}

// Leaves the game while a loss is still darkening the screen, then opens it again. The new attempt
// has to start with no darkness and with play running, with nothing carried over from the one
// left.
TEST(GlassInTheMainScene, ReopeningAfterLeavingMidFadeIsClear) {
    test_support::MainScene main;
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(2);
    ASSERT_TRUE(main.OpenGamesList());
    main.Tap(kGlassButton);
    main.runner.RunFrames(3);
    HG_Controller* game = engine::Instance<HG_Controller>::Get();
    ASSERT_NE(game, nullptr);
    game->GameOver(false);
    main.runner.RunFrames(10);
    // Proves that the fade is really under way after ten frames. Without this the test could pass
    // by closing a game that had never begun to darken.
    ASSERT_GT(game->bsValue, 0.0f);
    // The black screen takes every touch; the game is left some other way (the back key).
    game->BtnClose();
    main.runner.RunFrames(2);
    ASSERT_FALSE(GlassOpen(main.world));
    main.Tap(kGlassButton);
    main.runner.RunFrames(3);
    // Fetched again because the first controller went with its scene; the old pointer must not be
    // used after the close.
    game = engine::Instance<HG_Controller>::Get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->bsValue, 0.0f);
    EXPECT_TRUE(game->isStart);
}

// The top strip's controls and the bar's counters against the pipe the drops come from, in
// levels with the pipe on the left, on the right and in the middle: the ink bar under the
// buttons covered the pipe of the last two.
TEST(GlassInTheMainScene, NoControlCoversThePipeWhereverTheLevelPutsIt) {
    test_support::MainScene main;
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(2);
    ASSERT_TRUE(main.OpenGamesList());
    const engine::Object* ui = main.world.Find("UI Root");
    ASSERT_NE(ui, nullptr);
    // Gives nothing when the root, the named object or its widget is absent. Callers assert on the
    // value, so a renamed control fails the test instead of passing as one that covers nothing.
    auto rectOf = [](const engine::Object* root, const char* name) {
        const engine::Object* object = root ? root->Find(name) : nullptr;
        const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
        return widget ? std::optional(widget->uiRect()) : std::nullopt;
    };
    // The comparisons are strict, so rectangles that only share an edge do not meet: spans 0 to 10
    // and 10 to 20 fail on 10 < 10.
    auto meet = [](const engine::UIRect& a, const engine::UIRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Stored while the game is closed, so that the tap on the next line opens it at this
        // level.
        main.world.store().SetInt(minigame::KindsOf(minigame::MiniGameId::HG).levelKey, level);
        main.Tap(kGlassButton);
        main.runner.RunFrames(3);
        HG_Controller* game = engine::Instance<HG_Controller>::Get();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->tube);
        ASSERT_FALSE(game->camerasForResize.empty());
        engine::Camera* camera = game->camerasForResize.front().get();
        const engine::Object* pipeObject = game->tube->gameObject().Find("Pipe");
        ASSERT_NE(pipeObject, nullptr);
        const auto* pipe = pipeObject->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(pipe && pipe->sprite);
        // The pipe's picture on screen (the UI is 720 x 1280, as the screen).
        const engine::Bounds local = pipe->sprite->bounds();
        // The bounds start inside out, and the first corner replaces both. All four corners are
        // taken because a turned pipe may have its lowest or rightmost point at any of them.
        glm::vec2 low(1e9f), high(-1e9f);
        for (const glm::vec3 corner :
             {local.min(), local.max(), glm::vec3(local.min().x, local.max().y, 0),
              glm::vec3(local.max().x, local.min().y, 0)}) {
            const glm::vec3 at =
                camera->WorldToScreenPoint(pipeObject->transform().TransformPoint(corner));
            low = glm::min(low, glm::vec2(at));
            high = glm::max(high, glm::vec2(at));
        }
        const engine::UIRect pipeRect{low, high};
        // A pipe squeezed to a sliver would meet almost nothing, and the overlap checks below
        // would then pass without showing anything.
        ASSERT_GT(pipeRect.size().x, 20.0f) << "the pipe is not on screen";

        const engine::Object* glassUi = main.world.Find("GlassUI");
        for (const char* name :
             {"BtnClose", "BtnReset", "BtnHint", "Level", "InkBar", "InkPercent"}) {
            const auto rect = rectOf(glassUi, name);
            ASSERT_TRUE(rect.has_value()) << name;
            // A hidden control covers nothing, so it is skipped, but only after its rectangle was
            // found: a missing name still fails.
            if (!glassUi->Find(name)->activeInHierarchy()) continue;
            EXPECT_FALSE(meet(*rect, pipeRect)) << name << " covers the pipe";
            // The counters belong to the main scene's UI, which stays up behind the game, so the
            // game's controls are held clear of them as well.
            for (const char* counter : {"EconomyBar/Coins", "EconomyBar/Crystals"}) {
                const auto bar = rectOf(ui, counter);
                ASSERT_TRUE(bar.has_value()) << counter;
                EXPECT_FALSE(meet(*rect, *bar)) << name << " covers " << counter;
            }
        }
        // The next round taps the games list again, so the game has to be gone before the loop
        // goes on.
        game->BtnClose();
        main.runner.RunFrames(2);
        ASSERT_FALSE(GlassOpen(main.world));
    }
}

// The expected pay is worked out from the hint's own length, so a new hint for level 1 needs no
// change here as long as it still wins in time.
TEST(GlassProgram, TheFirstLevelsHintWinsAndTheNextLevelIsStoredWithItsPay) {
    const LevelTable table = ReadLevelTable(engine::DataFolder());
    const LevelData* first = table.Find(1);
    ASSERT_NE(first, nullptr) << "level 1 is not in the shipped table";
    test_support::ProgramRun program;
    // A short run with no script leaves a save behind, from which the starting balances are read.
    // The checks at the end compare against them, not against fixed sums.
    ASSERT_TRUE(program.Run({"--headless", "--frames", "5"}));
    int coins = 0, crystalsBefore = 0;
    {
        // The inner block lets go of the save before the program is run again on it.
        auto save = program.OpenSave();
        coins = save->GetInt("shopcurrency", 0);
        crystalsBefore = save->GetInt("CustomCurrencyValue", 0);
    }
    std::ostringstream script;
    // Each script line starts with the frame it acts on: the tab at 2, the game at 5, the finger
    // from 20, and the next level at 700. That last tap needs the win panel to be up already, and
    // the run ends at frame 800, about 13.3 s in.
    script << "2 tap " << kGamesTab.x << " " << kGamesTab.y << "\n"
           << "5 tap " << kGlassButton.x << " " << kGlassButton.y << "\n"
           << testing::FingerScript(first->hint, 20) << "700 tap " << kNextLevelButton.x << " "
           << kNextLevelButton.y << "\n";
    ASSERT_TRUE(program.Run(
        {"--headless", "--fixed-dt", "0.0166667", "--seed", "1", "--frames", "800"}, script.str()))
        << program.output();
    auto save = program.OpenSave();
    // With 85 percent of the ink left, the win adds 185 coins and 2 crystals; below 80 percent it
    // adds only 1 crystal.
    const int percent = InkPercent(kMaxInk - LineLength(first->hint), kMaxInk);
    EXPECT_EQ(save->GetInt(minigame::KindsOf(minigame::MiniGameId::HG).levelKey, 0), 2);
    EXPECT_EQ(save->GetInt("shopcurrency", 0), coins + percent + 100);
    EXPECT_EQ(save->GetInt("CustomCurrencyValue", 0), crystalsBefore + (percent < 80 ? 1 : 2));
    // The script draws the hint's line but never taps the hint button, so no hint is spent.
    EXPECT_EQ(save->GetInt(HG_Controller::kHintsKey, 0), 2);
}

}  // namespace
}  // namespace glass
