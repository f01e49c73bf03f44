/*
 * Both calls pass straight through and do nothing when no play screen is registered or this object
 * has no Tab.
 */
#include "slime/btn_slime_sound.h"

#include "core/tab.h"
#include "engine/core/object.h"
#include "slime/zod_game.h"

namespace slime {

void BtnSlimeSound::OnPress() {
    if (ZodGame* game = ZodGame::Instance()) game->ChangeSlimeSound(NUM);
}

void BtnSlimeSound::SetActiveSoundIcon(bool isActive) {
    if (auto* tab = gameObject().GetComponent<core::Tab>()) tab->TabSetActive(isActive);
}

}  // namespace slime
