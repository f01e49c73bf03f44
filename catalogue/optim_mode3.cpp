#include "catalogue/optim_mode3.h"

#include <algorithm>

#include "catalogue/optim_pref.h"
#include "engine/core/object.h"

namespace catalogue {
namespace {

// Takes the loader's own buttons out of a row, so a fill puts each back once.
void RemoveButtons(ColourRow* row, const std::vector<engine::Handle<OptimPref_Par>>& buttons) {
    if (!row) return;
    std::erase_if(*row, [&buttons](const engine::Handle<Mode3_SelectColor>& colour) {
        return !colour || std::any_of(buttons.begin(), buttons.end(), [&](const auto& button) {
            return button && &button->gameObject() == &colour->gameObject();
        });
    });
}

}  // namespace

void Optim_Mode3::HandRows(ColourRow& up, ColourRow& down) {
    colorsUP_ = &up;
    colorsDown_ = &down;
}

void Optim_Mode3::Load() {
    StopRoutine(kFillRoutine);
    // A routine runs to its first wait at once: the first colour is filled before Load returns.
    StartRoutine(Fill(), kFillRoutine);
}

void Optim_Mode3::FillColour(OptimPref_Par& button, const OptimItemInfo_Mode3& description) {
    FillButton(button, description);
    auto* pref = dynamic_cast<OptimPref_Mode3*>(&button);
    Mode3_SelectColor* colour = pref ? pref->mode3_SelectColor.get() : nullptr;
    if (!colour) return;
    colour->color = description.color;
    colour->type = description.type;
    colour->UpdateColor();
    if (description.type == Mode3_SelectColor_Type::Up && colorsUP_) {
        colorsUP_->emplace_back(colour);
    } else if (description.type == Mode3_SelectColor_Type::Down && colorsDown_) {
        colorsDown_->emplace_back(colour);
    }
}

engine::Routine Optim_Mode3::Fill() {
    PrepareButtons(info.size());
    RemoveButtons(colorsUP_, sceneObjects);
    RemoveButtons(colorsDown_, sceneObjects);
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
