/*
 * Chooses a random end point between the two corners, sends the tween there from Start, and
 * destroys the whole object when EndTween is called.
 */
#include "games/helix/helix_reward.h"

#include "engine/core/world.h"
#include "engine/ui/tweens.h"

namespace helix {

void HelixReward::Start() {
    if (!tweenPos) return;
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    const float x = random.Range(minEndPosition.x, maxEndPosition.x);
    const float y = random.Range(minEndPosition.y, maxEndPosition.y);
    tweenPos->to = glm::vec3(x, y, 0.0f);
    tweenPos->Restart();
}

void HelixReward::EndTween() {
    world().Destroy(&gameObject());
}

}  // namespace helix
