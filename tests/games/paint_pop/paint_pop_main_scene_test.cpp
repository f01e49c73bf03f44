// The game where it meets the rest of the game: opened from its button in the main scene, with
// the play screen, the main camera and the main scene's light put away and the game's light and
// white ambient in their place, paying into the main scene's wallet; closing gives all of it
// back, with time at normal speed even when the shop was left open.
#include <gtest/gtest.h>

#include <optional>

#include "core/play_screen_api.h"
#include "core/wallet_api.h"
#include "engine/core/instance.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_registry.h"
#include "engine/ui/ui_root.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_shop.h"
#include "tests/support/main_scene.h"

namespace paint_pop {
namespace {

bool GameOpen(engine::World& world) {
    return world.scenes().GetSceneByName(kPaintPopScene) != nullptr;
}

// The middle of a widget of a UI root, in screen pixels.
glm::vec2 PixelOf(engine::World& world, const char* rootName, const char* name) {
    const engine::Object* root = world.Find(rootName);
    const engine::Object* object = root ? root->Find(name) : nullptr;
    const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
    if (!widget) return glm::vec2(-1);
    return root->GetComponent<engine::UIRoot>()->camera().UIToScreen(widget->uiRect().center());
}

TEST(PaintPopInTheMainScene, ItsButtonOpensItOverThePlayScreenAndClosingGivesEverythingBack) {
    test_support::MainScene main;
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(10);
    // Its button is on the selection screen's games list.
    ASSERT_TRUE(main.OpenGamesList());
    engine::World& world = main.world;
    engine::Camera* camera = engine::Camera::main();
    core::PlayScreenApi* playScreen = core::PlayScreenApi::Instance();
    core::WalletApi* wallet = core::WalletApi::Instance();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(playScreen, nullptr);
    ASSERT_NE(wallet, nullptr);
    engine::RenderRegistry& render = engine::RenderRegistry::Of(world);
    const glm::vec4 ambient = render.settings.ambientLight;
    engine::Light* mainLight = render.light();
    ASSERT_NE(mainLight, nullptr);
    const int coins = wallet->GetCurrency();

    main.Tap(PixelOf(world, "UI Root", "PaintPop_BtnGame"));
    main.runner.RunFrames(3);
    ASSERT_TRUE(GameOpen(world)) << "the button did not open the game";
    auto* game = engine::Instance<PaintPop_Controller>::Get();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isOpen());
    EXPECT_TRUE(playScreen->IsSuspended());
    EXPECT_FALSE(camera->gameObject().activeSelf());
    EXPECT_EQ(render.settings.ambientLight, glm::vec4(1.0f));
    EXPECT_NE(render.light(), mainLight) << "the game is drawn in its own light";
    EXPECT_TRUE(game->closeButton->activeInHierarchy()) << "over the main scene it can be left";

    // Shots land and pay into the main scene's wallet.
    ASSERT_TRUE(main.runner.RunUntil(
        [&] { return game->state == PaintPop_Controller_State::S1_Game; }, 240));
    game->OnRaycast_Ok();
    game->OnRaycast_Ok();
    EXPECT_EQ(wallet->GetCurrency(), coins + 2);

    // Left with the shop open.
    engine::Instance<PaintPop_Shop>::Get()->BtnOpenShop();
    ASSERT_EQ(world.time().timeScale, 0.0f);
    game->BtnClose();
    main.runner.RunFrames(2);
    EXPECT_FALSE(GameOpen(world));
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_FALSE(playScreen->IsSuspended());
    EXPECT_TRUE(camera->gameObject().activeSelf());
    EXPECT_EQ(render.settings.ambientLight, ambient);
    EXPECT_EQ(render.light(), mainLight);

    // And it opens again as fresh.
    main.Tap(PixelOf(world, "UI Root", "PaintPop_BtnGame"));
    main.runner.RunFrames(3);
    ASSERT_TRUE(GameOpen(world));
    game = engine::Instance<PaintPop_Controller>::Get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->disk->countColored(), 0);
    main.Tap(PixelOf(world, "PaintPop UI Root", "BtnClose"));
    main.runner.RunFrames(2);
    EXPECT_FALSE(GameOpen(world));
    EXPECT_EQ(render.settings.ambientLight, ambient);
}

// The second chance through the main scene's wallet and ads: the offer's video button, a video
// watched to the end, and the slime shooting at the same disk again.
TEST(PaintPopInTheMainScene, TheSecondChancesVideoGoesOnWithTheSameDisk) {
    test_support::MainScene main;
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(10);
    ASSERT_TRUE(main.OpenGamesList());
    engine::World& world = main.world;
    main.Tap(PixelOf(world, "UI Root", "PaintPop_BtnGame"));
    main.runner.RunFrames(3);
    auto* game = engine::Instance<PaintPop_Controller>::Get();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(main.runner.RunUntil(
        [&] { return game->state == PaintPop_Controller_State::S1_Game; }, 240));
    for (int i = 0; i < 9; ++i) game->OnRaycast_Ok();
    game->GameOver(false);
    ASSERT_TRUE(game->secondChanceWindow->activeInHierarchy());
    // Let the ads load a video before the offer's button is pressed.
    main.runner.RunFrames(120);

    engine::ScriptEvent complete;
    complete.kind = engine::ScriptEvent::Kind::WaitAd;
    complete.argument = "complete";
    main.services.ads.OnScriptEvent(complete);
    main.Tap(PixelOf(world, "PaintPop UI Root", "Video"));
    ASSERT_TRUE(main.runner.RunUntil(
        [&] { return game->state == PaintPop_Controller_State::S1_Game; }, 600))
        << "the watched video did not bring the game back";
    EXPECT_FALSE(game->gameOverWindowLose->activeInHierarchy());
    EXPECT_FALSE(game->secondChanceWindow->activeInHierarchy());
    EXPECT_EQ(game->disk->countColored(), 9);
}

// The win and lose windows' label spans the screen's width; no corner button may stand in its
// row, where "Level 1 Passed" ran under the shop's palette.
TEST(PaintPopInTheMainScene, TheResultLabelsRowIsClearOfTheCornerButtons) {
    test_support::MainScene main;
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(10);
    ASSERT_TRUE(main.OpenGamesList());
    engine::World& world = main.world;
    main.Tap(PixelOf(world, "UI Root", "PaintPop_BtnGame"));
    main.runner.RunFrames(3);
    auto* game = engine::Instance<PaintPop_Controller>::Get();
    ASSERT_NE(game, nullptr);
    const engine::Object* root = world.Find("PaintPop UI Root");
    ASSERT_NE(root, nullptr);
    auto rectOf = [root](const char* name) {
        const engine::Object* object = root->Find(name);
        const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
        return widget ? std::optional(widget->uiRect()) : std::nullopt;
    };
    auto rowsMeet = [](const engine::UIRect& a, const engine::UIRect& b) {
        return a.min.y < b.max.y && b.min.y < a.max.y;
    };
    ASSERT_TRUE(main.runner.RunUntil(
        [&] { return game->state == PaintPop_Controller_State::S1_Game; }, 240));

    struct Case {
        bool win;
        const char* label;
    };
    for (const Case& c : {Case{true, "WinLabel"}, Case{false, "Percent"}}) {
        SCOPED_TRACE(c.label);
        game->GameOver(c.win);
        if (!c.win) game->SecondChanceDeclined();
        main.runner.RunFrames(60);  // the win label's drop has settled
        const auto label = rectOf(c.label);
        ASSERT_TRUE(label.has_value());
        for (const char* button : {"BtnShop", "BtnClose"}) {
            const auto rect = rectOf(button);
            ASSERT_TRUE(rect.has_value()) << button;
            EXPECT_FALSE(rowsMeet(*label, *rect)) << button << " stands in the label's row";
        }
        game->BtnResetGame();
        main.runner.RunFrames(3);
    }
}

}  // namespace
}  // namespace paint_pop
