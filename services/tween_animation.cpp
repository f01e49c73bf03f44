#include "services/tween_animation.h"

namespace services {

void TweenAnimation::PlayTapForward() {
    if (tPosition) {
        tPosition->ResetToBeginning();
        tPosition->PlayForward();
    }
    // The scale only springs back on release, from where the press left it.
    if (tScale) tScale->ResetToBeginning();
}

void TweenAnimation::PlayTapReverse() {
    if (tScale) tScale->PlayReverse();
}

}  // namespace services
