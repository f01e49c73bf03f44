/*
 * Switches on the picture that matches the state and hides the other, so NotActive leaves both
 * hidden; the colour stays in currentColor, from which the controller paints the blob itself.
 */
#include "games/slime_hit/slime_hit_attempt_ui.h"

#include "engine/core/object.h"
#include "engine/ui/sprite_widget.h"

namespace slime_hit {

void SlimeHit_AttemptUI::ChangeState(SlimeHit_AttemptUI_State newState) {
    state = newState;
    if (disableUI) disableUI->gameObject().SetActive(newState == SlimeHit_AttemptUI_State::Disable);
    if (enableUI) enableUI->gameObject().SetActive(newState == SlimeHit_AttemptUI_State::Enable);
}

void SlimeHit_AttemptUI::SetColor(const glm::vec4& clr) {
    currentColor = glm::vec4(clr.r, clr.g, clr.b, 1.0f);
    if (enableUI) enableUI->color = currentColor;
}

}  // namespace slime_hit
