/*
 * Waits out kFrameEnds frame ends in a routine begun at Start, then enables the slime's component
 * and any cloth beside it.
 */
#include "catalogue/menu_active_slime_on_start.h"

#include "engine/core/object.h"
#include "engine/render/cloth.h"

namespace catalogue {

void Menu_ActiveSlimeOnStart::Start() {
    StartRoutine(Wake(), "Wake");
}

engine::Routine Menu_ActiveSlimeOnStart::Wake() {
    for (int i = 0; i < kFrameEnds; ++i) co_await engine::WaitEndOfFrame{};
    // Tested after the waits, as the slime may be gone by then.
    if (!slime) co_return;
    slime->SetEnabled(true);
    if (auto* cloth = slime->gameObject().GetComponent<engine::Cloth>()) cloth->SetEnabled(true);
}

}  // namespace catalogue
