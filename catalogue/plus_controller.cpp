/*
 * Registers itself as the plus buttons' instance on Awake, sets their first visibility on Start,
 * and shows or hides them all together, skipping handles that are empty.
 */
#include "catalogue/plus_controller.h"

#include "engine/core/instance.h"
#include "engine/core/object.h"

namespace catalogue {

PlusController* PlusController::Instance() {
    return dynamic_cast<PlusController*>(core::PlusButtonsApi::Instance());
}

void PlusController::Awake() {
    engine::Instance<core::PlusButtonsApi>::Set(this);
}

void PlusController::Start() {
    SetActive(showOnStart);
}

void PlusController::SetActive(bool shown) {
    for (const auto& button : plusButtons) {
        if (button) button->SetActive(shown);
    }
}

}  // namespace catalogue
