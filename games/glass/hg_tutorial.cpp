/*
 * Registers itself as the shared instance; Off replays the tween from its start and destroys the
 * object after the tween's duration, or with zero delay without one.
 */
#include "games/glass/hg_tutorial.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/ui/tweens.h"

namespace glass {

void HG_Tutorial::Awake() {
    engine::Instance<HG_Tutorial>::Set(this);
}

void HG_Tutorial::Off() {
    float seconds = 0;
    if (tween) {
        tween->ResetToBeginning();
        tween->PlayForward();
        seconds = tween->duration;
    }
    world().Destroy(&gameObject(), seconds);
    SetEnabled(false);
}

}  // namespace glass
