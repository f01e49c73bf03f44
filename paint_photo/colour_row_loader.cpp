/*
 * Load fills the first button itself and leaves the others to a routine; both go through
 * FillButton, which also registers the button with the painter game when there is one.
 */
#include "paint_photo/colour_row_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "paint_photo/painter_game.h"

namespace paint_photo {

void ColourRowLoader::Load() {
    // An earlier fill must not run on beside the new one.
    StopRoutine(kRoutine);
    if (colors.empty()) {
        engine::log::Warning("The colour row \"" + gameObject().name() +
                             "\" has no colours; it stays empty");
    } else {
        FillButton(0);
    }
    StartRoutine(FillRest(), kRoutine);
}

engine::Routine ColourRowLoader::FillRest() {
    for (size_t n = 1; n < colors.size(); ++n) {
        // Waits before buttons 1, 9, 17 and so on, button 0 being done already.
        if ((n - 1) % kButtonsPerFrame == 0) co_await engine::WaitEndOfFrame{};
        FillButton(static_cast<int>(n));
    }
    // With no colours this starts at 0 and hides the whole row.
    for (size_t n = colors.size(); n < buttons.size(); ++n) {
        if (buttons[n]) buttons[n]->gameObject().SetActive(false);
    }
}

void ColourRowLoader::FillButton(int n) {
    const size_t i = static_cast<size_t>(n);
    if (buttons.size() <= i) buttons.resize(i + 1);
    if (!buttons[i] && makeButton) buttons[i] = makeButton(n);
    Mode3_SelectColor* button = buttons[i].get();
    if (!button) return;
    button->gameObject().SetActive(true);
    button->color = colors[i];
    button->type = type;
    button->UpdateColor();
    if (PainterGame* game = PainterGame::Instance()) game->AddRowButton(*button);
}

}  // namespace paint_photo
