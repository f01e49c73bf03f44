/*
 * Answers a press on a slime: an enabled lock that is not yet available opens its dialog, while a
 * missing or disabled lock lets the slime load.
 */
#include "catalogue/select_rirud.h"

#include "catalogue/zod_select.h"
#include "core/lock_item_api.h"
#include "engine/core/object.h"

namespace catalogue {

void SelectRirud::OnPress() {
    auto* lock = gameObject().GetComponent<core::LockItemApi>();
    if (lock && lock->enabled() && !lock->IsAvailable()) {
        lock->ShowLockDialog();
        return;
    }
    if (ZodSelect* select = ZodSelect::Instance())
        select->LoadGame(mode, NUM, settingsNum, itemsNum);
}

}  // namespace catalogue
