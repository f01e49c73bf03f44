// What an attempt pays and how it ends: rings by the streak and the colour rule, the target by
// accuracy, the win and the loss with its second chance, and the retries with their adverts.
#include "core/vibration.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game_outside.h"
#include "games/road_core/road_rules.h"
#include "games/sr/sr_ball.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_part.h"
#include "games/sr/sr_particle_ring_take.h"
#include "games/sr/sr_reward.h"
#include "games/sr/sr_ring.h"
#include "games/sr/sr_road_generator.h"
#include "games/sr/sr_second_chance_tbi.h"

namespace sr {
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

// Falls back to white when there is no ball, no generator or no material for the ball's colour, so
// callers can tint with the result without checking it.
glm::vec4 SR_Controller::BallTint() const {
    const auto material =
        ball && roadGenerator ? roadGenerator->GetMaterialColor(ball->color) : nullptr;
    return material ? material->GetColor(engine::Material::kColor) : glm::vec4(1.0f);
}

// The burst goes under the ball's home when there is one and is booked for destruction after
// kBurstSeconds at once, so a caller may colour it but must not keep the pointer. Returns null for
// an empty template or a failed instantiation.
engine::Object* SR_Controller::Burst(const std::string& burstTemplate, const glm::vec3& at,
                                     const glm::quat& rotation) {
    if (burstTemplate.empty()) return nullptr;
    engine::Object* burst = world().Instantiate(burstTemplate, at, rotation,
                                                ball && ball->home ? ball->home.get() : nullptr);
    if (burst) world().Destroy(burst, kBurstSeconds);
    return burst;
}

// Returns null without a template, a parent or an SR_Reward on the new object, so a missing label
// never holds up the payment. The label removes itself through SR_Reward::EndTween.
SR_Reward* SR_Controller::MakeReward(const std::string& rewardTemplate) {
    if (rewardTemplate.empty() || !rewardsParent) return nullptr;
    engine::Object* label = world().Instantiate(rewardTemplate, rewardsParent.get());
    return label ? label->GetComponent<SR_Reward>() : nullptr;
}

// ---- rings -----------------------------------------------------------------------------------

void SR_Controller::RingTake(SR_Ring& ring, bool isGenerateReward) {
    // A ring passed after the attempt ended (the ball rolls on a moment) changes nothing.
    if (state == State::S6_End || !ball) return;
    // The free function is called with sr:: because the member of the same name would hide it. It
    // judges the ring by the streak as it stood before this ring; the new streak is stored at the
    // end of the method.
    const RingTakeResult result =
        sr::RingTake(ring.ringType, ring.color, ball->color, is_Debug_ImmortalBall, currentLevel,
                     currentStreak, streakInfo);
    switch (result.sound) {
        case RingSound::Coin:
            Play(soundTakeRingCoin);
            break;
        case RingSound::Selector:
            Play(soundTakeRingSelector);
            break;
        case RingSound::Ball:
            Play(soundTakeRingBall);
            break;
    }
    // The recolour comes before the burst and the label, since both take their tint from the
    // ball's colour through BallTint.
    if (result.recolour) {
        ChangeColorBall(ring.color);
        if (ball->tweenPosition_miniJump) ball->tweenPosition_miniJump->Restart();
    }
    if (result.burst) {
        const engine::Transform& centre =
            ring.ringCenter ? ring.ringCenter->transform() : ring.transform();
        if (engine::Object* burst =
                Burst(ringBurstTemplate, centre.position(), centre.rotation())) {
            if (auto* particles = burst->GetComponent<SR_ParticleRingTake>()) {
                const glm::vec4 c = BallTint();
                // Four shades for four systems: plain, darker, brighter and plain again, with
                // alpha untouched. A channel of 0.5 gives 0.5, 0.4, 0.6 and 0.5.
                const glm::vec4 colors[] = {c, glm::vec4(glm::vec3(c) * 0.8f, c.a),
                                            glm::vec4(glm::vec3(c) * 1.2f, c.a), c};
                particles->SetColor(colors);
            }
        }
    }
    if (result.hide && ring.takeObjects) ring.takeObjects->SetActive(false);
    if (result.gameOver) GameOver(false);
    // SR_Ring::Take passes false for a selector, so a selector pays nothing whatever the rule
    // returns. A result of no coins makes no label either.
    if (isGenerateReward && result.coins > 0) {
        PayCoins(result.coins);
        if (SR_Reward* reward = MakeReward(ringRewardTemplate)) {
            // Without a streak row the upper line is blank and the label shows the coins alone.
            reward->ChangeText(result.streakRow ? TableText(result.streakRow->textStreak) : "",
                               "+" + std::to_string(result.coins));
            reward->ChangeColor(BallTint());
        }
    }
    currentStreak = result.streak;
    core::Vibration::Vibrate(result.vibrateMs);
}

// ---- the end of an attempt ---------------------------------------------------------------------

void SR_Controller::GameOver(bool isWin) {
    // An immortal debug ball ignores a loss here but can still win. GameOverWithoutOffer does not
    // come this way, so it ends the attempt even for such a ball.
    if (is_Debug_ImmortalBall && !isWin) return;
    EndAttempt(isWin, true);
}

void SR_Controller::GameOverWithoutOffer() {
    EndAttempt(false, false);
}

// The first end of an attempt counts: once the state is S6_End, a later win or loss returns before
// it can show a window, level up or pay a crystal again.
void SR_Controller::EndAttempt(bool isWin, bool mayOffer) {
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
    // The percentage is taken from the bar's value at the moment of the loss, whereas a win fills
    // the bar to 1.
    ShowLoseWindow(road_core::PercentCompleted(progressBarValue));
    if (mayOffer) OfferSecondChance();
    ShowLoss();
}

// Without a ball just the sound plays, because the burst and the splashes need its place and
// colour.
void SR_Controller::ShowLoss() {
    Play(soundLose);
    if (!ball) return;
    const glm::vec4 tint = BallTint();
    glm::quat facing(1.0f, 0.0f, 0.0f, 0.0f);
    if (ball->ballCamera) {
        // The direction runs from the ball to the camera, so the burst faces the viewer. Without a
        // camera the identity rotation above stays.
        facing = engine::LookRotation(ball->ballCamera->transform().position() -
                                      ball->transform().position());
    }
    if (engine::Object* burst = Burst(lossBurstTemplate, ball->transform().position(), facing)) {
        if (auto* particles = burst->GetComponent<SR_ParticleRingTake>()) {
            particles->SetColor(tint);
        }
    }
    // SR_Reward::Start and SR_RoadGenerator::DestroyAllParts use this stream too, so an extra draw
    // here changes the numbers they get next.
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    for (const engine::Handle<engine::SpriteWidget>& splash : loseSpr) {
        if (!splash) continue;
        splash->transform().SetLocalRotation(
            engine::AngleAxis(random.Range(0.0f, 360.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
        const float shade = random.Range(0.8f, 1.2f);
        // Brightening can push a channel over 1, so it is cut there: 0.9 at a shade of 1.2 would
        // be 1.08 and becomes 1. Alpha is kept.
        splash->color = glm::vec4(glm::min(glm::vec3(tint) * shade, glm::vec3(1.0f)), tint.a);
        if (!loseSprites.empty()) {
            // The integer range leaves out its upper end, so the list's size is a valid bound; the
            // check for an empty list keeps the index from reaching into nothing.
            splash->sprite = loseSprites[static_cast<size_t>(
                random.Range(0, static_cast<int>(loseSprites.size())))];
        }
        if (auto* grow = splash->gameObject().GetComponent<engine::TweenScale>()) grow->Restart();
    }
}

// The win is declared first, then the ball's model is hidden and the money paid. The label and the
// money do not depend on whether GameOver found the attempt still running, so this is to be called
// once for an attempt.
void SR_Controller::GameOver_Target(const std::string& text, int money, const glm::vec4& color) {
    GameOver(true);
    if (ball) ball->ModelSetActive(false);
    if (SR_Reward* reward = MakeReward(targetRewardTemplate)) {
        reward->ChangeText(TableText(text), "+" + std::to_string(money));
        reward->ChangeColor(color);
    }
    PayCoins(money);
}

// ---- the second chance -------------------------------------------------------------------------

core::MiniGameTBI* SR_Controller::SecondChanceButton() const {
    return srSecondChanceTBI.get();
}

bool SR_Controller::MayOfferSecondChance(bool buttonAvailable) const {
    // The tween's end value is where the bar is heading, not where it is drawn. A bar showing 0.4
    // on its way to 0.5 is judged at 0.5.
    const float target = tweenFill_progressBar ? tweenFill_progressBar->to : progressBarValue;
    return sr::MayOfferSecondChance(isWasSecondChanceShowAtThisRound, buttonAvailable, target);
}

// Takes the attempt back from its end to the waiting state. The state is written directly, without
// ChangeState; leaving S6_End is what lets RingTake and EndAttempt act again.
void SR_Controller::ActivateSecondChance() {
    HideResultWindows();
    HideSecondChance();
    state = State::S0_None;
    Show(tapToGoWindow, true);
    ButtonsContainerSetActive(false);
    if (ball && ball->curPart) {
        // The rings on the ball's current segment are hidden, not destroyed, so the segment's
        // handles to them stay valid.
        for (const engine::Handle<SR_Ring>& ring : ball->curPart->rings) {
            if (ring) ring->gameObject().SetActive(false);
        }
    }
}

// Just the offer goes; EndAttempt had already called for the loss window before making it.
void SR_Controller::SecondChanceDeclined() {
    HideSecondChance();
}

// ---- the next attempt ------------------------------------------------------------------------

void SR_Controller::ResetGameAfterWin() {
    InterstitialAfterWin();
    ResetGame();
}

void SR_Controller::BtnReset() {
    CountLossForInterstitial();
    ResetGame();
}

// Skips EndAttempt, so no loss window, burst or second chance comes from there, but the attempt
// still counts as a loss through BtnReset.
void SR_Controller::FastGameOver() {
    ChangeState(State::S6_End);
    BtnReset();
}

void SR_Controller::ShowFireworks() {
    for (const engine::Handle<engine::ParticleSystem>& system : fireworksParticles) {
        if (system) system->Play();
    }
    Play(fireworksSound);
}

void SR_Controller::HideFireworks() {
    for (const engine::Handle<engine::ParticleSystem>& system : fireworksParticles) {
        // Clearing also removes the particles already in the air, which would linger if emission
        // alone were stopped.
        if (system) system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    }
}

}  // namespace sr
