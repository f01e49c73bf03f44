/*
 * Sends a reward label to a random end point and removes it on arrival. BuildRewardLabel puts the
 * parts together and ties the end of the move to EndTween; Start then picks the end point when the
 * label comes to life.
 */
#include "games/common/mini_game_reward.h"

#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"

namespace minigame {

void MiniGameReward::Start() {
    if (!tweenPos) return;
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    const float x = random.Range(minEndPosition.x, maxEndPosition.x);
    const float y = random.Range(minEndPosition.y, maxEndPosition.y);
    // The end point must be in place before the restart. With the default corners it lies from -90
    // to 90 across and from 30 to 60 up.
    tweenPos->to = glm::vec3(x, y, 0.0f);
    tweenPos->Restart();
}

void MiniGameReward::EndTween() {
    world().Destroy(&gameObject());
}

void BuildRewardLabel(engine::Object& root, glm::vec4 color) {
    auto* label = root.AddComponent<engine::Label>();
    label->fontSize = 44.0f;
    label->size = glm::vec2(200.0f, 60.0f);
    label->alignment = engine::TextAlignment::Center;
    label->color = color;
    label->depth = 40;
    auto* move = root.AddComponent<engine::TweenPosition>();
    move->duration = 0.9f;
    move->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto* fade = root.AddComponent<engine::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    // The fade waits 0.4 s and lasts 0.5 s, ending at 0.9 s with the move, so the label is fully
    // clear when EndTween destroys it. Change these times together.
    fade->delay = 0.4f;
    fade->duration = 0.5f;
    fade->tweenGroup = 1;
    auto* reward = root.AddComponent<MiniGameReward>();
    reward->rewardLabel = label;
    reward->tweenPos = move;
    move->onFinished.Add(reward, "EndTween", [reward] { reward->EndTween(); });
}

}  // namespace minigame
