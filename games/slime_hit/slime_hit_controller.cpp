/*
 * Runs a level of the game from its setup to its win or loss. Init sets up the ring, colours and
 * indicators and puts a blob in place; BtnClick throws it, moves it to flying_ and brings the
 * next. A thrown blob comes back through Hit or BulletLost, which either count it in landed_ or
 * end the attempt through GameOver. After a loss the attempt resumes through ActivateSecondChance
 * or goes on to Lose. Two numbers carry the state: curAttempt, the index of the waiting blob,
 * which falls to -1 once all are thrown, and landed_, the blobs that stuck.
 */
#include "games/slime_hit/slime_hit_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "games/slime_hit/slime_hit_attempt_ui.h"
#include "games/slime_hit/slime_hit_btn_game.h"
#include "games/slime_hit/slime_hit_bullet.h"
#include "games/slime_hit/slime_hit_colors_controller.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_hit/slime_hit_level_generator.h"
#include "games/slime_hit/slime_hit_part.h"
#include "games/slime_hit/slime_hit_rotate_controller.h"
#include "games/slime_hit/slime_hit_rules.h"
#include "games/slime_hit/slime_hit_second_chance_tbi.h"

namespace slime_hit {
namespace {

minigame::MiniGameInfo SlimeHitInfo() {
    minigame::MiniGameInfo info{
        minigame::KindsOf(minigame::MiniGameId::SlimeHit),
        {IsInterstitialAfterWin, kLosesPerInterstitial, kLevelOfLossInterstitials},
        minigame::MainCameraWhileOpen::Off,
        kSlimeHitScene};
    // Slime Hit counts no play time of its own and lets the rate prompt be.
    info.countsPlayTimeAndHoldsRatePrompt = false;
    return info;
}

void Play(const engine::Handle<engine::AudioSource>& sound) {
    if (sound) sound->Play();
}

}  // namespace

SlimeHit_Controller::SlimeHit_Controller() : MiniGame(SlimeHitInfo()) {}

void SlimeHit_Controller::Awake() {
    engine::Instance<SlimeHit_Controller>::Set(this);
    // Blobs meet the pieces and nothing else: not each other, nor anything of the main scene.
    engine::Physics3D& physics = engine::Physics3D::Of(world());
    for (int layer = 0; layer < engine::kLayerCount; ++layer) {
        // The last argument is true where contact is to be ignored: for layer 28, the blobs' own,
        // it is true, and for 29, the pieces', false.
        physics.IgnoreLayerCollision(kBlobLayer, layer, layer != kPieceLayer);
    }
}

void SlimeHit_Controller::Start() {
    // PreInit comes first because Init works from currentLevel, which has to be read from storage
    // by then.
    PreInit();
    Init();
}

void SlimeHit_Controller::PreInit() {
    // The games-menu button of the main scene goes while the game is open.
    if (SlimeHit_BtnGame* button = engine::Instance<SlimeHit_BtnGame>::Get()) {
        btnGame = &button->gameObject();
    }
    OpenFrame();
    SetFixedDeltaTime(kPhysicsStep);
    ReadStoredLevel();
    isStart = true;
}

bool SlimeHit_Controller::IsBoss() const {
    // The qualifier is needed: a plain IsBoss here would name this method and not the rule.
    return slime_hit::IsBoss(currentLevel);
}

void SlimeHit_Controller::SetCountAttempts(int count) {
    maxAttempts = count;
    // Blobs are thrown from the highest index down: a count of 5 starts at 4 and the last blob is
    // 0.
    curAttempt = count - 1;
    UpdateAttemptsUI();
}

// ---- a level ---------------------------------------------------------------------------------

void SlimeHit_Controller::Init() {
    // The level components count levels from 0, while currentLevel counts from 1.
    const int num = currentLevel - 1;
    ResetSecondChance();
    HideResultWindows();
    // Blobs left from the last attempt must go before isGameOver_ is cleared, or one could still
    // land and count in the new attempt.
    DiscardFlyingBullets();
    landed_ = 0;
    isGameOver_ = false;

    if (auto* rotation = engine::Instance<SlimeHit_RotateController>::Get()) rotation->Init(num);
    SlimeHit_ColorsController* colors = engine::Instance<SlimeHit_ColorsController>::Get();
    // The preset is chosen before the generator runs and applied after it, because the colours'
    // Init reads maxAttempts for the boss slots and tints the generator's material.
    if (colors) colors->PreInit(num);
    if (auto* generator = engine::Instance<SlimeHit_LevelGenerator>::Get()) generator->Init(num);
    if (colors) colors->Init(num);
    // The indicators are painted before the blob is coloured below, since AttemptColor reads the
    // colour from them.
    UpdateAttemptsUI();
    if (currentLevelLabelUI) currentLevelLabelUI->text = std::to_string(currentLevel);
    if (bossBadge) bossBadge->SetActive(IsBoss());
    if (tapHint) tapHint->SetActive(currentLevel == 1);

    // A blob left waiting from the attempt before takes the colour of the blob it now is.
    if (curBullet && curAttempt >= 0) curBullet->ChangeColor(AttemptColor(curAttempt));
    CreateBullet();
    ReportLevelReached();
}

// The indicator is the source of a blob's colour, so the blob thrown always matches the one shown
// waiting. An index out of range or an empty indicator is logged and gives colorBullet.
glm::vec4 SlimeHit_Controller::AttemptColor(int index) const {
    if (index >= 0 && index < static_cast<int>(attemptsUI.size()) &&
        attemptsUI[static_cast<size_t>(index)]) {
        return attemptsUI[static_cast<size_t>(index)]->currentColor;
    }
    engine::log::Error("attemptsUI [curAttempt] == null");
    return colorBullet;
}

void SlimeHit_Controller::UpdateAttemptsUI() {
    const SlimeHit_ColorsController* colors = engine::Instance<SlimeHit_ColorsController>::Get();
    const bool boss = IsBoss();
    for (size_t i = 0; i < attemptsUI.size(); ++i) {
        SlimeHit_AttemptUI* indicator = attemptsUI[i].get();
        if (!indicator) continue;
        const int index = static_cast<int>(i);
        indicator->ChangeState(IndicatorState(index, curAttempt, maxAttempts));
        // Indicators beyond the level's count get their state but keep their old colour, as they
        // stand for no blob.
        if (index >= maxAttempts) continue;
        // On a boss level each blob has its own colour; one past the end of colorsForBoss falls
        // back to the preset's blob colour.
        if (boss && colors && i < colors->colorsForBoss.size()) {
            indicator->SetColor(colors->colorsForBoss[i]);
        } else {
            indicator->SetColor(colors ? colors->currentSettings.color2 : colorBullet);
        }
    }
}

void SlimeHit_Controller::CreateBullet() {
    // Does nothing while a blob waits or when none are left, so callers may call it without
    // checking whether a blob is already there.
    if (curBullet || curAttempt < 0) return;
    engine::Object* object = world().Instantiate(bulletTemplate, bulletSpawnPoint.get());
    SlimeHit_Bullet* bullet = object ? object->GetComponent<SlimeHit_Bullet>() : nullptr;
    if (!bullet) {
        engine::log::Error("SlimeHit_Controller: the blob template \"" + bulletTemplate +
                           "\" makes no SlimeHit_Bullet");
        if (object) world().Destroy(object);
        return;
    }
    // The blob is a child of the spawn point, so zero offset and identity rotation put it there,
    // facing the way the spawn point faces; Shoot pushes along that direction.
    object->transform().SetLocalPosition(glm::vec3(0.0f));
    object->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bullet->ChangeColor(AttemptColor(curAttempt));
    curBullet = bullet;
}

// ---- throwing and landing --------------------------------------------------------------------

void SlimeHit_Controller::BtnClick() {
    if (!isStart) return;
    // A tap while the blob is still sliding into place is dropped, not kept for later.
    if (curBullet && curBullet->startTweenPos && curBullet->startTweenPos->enabled()) return;
    if (curAttempt < 0) return;
    if (!curBullet) {
        engine::log::Error("Current Bullet == null");
        return;
    }
    curBullet->Shoot();
    if (tapHint) tapHint->SetActive(false);
    flying_.push_back(curBullet);
    // The handle must be empty and curAttempt lowered before CreateBullet, which refuses while a
    // blob waits and colours the new one by curAttempt. With 3 blobs the throws take curAttempt
    // from 2 to 1, 0 and -1, and the last brings no new blob.
    curBullet.reset();
    --curAttempt;
    if (curAttempt >= 0) CreateBullet();
    UpdateAttemptsUI();
}

int SlimeHit_Controller::bulletsInFlight() const {
    // Handles whose blob is gone may linger in flying_ until the next Hit or BulletLost, so only
    // live ones are counted.
    return static_cast<int>(std::count_if(flying_.begin(), flying_.end(),
                                          [](const auto& bullet) { return bullet.get(); }));
}

void SlimeHit_Controller::DiscardFlyingBullets() {
    for (const engine::Handle<SlimeHit_Bullet>& bullet : flying_) {
        if (bullet) world().Destroy(&bullet->gameObject());
    }
    flying_.clear();
}

void SlimeHit_Controller::Hit(SlimeHit_Part& part, SlimeHit_Bullet& bullet) {
    // The blob leaves the list before anything else, so that a second chance, which destroys the
    // blobs in flight, does not cut off one that is bouncing away. Empty handles are swept out
    // too.
    std::erase_if(flying_, [&](const auto& b) { return !b || b.get() == &bullet; });
    // The attempt is over: a blob still in the air counts for nothing.
    if (isGameOver_) {
        world().Destroy(&bullet.gameObject());
        return;
    }
    if (particleHit) {
        particleHit->transform().SetPosition(bullet.transform().position());
        particleHit->Emit(kParticlesPerHit);
    }
    Play(soundHit);

    // Any state but basic loses the attempt, and the blob bounces off without being counted or
    // paid for.
    if (part.state != SlimeHit_Part_State::basic) {
        if (!reboundPositions.empty()) {
            engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
            const auto& target = reboundPositions[static_cast<size_t>(
                random.Range(0, static_cast<int>(reboundPositions.size())))];
            // With no target the blob is given its own position, which makes the push zero, so it
            // only spins and falls.
            bullet.Rebound(target ? target->transform().position() : bullet.transform().position());
        } else {
            bullet.Rebound(bullet.transform().position());
        }
        GameOver(false);
        return;
    }

    // Counted before the colouring, so the gradient already includes this blob.
    ++landed_;
    if (SlimeHit_ColorsController* colors = engine::Instance<SlimeHit_ColorsController>::Get()) {
        if (IsBoss()) {
            colors->BossHited(bullet.color);
        } else {
            colors->UpdateGradient(GradientValue(landed_, maxAttempts));
        }
    }
    part.ChangeState(SlimeHit_Part_State::hited);
    part.ChangeColor(bullet.color);
    world().Destroy(&bullet.gameObject());
    PayCoins(moneyPerHit);
    ShowReward(moneyPerHit);
    // Checked last, so the final blob is coloured and paid for before the win is handled.
    if (landed_ >= maxAttempts) GameOver(true);
}

void SlimeHit_Controller::BulletLost(SlimeHit_Bullet& bullet) {
    // Only the list entry goes here; the blob's own Life routine destroys the object after this
    // call.
    std::erase_if(flying_, [&](const auto& b) { return !b || b.get() == &bullet; });
    if (isGameOver_) return;
    engine::log::Warning("SlimeHit_Controller: a blob flew for " +
                         std::to_string(static_cast<int>(SlimeHit_Bullet::kLifeSeconds)) +
                         " s without meeting a piece; the attempt is lost");
    GameOver(false);
}

// ---- the end of an attempt -------------------------------------------------------------------

void SlimeHit_Controller::GameOver(bool isWin) {
    // The first result stands: with several blobs in the air, a later bounce or loss cannot end
    // the same attempt twice.
    if (isGameOver_) return;
    isGameOver_ = true;
    isStart = false;
    if (isWin) {
        ShowFireworks();
        Play(soundWin);
        AddCrystal();
        if (auto* generator = engine::Instance<SlimeHit_LevelGenerator>::Get()) {
            generator->DestroyAllParts(false);
        }
        ShowWinWindow();
        LevelUp();
        return;
    }
    Play(soundLose);
    // This call is more than a question: it also opens the offer, and true means the offer now
    // decides what follows.
    if (IsNeedShowSecondChanceWindow()) {
        // A loss that opens the offer still counts towards the next advert.
        ++countLoses;
        return;
    }
    Lose();
    CountLossForInterstitial();
}

void SlimeHit_Controller::Lose() {
    // The generator takes over the loss when there is one; without it the same level starts again
    // at once.
    if (auto* generator = engine::Instance<SlimeHit_LevelGenerator>::Get()) {
        generator->Lose();
    } else {
        Init();
    }
}

bool SlimeHit_Controller::IsNeedShowSecondChanceWindow() {
    return OfferSecondChance();
}

core::MiniGameTBI* SlimeHit_Controller::SecondChanceButton() const {
    return slimeHitSecondChanceTBI.get();
}

bool SlimeHit_Controller::MayOfferSecondChance(bool buttonAvailable) const {
    return slime_hit::MayOfferSecondChance(isWasSecondChanceShowAtThisRound, buttonAvailable,
                                           curAttempt, maxAttempts);
}

void SlimeHit_Controller::ActivateSecondChance() {
    // Only the offer on screen now: a video that ends after the offer has gone changes nothing.
    if (!isGameOver_ || !secondChanceWindow || !secondChanceWindow->activeSelf()) return;
    isGameOver_ = false;
    isStart = true;
    HideSecondChance();
    // Every blob that did not stick is given back, the lost one and any thrown after it.
    DiscardFlyingBullets();
    // For example, 7 blobs with 3 landed give 7 - 3 - 1 = 3, so blobs 3 to 0 remain, four in all.
    // It cannot fall below 0 here, since landing every blob wins the level.
    curAttempt = maxAttempts - landed_ - 1;
    UpdateAttemptsUI();
    // A blob already waiting now stands for a higher index, which on a boss level may mean another
    // colour. If none is waiting, CreateBullet makes one.
    if (curBullet) curBullet->ChangeColor(AttemptColor(curAttempt));
    CreateBullet();
}

void SlimeHit_Controller::SecondChanceDeclined() {
    // A second press, or one after the video has already resumed play, finds the window hidden and
    // does not lose the attempt again.
    if (!secondChanceWindow || !secondChanceWindow->activeSelf()) return;
    HideSecondChance();
    Lose();
}

void SlimeHit_Controller::ResetGameAfterWin() {
    InterstitialAfterWin();
    Init();
}

void SlimeHit_Controller::BtnClose() {
    CloseFrame();
}

void SlimeHit_Controller::ShowFireworks() {
    for (const auto& fireworks : fireworksParticles) {
        if (fireworks) fireworks->Play();
    }
}

void SlimeHit_Controller::HideFireworks() {
    for (const auto& fireworks : fireworksParticles) {
        if (fireworks) {
            // Clearing also removes the sparks already in the air, which stopping the emission
            // alone would leave to burn out.
            fireworks->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        }
    }
}

}  // namespace slime_hit
