#pragma once
// The smallest game on the mini-game frame, as a new game plugs in: its rules (a win pays ten
// coins a level), its controller, its scene over the main scene and its games-menu button there.
// The tests drive its attempts directly; everything around them goes through the frame.
#include <glm/vec2.hpp>

#include "games/common/mini_game.h"
#include "games/common/second_chance_tbi.h"

namespace engine {
class World;
}

namespace games_testing {

inline constexpr const char* kFakeScene = "FakeGame";
inline constexpr const char* kFakeRewardTemplate = "FakeGame/Reward";
// A kind and an achievement no other game in the test uses.
inline constexpr minigame::MiniGameKinds kFakeKinds{"FakeGame_CurrentLevel",
                                                    minigame::PlayTimeKind::InAmazeGame,
                                                    minigame::AchievementKind::Amaze_LevelReached};
// Where its games-menu button stands in the main scene, in pixels of the 720 x 1280 screen: in
// the free space between the achievements and the helix buttons.
inline constexpr glm::vec2 kFakeGameButton{420, 140};
// What SlowDown sets.
inline constexpr float kFakeTimeScale = 0.5f;
inline constexpr float kFakeFixedStep = 0.005f;

// Wins after even levels bring an interstitial; every third loss does from level 2 on.
bool FakeInterstitialAfterWin(int levelPassed);
inline constexpr int kFakeLossesPerInterstitial = 3;
inline constexpr int kFakeLevelOfLossInterstitials = 2;

int FakeCoinsForWin(int level);

class FakeSecondChanceTBI : public minigame::SecondChanceTBI {
public:
    FakeSecondChanceTBI() : SecondChanceTBI({RewardKindBy::DirectWrite, true, false}) {}
};

class FakeGame : public minigame::MiniGame {
public:
    FakeGame();

    engine::Handle<FakeSecondChanceTBI> secondChanceTBI;
    engine::Handle<engine::Object> screenUi;
    int secondChancesTaken = 0;

    void Start() override;

    void Init();
    // Slow motion and a finer physics step, as some games use.
    void SlowDown();
    void Win();
    void Lose();
    void BtnNextLevel();
    void BtnRetry();
    void BtnClose();
    void SecondChanceDeclined();
    void ActivateSecondChance() override;
    core::MiniGameTBI* SecondChanceButton() const override { return secondChanceTBI.get(); }
};

// Registers the game's scene and its reward label.
void RegisterFakeGame(engine::World& world);
// The games-menu button that loads the game, under the main scene's "UI Root".
engine::Object* AddFakeGameButton(engine::World& world);

}  // namespace games_testing
