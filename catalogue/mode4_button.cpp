/*
 * Routes a press to the option's lock dialog or to the scene's maker, asking the lock first.
 */
#include "catalogue/mode4_button.h"

#include "catalogue/slime_maker.h"
#include "core/lock_item_api.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace catalogue {

void Mode4_Button::OnPress() {
    // A locked option opens its lock's dialog instead.
    auto* lock = gameObject().GetComponent<core::LockItemApi>();
    // A disabled lock component counts as no lock, so the choice goes through.
    if (lock && lock->enabled() && !lock->IsAvailable()) {
        lock->ShowLockDialog();
        return;
    }
    SlimeMaker* maker = SlimeMaker::Instance();
    if (!maker) {
        engine::log::Warning("Mode4_Button: the scene has no slime maker");
        return;
    }
    maker->ChooseOption(*this);
}

}  // namespace catalogue
