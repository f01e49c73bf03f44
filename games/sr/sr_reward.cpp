/*
 * Fills in a reward label's two lines and sends it floating to a slightly random end point.
 */
#include "games/sr/sr_reward.h"

#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"

namespace sr {

void SR_Reward::Start() {
    if (!tweenPos) return;
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    const float x = random.Range(-kSpread / 2, kSpread / 2);
    // The end point alone is shifted, by up to 80 either way, and the tween restarts so that it
    // runs to the new end.
    tweenPos->to.x += x;
    tweenPos->Restart();
}

void SR_Reward::ChangeText(const std::string& streakText, const std::string& valueText) {
    if (rewardLabel_streak) rewardLabel_streak->text = streakText;
    if (rewardLabel_value) rewardLabel_value->text = valueText;
}

void SR_Reward::ChangeColor(const glm::vec4& color) {
    if (rewardLabel_streak) rewardLabel_streak->color = color;
    if (rewardLabel_value) rewardLabel_value->color = color;
}

// Nothing else in this class removes the label, so the tween's end has to reach this call.
void SR_Reward::EndTween() {
    world().Destroy(&gameObject());
}

}  // namespace sr
