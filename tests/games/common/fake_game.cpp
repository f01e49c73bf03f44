/*
 * Builds a small mini-game on MiniGame for tests to drive: its play is nothing but calls to Win
 * and Lose, which set off the shared level, reward, window and second-chance steps.
 * RegisterFakeGame gives a world the reward template and the scene builder, and AddFakeGameButton
 * adds a button that carries the scene's name. The builder joins the game to its second chance and
 * windows; Start then opens the frame, and Init begins each level.
 */
#include "tests/games/common/fake_game.h"

#include "core/ui_kit.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"
#include "games/common/mini_game_button.h"
#include "games/common/mini_game_reward.h"
#include "games/common/mini_game_windows.h"

namespace games_testing {

// True after even levels only: level 2 gives true, level 3 false.
bool FakeInterstitialAfterWin(int levelPassed) {
    return levelPassed % 2 == 0;
}

// The sum differs from level to level, 10 for level 1 and 30 for level 3, so it shows which level
// was paid.
int FakeCoinsForWin(int level) {
    return 10 * level;
}

FakeGame::FakeGame()
    : MiniGame(
          {kFakeKinds,
           {FakeInterstitialAfterWin, kFakeLossesPerInterstitial, kFakeLevelOfLossInterstitials},
           minigame::MainCameraWhileOpen::Off,
           kFakeScene}) {}

void FakeGame::Start() {
    OpenFrame();
    Init();
}

void FakeGame::SlowDown() {
    SetFixedDeltaTime(kFakeFixedStep);
    world().time().timeScale = kFakeTimeScale;
}

// Runs on opening, after a win and on a retry, so each time the level is read afresh and the last
// result's windows are put away.
void FakeGame::Init() {
    ReadStoredLevel();
    ReportLevelReached();
    ResetSecondChance();
    HideResultWindows();
}

void FakeGame::Win() {
    // Worked out before LevelUp below, so the coins are for the level just won, and the sum paid
    // and the sum shown are the same.
    const int coins = FakeCoinsForWin(currentLevel);
    PayCoins(coins);
    ShowReward(coins);
    ShowWinWindow();
    LevelUp();
    AddCrystal();
}

void FakeGame::Lose() {
    ShowLoseWindow(50);
    OfferSecondChance();
}

void FakeGame::BtnNextLevel() {
    InterstitialAfterWin();
    Init();
}

void FakeGame::BtnRetry() {
    // The loss is counted here and not in Lose, so a loss undone by a second chance is not
    // counted.
    CountLossForInterstitial();
    Init();
}

void FakeGame::BtnClose() {
    CloseFrame();
}

void FakeGame::SecondChanceDeclined() {
    HideSecondChance();
}

// Hides the windows without calling Init, so the same attempt goes on; declining hides only the
// offer and leaves the result windows up.
void FakeGame::ActivateSecondChance() {
    ++secondChancesTaken;
    HideSecondChance();
    HideResultWindows();
}

namespace {

void BuildFakeScene(engine::World& world, engine::Scene&) {
    engine::Object* cameraObject = world.CreateObject("FakeCamera");
    cameraObject->AddComponent<engine::Camera>()->clearFlags = engine::CameraClearFlags::SolidColor;

    engine::Object* controller = world.CreateObject("FakeGame");
    auto* game = controller->AddComponent<FakeGame>();
    auto* secondChance = controller->AddComponent<FakeSecondChanceTBI>();
    secondChance->itemIndex = 799;
    secondChance->available = true;
    secondChance->game = game;
    game->secondChanceTBI = secondChance;
    // Must be the name RegisterFakeGame registers its template under.
    game->rewardTemplate = kFakeRewardTemplate;

    // Only a close control and the windows: the game leaves the rest of the screen open, so
    // nothing but the frame keeps the play screen from answering.
    engine::Object* ui = world.CreateObject("FakeUI");
    ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    engine::Object* screen = core::AddLayer(*ui, "FakeScreen", 50, false);
    engine::Button* close = core::AddButton(*screen, "Close", "icon_close", {0, 0}, {84, 84}, 20);
    core::PinToSafeArea(*close->target, {0, 1}, {64, -150});
    core::OnClick(*close, *game, [game] { game->BtnClose(); });
    game->rewardsParent = screen->CreateChild("Rewards");
    minigame::WindowStyle style;
    style.panel = core::UiPicture(world, "panel");
    style.disc = core::UiPicture(world, "button_green");
    style.videoIcon = core::UiPicture(world, "icon_video");
    minigame::BuildResultWindows(*screen, *game, style, {},
                                 {[game] { game->BtnNextLevel(); }, [game] { game->BtnRetry(); },
                                  [game] { game->SecondChanceDeclined(); }});
    game->screenUi = screen;
}

}  // namespace

void RegisterFakeGame(engine::World& world) {
    world.resources().RegisterTemplate(kFakeRewardTemplate, [](engine::Object& root) {
        minigame::BuildRewardLabel(root, glm::vec4(1.0f));
    });
    world.scenes().Register(kFakeScene, -1, BuildFakeScene);
}

engine::Object* AddFakeGameButton(engine::World& world) {
    engine::Object* uiRoot = world.Find("UI Root");
    // The main UI has to exist already; without it the caller gets null and no button is made.
    if (!uiRoot) return nullptr;
    engine::Button* button =
        core::AddButton(*uiRoot, "BtnFakeGame", "button_green", {0, 0}, {100, 100}, 20);
    core::PinToSafeArea(*button->target, {0, 0}, kFakeGameButton);
    button->gameObject().AddComponent<minigame::MiniGameButton>()->scene = kFakeScene;
    return &button->gameObject();
}

}  // namespace games_testing
