/*
 * Pays out the button's reward through the controller: Hint adds one hint before showing it, any
 * other type calls IncreaseReward_x3.
 */
#include "games/glass/hg_tbi.h"

#include "engine/core/instance.h"
#include "games/glass/hg_controller.h"

namespace glass {

void HG_TBI::RewardGame() {
    HG_Controller* controller = engine::Instance<HG_Controller>::Get();
    if (!controller) return;
    if (type == HG_TBI_Type::Hint) {
        controller->SetCountHints(controller->countHints() + 1);
        controller->ShowHint();
    } else {
        controller->IncreaseReward_x3();
    }
}

}  // namespace glass
