/*
 * Filters fill amounts before storing them, testing NaN first because clamping cannot order it.
 */
#include "engine/ui/sprite_widget.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

void SpriteWidget::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fillAmount_ = Clamp01(amount);
}

}  // namespace engine
