// What an attempt pays and how it ends: rings by the streak, the target by accuracy, the win
// and the loss with its second chance, and the retries with their adverts.

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game_outside.h"
#include "games/road_core/road_rules.h"
#include "games/slime_road/radaz_ezuv_ball.h"
#include "games/slime_road/radaz_ezuv_color_settings.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_effects.h"
#include "games/slime_road/radaz_ezuv_part.h"
#include "games/slime_road/radaz_ezuv_ring.h"
#include "games/slime_road/radaz_ezuv_second_chance_tbi.h"

namespace slime_road {
namespace {

void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Play(const engine::Handle<engine::AudioSource>& sound) {
    if (sound) sound->Play();
}

// A table's text is a key of the text table.
std::string TableText(const std::string& key) {
    return key.empty() ? key : minigame::outside::Text(key, key);
}

}  // namespace

// Shared by the ring and loss effects. The burst hangs under the ball's home when there is one and
// has no parent otherwise, and it is timed to go after kBurstSeconds, so callers need not clean it
// up. Null comes back for an empty template or a failed spawn, and callers must check for it.
engine::Object* RadazEzuv_Controller::Burst(const std::string& burstTemplate, const glm::vec3& at,
                                            const glm::quat& rotation) {
    if (burstTemplate.empty()) return nullptr;
    engine::Object* burst = world().Instantiate(burstTemplate, at, rotation,
                                                ball && ball->home ? ball->home.get() : nullptr);
    if (burst) world().Destroy(burst, kBurstSeconds);
    return burst;
}

// Null means there is nowhere to show the text: no template, no parent, a failed spawn, or a
// spawned object without the reward component. Callers pay the coins regardless, so a missing
// label never costs the player money.
RadazEzuv_Reward* RadazEzuv_Controller::MakeReward(const std::string& rewardTemplate) {
    if (rewardTemplate.empty() || !rewardsParent) return nullptr;
    engine::Object* label = world().Instantiate(rewardTemplate, rewardsParent.get());
    return label ? label->GetComponent<RadazEzuv_Reward>() : nullptr;
}

// ---- rings -----------------------------------------------------------------------------------

void RadazEzuv_Controller::RingTake(RadazEzuv_Ring& ring, bool isGenerateReward) {
    const bool slime = ring.type == RadazEzuv_Ring_Type::Slime;
    // A ring without a centre object falls back to its own transform, so the burst still has a
    // place and a rotation.
    const engine::Transform& centre =
        ring.ringCenter ? ring.ringCenter->transform() : ring.transform();
    engine::Object* burst = Burst(slime ? ringBurstTemplate : crystalRingBurstTemplate,
                                  centre.position(), centre.rotation());
    if (burst && ball) {
        if (auto* particles = burst->GetComponent<RadazEzuv_ParticleRingTake>()) {
            particles->SetColor(ball->color());
        }
    }
    if (slime) Play(soundTake);
    // The reward is worked out before the streak grows, so the count used is that of rings taken
    // earlier: the first ring after a miss is looked up with 0, the third with 2. Crystal rings
    // arrive with isGenerateReward false and pay no coins here, yet they still lengthen the
    // streak.
    if (isGenerateReward) GenerateReward();
    currentStreak += 1;
}

void RadazEzuv_Controller::GenerateReward() {
    const RadazEzuv_Streak* streak = road_core::StreakFor(streakInfo, currentStreak);
    // With no matching streak entry the multiplier is 1 and the label carries only the coins.
    const int coins = road_core::RingCoins(currentLevel, streak ? streak->multiplier : 1.0f);
    PayCoins(coins);
    if (RadazEzuv_Reward* reward = MakeReward(ringRewardTemplate)) {
        reward->ChangeText(streak ? TableText(streak->textStreak) : "",
                           "+" + std::to_string(coins));
        if (ball) reward->ChangeColor(ball->color());
    }
}

// ---- the end of an attempt ---------------------------------------------------------------------

void RadazEzuv_Controller::GameOver(bool isWin) {
    EndAttempt(isWin, true);
}

// Differs from GameOver(false) only in skipping the offer; the lose window, sound and splashes are
// the same.
void RadazEzuv_Controller::GameOverWithoutOffer() {
    EndAttempt(false, false);
}

// Both outcomes pass through here. A win returns before the loss half, so the level and the
// crystal are granted on that path alone.
void RadazEzuv_Controller::EndAttempt(bool isWin, bool mayOffer) {
    // An attempt ends once: the state moves to S6_End before anything is shown or granted, so a
    // second report, such as another hit in the same frame, cannot raise the level or open a
    // window again.
    if (state == State::S6_End) return;
    ChangeState(State::S6_End);
    if (isWin) {
        ShowFireworks();
        ShowWinWindow();
        SetProgressBarValue(1.0f);
        Play(soundWin);
        LevelUp();
        AddCrystal();
        return;
    }
    // The percentage comes from the bar as the loss found it; a loss does not touch the bar here.
    ShowLoseWindow(road_core::PercentCompleted(progressBarValue));
    if (mayOffer) OfferSecondChance();
    ShowLoss();
}

// Sound first, since it needs no ball; the burst and the splashes are skipped without one.
void RadazEzuv_Controller::ShowLoss() {
    Play(soundLose);
    if (!ball) return;
    const std::vector<glm::vec4> colors =
        colorSettings ? colorSettings->currentColorSettings.takeRing : std::vector<glm::vec4>{};
    glm::quat facing(1.0f, 0.0f, 0.0f, 0.0f);
    if (ball->ballCamera) {
        // The direction runs from the ball to the camera, so the burst is turned towards the
        // viewer. Without a camera the identity rotation set above stands.
        facing = engine::LookRotation(ball->ballCamera->transform().position() -
                                      ball->transform().position());
    }
    if (engine::Object* burst = Burst(lossBurstTemplate, ball->transform().position(), facing)) {
        if (auto* particles = burst->GetComponent<RadazEzuv_ParticleRingTake>()) {
            particles->SetColor(colors);
        }
    }
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    // The result is used directly as an index, so count must be above zero; both uses below rule
    // out an empty list first.
    const auto pick = [&](size_t count) {
        return static_cast<size_t>(random.Range(0, static_cast<int>(count)));
    };
    for (const engine::Handle<engine::SpriteWidget>& splash : loseSpr) {
        if (!splash) continue;
        // Each splash gets its own random turn about z, colour and sprite, so the same few widgets
        // look different at each loss. With an empty list a splash keeps the colour or sprite it
        // had.
        splash->transform().SetLocalRotation(
            engine::AngleAxis(random.Range(0.0f, 360.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
        if (!colors.empty()) splash->color = colors[pick(colors.size())];
        if (!loseSprites.empty()) splash->sprite = loseSprites[pick(loseSprites.size())];
        if (auto* grow = splash->gameObject().GetComponent<engine::TweenScale>()) grow->Restart();
    }
}

void RadazEzuv_Controller::GameOver_Target(const std::string& text, int money,
                                           const glm::vec4& color) {
    // The win is settled first, so LevelUp has already run when the money is paid. The amount was
    // fixed by the caller and does not shift with the new level.
    GameOver(true);
    if (ball) ball->ModelSetActive(false);
    if (RadazEzuv_Reward* reward = MakeReward(targetRewardTemplate)) {
        reward->ChangeText(TableText(text), "+" + std::to_string(money));
        reward->ChangeColor(color);
        // Changing the label's text colour does not reach its particles, so each system under it
        // is given the target's colour as well.
        for (engine::ParticleSystem* system :
             reward->gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
            system->main.startColor = engine::MinMaxGradient(color);
        }
    }
    PayCoins(money);
    Play(soundTake);
}

// ---- the second chance -------------------------------------------------------------------------

core::MiniGameTBI* RadazEzuv_Controller::SecondChanceButton() const {
    return radazEzuvSecondChanceTBI.get();
}

bool RadazEzuv_Controller::MayOfferSecondChance(bool buttonAvailable) const {
    // The bar may still be filling, so the tween's end value is judged, not what is on screen: a
    // bar passing 0.3 on its way to 0.4 counts as 0.4. Without a tween the stored value serves.
    const float target = tweenFill_progressBar ? tweenFill_progressBar->to : progressBarValue;
    return road_core::MayOfferSecondChance(isWasSecondChanceShowAtThisRound, buttonAvailable,
                                           target, kSecondChanceThreshold);
}

// Puts the lost attempt back to waiting for a tap, with no ResetGame, so the score and road are
// not reset here. Leaving S6_End also lets EndAttempt act again on the next win or loss.
void RadazEzuv_Controller::ActivateSecondChance() {
    HideResultWindows();
    HideSecondChance();
    ChangeState(State::S0_None);
    Show(tapToGoWindow, true);
    ButtonsContainerSetActive(false);
    // The ring on the ball's part is only switched off, not destroyed, so the part's handle to it
    // stays usable.
    if (ball && ball->curPart && ball->curPart->ring) {
        ball->curPart->ring->gameObject().SetActive(false);
    }
}

// Takes away the offer alone; the lose window shown before it stays up for the player to retry
// from.
void RadazEzuv_Controller::SecondChanceDeclined() {
    HideSecondChance();
}

// ---- the next attempt ------------------------------------------------------------------------

void RadazEzuv_Controller::ResetGameAfterWin() {
    InterstitialAfterWin();
    ResetGame();
}

// The losing retry adds to the count behind the advert, where the winning one calls
// InterstitialAfterWin; both then start over through ResetGame.
void RadazEzuv_Controller::BtnReset() {
    CountLossForInterstitial();
    ResetGame();
}

void RadazEzuv_Controller::FastGameOver() {
    // Sets the end state directly instead of going through EndAttempt, so no lose window, splash
    // or offer appears, but BtnReset still counts the loss.
    ChangeState(State::S6_End);
    BtnReset();
}

void RadazEzuv_Controller::ShowFireworks() {
    for (const engine::Handle<engine::ParticleSystem>& system : fireworksParticles) {
        if (system) system->Play();
    }
}

void RadazEzuv_Controller::HideFireworks() {
    for (const engine::Handle<engine::ParticleSystem>& system : fireworksParticles) {
        // Clears the particles already in the air too, so they vanish at once instead of fading
        // out.
        if (system) system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    }
}

}  // namespace slime_road
