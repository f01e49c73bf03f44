#pragma once
// The frame every mini-game controller stands on: opening over the main scene and closing again
// with every change undone, the stored level, paying coins and crystals, the win, lose and
// second-chance windows, the "+ N" reward labels and the interstitial cadence. A game derives its
// controller from MiniGame and brings its rules, its components, its scene and its tables.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/common/mini_game_kinds.h"
#include "games/common/mini_game_rules.h"

namespace engine {
class Camera;
class Label;
class TweenAlpha;
class TweenFill;
class TweenPosition;
}  // namespace engine

namespace core {
class MiniGameTBI;
}

namespace minigame {

// What becomes of the main scene's camera while a game is open: a game built into the main scene
// draws over it, so it only stops clearing the screen; a game of its own scene has its own camera.
enum class MainCameraWhileOpen { ClearsDepthOnly, Off };

struct MiniGameInfo {
    MiniGameKinds kinds;
    InterstitialRules interstitials;
    MainCameraWhileOpen mainCamera = MainCameraWhileOpen::Off;
    // The scene loaded over the main scene for the game, unloaded when it closes; empty for a game
    // built into the main scene.
    std::string scene;
    // Whether the open game counts its play time as its own kind and keeps the rate prompt away;
    // a game that does neither leaves both as the screen under it had them.
    bool countsPlayTimeAndHoldsRatePrompt = true;
};

class MiniGame : public engine::Component {
public:
    explicit MiniGame(MiniGameInfo info) : info_(std::move(info)) {}

    // The open game, if any: one at a time.
    static MiniGame* OpenGame();

    // ---- the level and the attempt
    int currentLevel = 1;
    int countLoses = 0;  // losses since the last loss interstitial, for this visit

    // ---- the screen, set by the game's scene builder
    engine::Handle<engine::Object> btnGame;  // the games-menu button, away while the game is open
    engine::Handle<engine::Object> gameOverWindowWin;
    engine::Handle<engine::Object> gameOverWindowLose;
    engine::Handle<engine::Label> winLabel;
    engine::Handle<engine::Label> percentLabel;
    engine::Handle<engine::TweenPosition> winTweenPos;
    engine::Handle<engine::TweenAlpha> winTweenAlpha;
    engine::Handle<engine::Object> secondChanceWindow;
    engine::Handle<engine::TweenFill> tweenFill;  // the offer's countdown
    bool isWasSecondChanceShowAtThisRound = false;
    std::string rewardTemplate;  // a template with a MiniGameReward
    engine::Handle<engine::Object> rewardsParent;

    const MiniGameInfo& info() const { return info_; }
    bool isOpen() const { return OpenGame() == this; }

    // The game's video button for a second chance; none by default.
    virtual core::MiniGameTBI* SecondChanceButton() const { return nullptr; }
    // After the second chance's video: the attempt goes on.
    virtual void ActivateSecondChance() {}

    // ---- opening and closing
    // Puts the main scene away under the game (false when a game is open already): the
    // games-menu button, the play screen, the main camera, the selection panels, the plus
    // buttons and the rate prompt; time runs at normal speed and is counted as the game's.
    bool OpenFrame();
    // Undoes everything OpenFrame changed, puts time back to normal speed and the physics step
    // back as it was, and unloads the game's scene.
    void CloseFrame();
    // The physics step the game needs while it is open; the step from before comes back when it
    // closes. A game of its own scene sets it through that scene, so the step also comes back
    // however the scene is unloaded.
    void SetFixedDeltaTime(float seconds);

    // ---- the level
    // currentLevel from the store, held to 1 .. kMaxLevel; a warning names a stored level out of
    // range.
    void ReadStoredLevel();
    // The level being played, to the game's achievement.
    void ReportLevelReached();
    // The next level, stored at once.
    void LevelUp();

    // ---- paying
    void PayCoins(int amount);
    void AddCrystal();
    // Several crystals in one payment (the store flushes once).
    void AddCrystals(int amount);
    // A "+ N" label floating up from rewardsParent.
    void ShowReward(int amount);

    // ---- the end of an attempt
    // The win window with "Level  N  Passed" for currentLevel and its label's tweens restarted.
    void ShowWinWindow();
    // The lose window with "P% Completed".
    void ShowLoseWindow(int percentCompleted);
    void HideResultWindows();
    // Offers the second chance when the button is available after a refresh and the game's
    // rule allows it; true when the offer shows.
    bool OfferSecondChance();
    // The game's rule for the offer, given the button's availability; by default once per attempt.
    virtual bool MayOfferSecondChance(bool buttonAvailable) const;
    void HideSecondChance();
    // A new attempt: no offer made yet.
    void ResetSecondChance();

    // ---- interstitials, by the game's rules
    // After a win, for the level just passed (currentLevel - 1 once LevelUp has run).
    void InterstitialAfterWin();
    // A loss counted (a retry, for some games).
    void CountLossForInterstitial();
    // The interstitial the scene's buttons may ask for, throttled.
    void ShowIntBanner();

private:
    MiniGameInfo info_;
    // What OpenFrame changed, for CloseFrame.
    engine::Handle<engine::Camera> mainCamera_;
    int mainCameraClearFlags_ = 0;
    std::optional<float> fixedDeltaTimeBefore_;
};

// The "Level  5  Passed" of the win windows, built from the two texts around the level.
std::string LevelPassedText(int level);
// "50% Completed" of the lose windows.
std::string CompletedText(int percent);

}  // namespace minigame
