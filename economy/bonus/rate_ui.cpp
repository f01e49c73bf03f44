/*
 * Builds the rating dialog under uiRoot and returns the component that runs it. The component is
 * made first and then gets the window root as its dialogContainer. The yes button calls Rate,
 * while the later and close buttons share one handler that calls CloseUserDialog.
 */
#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "economy/bonus/bonus_panel_ui.h"
#include "economy/rate/rate_dialog.h"
#include "engine/core/world.h"

namespace economy {

RateDialog* BuildRateDialog(engine::Object& uiRoot) {
    auto* rate = uiRoot.CreateChild("RateDialog")->AddComponent<RateDialog>();
    const core::ModalCard window = core::AddModalCard(
        uiRoot, "RateWindow", core::TextOr("Rate_Title", "Enjoying the game?"), {600, 640});
    rate->dialogContainer = window.root;
    core::AddPicture(*window.card, "Icon", "icon_rate", {0, 120}, {150, 150}, 2);
    core::AddText(*window.card, "Body",
                  core::TextOr("Rate_Body", "Rate us in the store: it helps a lot!"), {0, -20},
                  {520, 100}, 32, 2);
    // The two 240-wide buttons stand 270 apart (-135 to 135), which leaves a gap of 30 between
    // them.
    engine::Button* later =
        core::AddButton(*window.card, "Later", "button_grey", {-135, -210}, {240, 100}, 3);
    core::AddCaption(*later, core::TextOr("Rate_Later", "LATER"));
    engine::Button* yes =
        core::AddButton(*window.card, "Rate", "button_green", {135, -210}, {240, 100}, 3);
    core::AddCaption(*yes, core::TextOr("Rate_Rate", "RATE"));
    core::OnClick(*yes, *rate, [rate] { rate->Rate(); });
    const auto close = [rate] { rate->CloseUserDialog(); };
    core::OnClick(*later, *rate, close);
    core::OnClick(*core::AddCloseButton(window, 3), *rate, close);
    return rate;
}

}  // namespace economy
