#pragma once
// Slime Hit: a slime ringed with jelly pieces turns in front of the player, who throws blobs at
// it one tap at a time. A blob sticks to a free piece and colours it; one that meets an occupied
// piece bounces off and the attempt is lost. Every blob of the level stuck wins it. A scene of
// its own, loaded over the main scene by its games-menu button.
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "games/common/mini_game.h"

namespace engine {
class AudioSource;
class Label;
class ParticleSystem;
}  // namespace engine

namespace slime_hit {

class SlimeHit_AttemptUI;
class SlimeHit_Bullet;
class SlimeHit_Part;
class SlimeHitSecondChanceTBI;

class SlimeHit_Controller : public minigame::MiniGame {
public:
    static constexpr const char* kLevelKey =
        minigame::KindsOf(minigame::MiniGameId::SlimeHit).levelKey;
    // The step the blobs' forces are tuned for.
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr int kParticlesPerHit = 5;

    bool isStart = false;
    std::vector<engine::Handle<SlimeHit_AttemptUI>> attemptsUI;
    int maxAttempts = 0;
    int curAttempt = -1;
    std::string bulletTemplate;
    engine::Handle<engine::Object> bulletSpawnPoint;
    std::vector<engine::Handle<engine::Object>> reboundPositions;
    engine::Handle<SlimeHit_Bullet> curBullet;
    engine::Handle<engine::Label> currentLevelLabelUI;
    engine::Handle<engine::Object> bossBadge;  // shown on boss levels
    engine::Handle<engine::Object> tapHint;    // shown on the first level until the first throw
    engine::Handle<engine::ParticleSystem> particleHit;
    engine::Handle<SlimeHitSecondChanceTBI> slimeHitSecondChanceTBI;
    int moneyPerHit = 0;
    glm::vec4 colorBullet{1.0f};
    engine::Handle<engine::AudioSource> soundHit;
    engine::Handle<engine::AudioSource> soundWin;
    engine::Handle<engine::AudioSource> soundLose;
    std::vector<engine::Handle<engine::ParticleSystem>> fireworksParticles;

    SlimeHit_Controller();

    void Awake() override;
    void Start() override;

    bool IsBoss() const;
    void SetCountAttempts(int count);
    void Init();

    // ---- the scene's controls
    void BtnClick();
    void ResetGameAfterWin();
    void SecondChanceDeclined();
    void BtnClose();

    // ---- called by the pieces, the blobs and the video button
    void Hit(SlimeHit_Part& part, SlimeHit_Bullet& bullet);
    // A thrown blob's life ended before it met a piece.
    void BulletLost(SlimeHit_Bullet& bullet);
    void GameOver(bool isWin);
    void ActivateSecondChance() override;
    core::MiniGameTBI* SecondChanceButton() const override;
    bool MayOfferSecondChance(bool buttonAvailable) const override;

    void ShowFireworks();
    void HideFireworks();

    // Blobs stuck this attempt, and whether it has ended (won, or lost and not yet restarted).
    int landedCount() const { return landed_; }
    bool isGameOver() const { return isGameOver_; }
    // Thrown blobs still flying towards the ring.
    int bulletsInFlight() const;

private:
    void PreInit();
    void CreateBullet();
    void UpdateAttemptsUI();
    void OpenSecondChanceWindow();
    bool IsNeedShowSecondChanceWindow();
    glm::vec4 AttemptColor(int index) const;
    // Every thrown blob still flying goes: it is not to land on the next ring.
    void DiscardFlyingBullets();
    void Lose();

    int landed_ = 0;
    bool isGameOver_ = false;
    std::vector<engine::Handle<SlimeHit_Bullet>> flying_;
};

}  // namespace slime_hit
