#include "games/helix/helix_select_ball.h"

#include "engine/core/instance.h"
#include "games/helix/helix_game.h"

namespace helix {

int HelixSelectBall::LevelForLock() const {
    const HelixGame* game = engine::Instance<HelixGame>::Get();
    return game ? game->currentLevel : 1;
}

void HelixSelectBall::SelectThisBall() {
    // The chooser's items may not have been shown yet: the lock is worked out now.
    RefreshLock();
    if (isLocked) return;
    HelixGame* game = engine::Instance<HelixGame>::Get();
    if (!game) return;
    game->SelectPreparedBall(ballModel, material, color, isNeedUseBasicColor);
    SetIsSelected(true);
}

}  // namespace helix
