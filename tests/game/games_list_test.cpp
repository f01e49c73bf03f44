// The selection screen's games list in the main scene as the program builds it: a game opened
// from it covers it, and no other game's button shows or answers a tap until that game closes.
#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "games/common/mini_game.h"
#include "tests/support/main_scene.h"

namespace {

// Each game's card on the list and the button the game put on it.
struct GameButton {
    const char* card;
    const char* button;
};
constexpr GameButton kGames[] = {
    {"Helix", "BtnGame"},
    {"Glass", "HG_BtnGame"},
    {"RadazEzuv", "RadazEzuv_BtnGame"},
    {"PaintPop", "PaintPop_BtnGame"},
    {"SlimeHit", "SlimeHit_BtnGame"},
    {"Maze", "Amaze_BtnGame"},
    {"SR", "SR_BtnGame"},
};

class GamesList : public test_support::MainSceneTest {
protected:
    engine::Object* Button(const GameButton& game) const {
        engine::Object* cards = world.Find("UI Root")->Find("Cards");
        return cards ? cards->Find(std::string(game.card) + "/" + game.button) : nullptr;
    }
    glm::vec2 PixelOf(const engine::Object& object) const {
        const auto* widget = object.GetComponent<engine::Widget>();
        const auto* root = world.Find("UI Root")->GetComponent<engine::UIRoot>();
        return root->camera().UIToScreen(widget->uiRect().center());
    }
    // Frames until the game's scene has loaded and the game has opened.
    minigame::MiniGame* WaitForOpenGame() {
        for (int f = 0; f < 10 && !minigame::MiniGame::OpenGame(); ++f) runner.RunFrame();
        return minigame::MiniGame::OpenGame();
    }
};

TEST_F(GamesList, WhileAGameIsOpenNoOtherGamesButtonShowsOrAnswers) {
    for (const GameButton& open : kGames) {
        SCOPED_TRACE(open.card);
        ASSERT_TRUE(scene.OpenGamesList());
        std::vector<glm::vec2> pixels;
        for (const GameButton& game : kGames) {
            engine::Object* button = Button(game);
            ASSERT_NE(button, nullptr) << game.card << " has no " << game.button;
            ASSERT_TRUE(button->activeInHierarchy()) << game.button;
            pixels.push_back(PixelOf(*button));
        }
        Tap(PixelOf(*Button(open)));
        minigame::MiniGame* game = WaitForOpenGame();
        ASSERT_NE(game, nullptr) << "its button opened no game";

        for (size_t i = 0; i < std::size(kGames); ++i) {
            if (&kGames[i] == &open) continue;
            EXPECT_FALSE(Button(kGames[i])->activeInHierarchy()) << kGames[i].button;
            Tap(pixels[i]);
            EXPECT_EQ(minigame::MiniGame::OpenGame(), game)
                << "a tap where " << kGames[i].button << " stands";
        }
        game->CloseFrame();
        runner.RunFrames(3);
        ASSERT_EQ(minigame::MiniGame::OpenGame(), nullptr);
    }
}

}  // namespace
