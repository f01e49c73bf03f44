/*
 * Builds the win, lose and second-chance windows of a game and hands their parts to its MiniGame.
 * Each window is built whole, switched off and stored in the game's handles, through which the
 * frame later shows it, fills in its text and restarts its tweens. The buttons run the actions
 * passed in, and declining the second chance has two ways in: the button and the end of the
 * countdown. The game must be able to name its video button before the windows are built.
 */
#include "games/common/mini_game_windows.h"

#include "core/mini_game_tbi.h"
#include "core/rewarded_ads_checker.h"
#include "core/ui_kit.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game.h"
#include "games/common/mini_game_outside.h"

namespace minigame {
namespace {

using engine::Object;

constexpr int kResultPanelDepth = 70;
constexpr int kOfferPanelDepth = 80;

void BuildLoseWindow(Object& screen, MiniGame& game, const WindowStyle& style,
                     const WindowTexts& texts, std::function<void()> retry) {
    Object* layer = core::AddLayer(screen, "LoseWindow", kResultPanelDepth, true,
                                   glm::vec4(0.0f, 0.0f, 0.0f, 0.35f));
    // Empty until ShowLoseWindow writes the percentage, which is known only when an attempt ends.
    game.percentLabel = core::AddText(*layer, "Percent", "", style.labelAt,
                                      glm::vec2(680.0f, 110.0f), 60.0f, 10, glm::vec4(1.0f));
    AddTextButton(*layer, "Retry", texts.retry, style.buttonAt, glm::vec2(320.0f, 104.0f),
                  style.accent, style.panel, game, std::move(retry));
    // Hidden once its children are in place; ShowLoseWindow switches it on.
    layer->SetActive(false);
    game.gameOverWindowLose = layer;
}

void BuildWinWindow(Object& screen, MiniGame& game, const WindowStyle& style,
                    const WindowTexts& texts, std::function<void()> nextLevel) {
    Object* layer = core::AddLayer(screen, "WinWindow", kResultPanelDepth, true,
                                   glm::vec4(0.0f, 0.0f, 0.0f, 0.25f));
    // Placed at the centre only for now: the slide below carries it to style.labelAt.
    engine::Label* label = core::AddText(*layer, "WinLabel", "", {0, 0}, glm::vec2(680.0f, 120.0f),
                                         64.0f, 10, glm::vec4(1.0f));
    // The label drops in from above as it fades in.
    auto* slide = label->gameObject().AddComponent<engine::TweenPosition>();
    // Starts 200 units above its resting place: with labelAt at (0, 150) it moves from (0, 350)
    // down to (0, 150).
    slide->from = glm::vec3(style.labelAt + glm::vec2(0.0f, 200.0f), 0.0f);
    slide->to = glm::vec3(style.labelAt, 0.0f);
    slide->duration = 0.45f;
    slide->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto* fade = label->gameObject().AddComponent<engine::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    // A little shorter than the slide's 0.45 s, so the label is fully visible just before it comes
    // to rest.
    fade->duration = 0.4f;
    game.winLabel = label;
    // ShowWinWindow restarts both tweens through these handles; without them the label would not
    // drop in again at the next win.
    game.winTweenPos = slide;
    game.winTweenAlpha = fade;

    AddTextButton(*layer, "Continue", texts.nextLevel, style.buttonAt, glm::vec2(340.0f, 104.0f),
                  style.go, style.panel, game, std::move(nextLevel));
    layer->SetActive(false);
    game.gameOverWindowWin = layer;
}

void BuildSecondChance(Object& screen, MiniGame& game, const WindowStyle& style,
                       const WindowTexts& texts, const std::function<void()>& decline) {
    Object* layer = core::AddLayer(screen, "SecondChance", kOfferPanelDepth, true,
                                   glm::vec4(0.0f, 0.0f, 0.0f, 0.45f));
    Object& inside =
        core::AddPicture(*layer, "Frame", style.panel, {0, 20}, glm::vec2(600.0f, 620.0f), 5)
            ->gameObject();
    core::AddText(inside, "Title", texts.secondChance, {0, 230}, glm::vec2(540.0f, 70.0f), 50.0f, 6,
                  style.ink);

    // The countdown runs round the video button; when it closes the offer is declined.
    engine::SpriteWidget* countdown = core::AddPicture(inside, "Countdown", style.ring, {0, 30},
                                                       glm::vec2(250.0f), 6, style.accent);
    // Drawn as a filled circle so that the tween can empty it: a fill of 0.5 leaves half the ring.
    countdown->type = engine::SpriteDrawType::Filled;
    countdown->fillDirection = engine::FillDirection::Radial360;
    auto* fill = countdown->gameObject().AddComponent<engine::TweenFill>();
    fill->from = 1.0f;
    fill->to = 0.0f;
    fill->duration = kSecondChanceSeconds;
    // Kept off until OfferSecondChance restarts it. Running from the start, it could end and
    // decline an offer that was never made.
    fill->SetEnabled(false);
    // Running out of time does the same as tapping the decline button below, so both leave the
    // attempt in the same state.
    fill->onFinished.Add(&game, "SecondChanceDeclined", decline);
    game.tweenFill = fill;

    engine::Button* watch = core::AddButton(countdown->gameObject(), "Video", style.disc, {0, 0},
                                            glm::vec2(180.0f), 7, style.go);
    core::OnClick(*watch, game,
                  [video = engine::Handle<core::MiniGameTBI>(game.SecondChanceButton())] {
                      if (video) video->OnClick();
                  });
    core::AddPicture(watch->gameObject(), "Icon", style.videoIcon, {0, 0}, glm::vec2(92.0f), 8);
    core::AddVideoLoading(*watch, style.disc, style.loading,
                          outside::Text("Video_Loading", "Video loading…"));

    engine::Button* noThanks =
        core::AddButton(inside, "NoThanks", style.panel, {0, -220}, glm::vec2(300.0f, 76.0f), 6,
                        glm::vec4(0.91f, 0.92f, 0.95f, 1.0f));
    // decline is copied here and for the countdown, so it comes in by const reference and must not
    // be moved from.
    core::OnClick(*noThanks, game, decline);
    core::AddText(noThanks->gameObject(), "Text", texts.noThanks, {0, 0}, glm::vec2(280.0f, 60.0f),
                  34.0f, 7, glm::vec4(style.ink.r, style.ink.g, style.ink.b, 0.7f));
    layer->SetActive(false);
    // Stored for OfferSecondChance and HideSecondChance, which switch the whole layer with the
    // countdown in it.
    game.secondChanceWindow = layer;
}

}  // namespace

engine::Button* AddTextButton(engine::Object& parent, const std::string& name,
                              const std::string& text, glm::vec2 position, glm::vec2 size,
                              glm::vec4 color, std::shared_ptr<engine::Sprite> panel,
                              const engine::Lived& owner, std::function<void()> onClick) {
    engine::Button* button =
        core::AddButton(parent, name, std::move(panel), position, size, 10, color);
    core::OnClick(*button, owner, std::move(onClick));
    // The text box is the button less 30 across and 10 down, so a button of 320 by 104 leaves 290
    // by 94. It lies at depth 11, one above the panel's 10.
    core::AddText(button->gameObject(), "Text", text, {0, 0}, size - glm::vec2(30.0f, 10.0f), 40.0f,
                  11, glm::vec4(1.0f));
    return button;
}

void BuildResultWindows(engine::Object& screen, MiniGame& game, const WindowStyle& style,
                        const WindowTexts& texts, WindowActions actions) {
    // retry and nextLevel each serve one button and are moved into it; declineSecondChance serves
    // two places and is passed on as it is.
    BuildLoseWindow(screen, game, style, texts, std::move(actions.retry));
    BuildWinWindow(screen, game, style, texts, std::move(actions.nextLevel));
    BuildSecondChance(screen, game, style, texts, actions.declineSecondChance);
}

}  // namespace minigame
