/*
 * Works out a chooser item's lock from the running game's level, shows it through the picture's
 * colour and the level label, and hands an open item's settings to the game when it is picked.
 */
#include "games/helix/helix_select_ball.h"

#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "games/helix/helix_game.h"

namespace helix {

void HelixSelectBall::OnEnable() {
    RefreshLock();
}

void HelixSelectBall::RefreshLock() {
    const HelixGame* game = engine::Instance<HelixGame>::Get();
    // Without a running game level 1 counts, so higher unlock levels stay locked.
    const int level = game ? game->currentLevel : 1;
    // With unlockValue 5, level 4 is locked and level 5 is open.
    isLocked = type == HelixBallLockType::LevelReached && static_cast<float>(level) < unlockValue;
    if (spriteBall) spriteBall->color = isLocked ? colorLocked : colorUnlocked;
    if (unlockLabel) unlockLabel->gameObject().SetActive(isLocked);
}

void HelixSelectBall::SelectThisBall() {
    // The chooser's items may not have been shown yet: the lock is worked out now.
    RefreshLock();
    if (isLocked) return;
    HelixGame* game = engine::Instance<HelixGame>::Get();
    if (!game) return;
    game->SelectPreparedBall(ballModel, material, color, isNeedUseBasicColor);
    if (selectedObj) selectedObj->SetActive(true);
}

}  // namespace helix
