#pragma once
// The helix game: a ball bounces on the spot while the player turns the tower with one finger;
// every ring the ball falls past is knocked off and pays coins, a deadly sector ends the attempt,
// and landing on the bottom ring wins the level. It lives inside the main scene, hidden until
// its games-menu button opens it.
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "games/common/mini_game.h"
#include "games/helix/helix_types.h"

namespace engine {
class AudioSource;
class Label;
class Material;
class ParticleSystem;
class SpriteWidget;
class UIGrid;
}  // namespace engine

namespace helix {

class HelixBall;
class HelixBlock;
class HelixSecondChanceTBI;
class HelixSelectBall;

class HelixGame : public minigame::MiniGame {
public:
    // The turn of a drag is measured against this frame time, so the same drag turns the tower
    // the same amount at any frame rate.
    static constexpr float kReferenceFrameTime = 1.0f / 60.0f;
    static constexpr const char* kLevelKey =
        minigame::KindsOf(minigame::MiniGameId::Helix).levelKey;
    static constexpr const char* kShopBallsFolder = "HelixOptimization/ShopBalls/";

    // ---- the game's objects
    engine::Handle<engine::Object> helixGameObj;    // 3-D root
    engine::Handle<engine::Object> helixGameObjUI;  // UI root
    engine::Handle<engine::Object> rotateObject;    // turned by the player, holds the tower
    engine::Handle<engine::Object> cylinder;        // the column; the rings are its children
    engine::Handle<HelixBall> ball;

    // ---- tuning
    float rotateSpeed = 0;     // degrees per screen width of drag, per reference frame
    float maxRotateSpeed = 0;  // degrees per second at most
    float offsetCheckHeight = 0;
    float distanceBetweenBlocks = 3.0f;
    int basicCountBlocks = 15;

    // ---- the attempt
    int rewardPerBlock = 0;
    int maxBlockInTower = 0;
    int howManyBlockWasCreated = 0;
    KindChances chance{};
    PositionInfo posInfo = PositionInfo::First;
    std::vector<engine::Handle<HelixBlock>> blocks;     // rings not yet passed, top first
    std::vector<engine::Handle<HelixBlock>> delBlocks;  // rings passed this frame
    float oldPosX = 0;
    float mousePosX = 0;
    engine::Handle<HelixBlock> loseBlock;

    // ---- pick-ups: a crystal on some levels, an immortal bonus on every level
    std::string crystalTemplate;
    std::string immortalBonusTemplate;
    bool isNeedCrystalInThisLevel = false;
    bool isWasCrystalSpawn = false;
    int numberFromTheEnd_BlockWithCrystal = 0;
    bool isWasBonusImmortalSpawn = false;
    int numberFromTheEnd_BlockWithImmortalBonus = 0;

    // ---- screen
    engine::Handle<engine::SpriteWidget> progressBar;
    engine::Handle<engine::SpriteWidget> spriteCurLevel;
    engine::Handle<engine::SpriteWidget> spriteNextLevel;
    engine::Handle<engine::Label> labelCurLevel;
    engine::Handle<engine::Label> labelNextLevel;
    engine::Handle<engine::AudioSource> soundImmortalBallDestroy;
    engine::Handle<engine::AudioSource> soundThrowBlock;
    engine::Handle<engine::AudioSource> soundWin;
    engine::Handle<engine::ParticleSystem> particleWin;

    // ---- second chance
    engine::Handle<HelixSecondChanceTBI> helixSecondChanceTBI;

    // ---- ball chooser
    engine::Handle<engine::Object> btnOpenSelect;
    engine::Handle<engine::Object> ballSelect;
    bool isNeedUseBasicColor = true;
    std::vector<engine::Handle<HelixSelectBall>> shopBalls;
    std::vector<std::string> shopBallsPaths;
    engine::Handle<engine::UIGrid> shopBallsGrid;

    HelixGame();

    void Awake() override;
    void Start() override;
    void Update() override;

    bool isStarted() const { return isStarted_; }
    // Play stops and goes on with the ball: frozen while stopped, falling while started.
    void SetIsStarted(bool started);
    int blocksWasPassed() const { return blocksWasPassed_; }
    void SetBlocksWasPassed(int passed);

    // ---- the scene's controls
    void BtnGame();
    // Leaves the game: the tower, the ball and the screen are put away until the next BtnGame.
    void BtnClose();
    void BtnOpenSelect();
    void CloseMakeAndSelect();
    void GameTap();
    void ResetGameAfterWin();
    void BtnReset();
    void SecondChanceDeclined();
    void TakeBonus_Immortal();

    // ---- called by the other parts of the game
    void Init();
    void ResetGame();
    void GameOver(bool isWin);
    void BlockWasThrow(bool isImmortalDestroy);
    void ActivateSecondChance() override;
    void SelectPreparedBall(int modelIndex, const std::shared_ptr<engine::Material>& material,
                            const glm::vec4& color, bool useBasicColor);
    core::MiniGameTBI* SecondChanceButton() const override;
    bool MayOfferSecondChance(bool buttonAvailable) const override;

    // ---- the tower
    int CalculateMaxBlockInTower(int level) const;
    void GenerateBlock();
    // The key of the chosen ball, named after the controller's object.
    std::string ShopKey() const;

private:
    void UpdateRotation();
    void UpdateBlocks();
    void DrawPickupPlan();
    void SpawnPickupOnBlock(const std::string& pickupTemplate, HelixBlock& block);
    void CreateShopItems();
    void SelectStoredBall();
    void ClearTower();
    engine::Routine GenerateBlockAtEndOfFrame();
    engine::Routine SmashLater(engine::Handle<HelixBlock> block, float delay);

    bool isStarted_ = false;
    int blocksWasPassed_ = 0;
    glm::vec4 startSpriteNextLevelColor{1.0f};
};

}  // namespace helix
