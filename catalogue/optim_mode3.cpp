#include "catalogue/optim_mode3.h"

#include "catalogue/catalogue_outside.h"
#include "catalogue/optim_pref.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace catalogue {
namespace {

core::ColourButtonApi* ColourOf(OptimPref_Par& button) {
    auto* pref = dynamic_cast<OptimPref_Mode3*>(&button);
    return pref ? pref->mode3_SelectColor.get() : nullptr;
}

}  // namespace

void Optim_Mode3::Load() {
    StopRoutine(kFillRoutine);
    // A routine runs to its first wait at once: the first colour is filled before Load returns.
    StartRoutine(Fill(), kFillRoutine);
}

OptimPref_Par* Optim_Mode3::ButtonOf(engine::Object& made) {
    if (OptimPref_Par* button = Optim_Par::ButtonOf(made)) return button;
    auto* colour = made.GetComponent<core::ColourButtonApi>();
    if (!colour) return nullptr;
    auto* pref = made.AddComponent<OptimPref_Mode3>();
    pref->mode3_SelectColor = colour;
    return pref;
}

void Optim_Mode3::FillColour(OptimPref_Par& button, const OptimItemInfo_Mode3& description) {
    FillButton(button, description);
    core::ColourButtonApi* colour = ColourOf(button);
    if (!colour) {
        engine::log::Error("Optim_Mode3: the button \"" + button.gameObject().name() +
                           "\" has no colour to show");
        return;
    }
    colour->color = description.color;
    colour->type = description.type;
    colour->UpdateColor();
    outside::AddColourRowButton(*colour);
}

engine::Routine Optim_Mode3::Fill() {
    PrepareButtons(info.size());
    // Off the painter's rows, so this fill puts each of them back once, in order.
    for (const auto& button : sceneObjects) {
        if (core::ColourButtonApi* colour = button ? ColourOf(*button) : nullptr) {
            outside::RemoveColourRowButton(*colour);
        }
    }
    if (gridItems) SetGridSettings(*gridItems, gridItemsSettings);
    RepositionScrollView();
    for (size_t i = 0; i < sceneObjects.size(); ++i) {
        OptimPref_Par* button = sceneObjects[i].get();
        if (!button) continue;
        if (i >= info.size() || !info[i].IsEnableItem) {
            button->gameObject().SetActive(false);
            continue;
        }
        // Before item 1 and every eighth after it (9, 17, ...) the frame ends, laid out so far.
        if (i >= 1 && (i - 1) % kButtonsPerFrame == 0) {
            if (gridItems) gridItems->SetEnabled(true);
            co_await engine::WaitEndOfFrame{};
        }
        FillColour(*button, info[i]);
    }
    FinishFill();
}

}  // namespace catalogue
