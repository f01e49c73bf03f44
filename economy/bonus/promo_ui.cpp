/*
 * Builds the promo code window under uiRoot and wires it to the controller that checks codes. The
 * controller is made first and loads its codes from promo_codes.json; the window's parts are then
 * made and stored in its fields. The player's text goes through the text input to a label the
 * controller holds, and the confirm button makes the controller check the code. Both buttons call
 * back into this controller, which the function returns.
 */
#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "economy/bonus/bonus_panel_ui.h"
#include "economy/promo_codes/promo_code_controller.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/text_input.h"

namespace economy {
namespace {

constexpr glm::vec2 kCardSize{600, 600};
constexpr int kCodeCharacters = 32;
constexpr glm::vec4 kRefusedRed{0.85f, 0.18f, 0.22f, 1};

}  // namespace

PromoCodes::PromoCodeController* BuildPromoWindow(engine::Object& uiRoot) {
    // The controller sits on an object of its own beside the window, so hiding window.root does
    // not switch off the controller itself.
    auto* controller =
        uiRoot.CreateChild("PromoCodes")->AddComponent<PromoCodes::PromoCodeController>();
    controller->promoCodes = PromoCodes::LoadPromoCodes(engine::DataFile("promo_codes.json"));

    const core::ModalCard window = core::AddModalCard(
        uiRoot, "PromoWindow", core::TextOr("Promo_Title", "Promo code"), kCardSize);
    controller->promoWindow = window.root;
    core::AddPicture(*window.card, "Icon", "icon_ticket", {0, 130}, {120, 120}, 2);

    engine::SpriteWidget* field =
        core::AddPicture(*window.card, "Field", "panel_dark", {0, 10}, {480, 90}, 2);
    // The label, its text input and the press that selects it are one object, so the input
    // is found on the label's object.
    engine::Label* label =
        core::AddText(field->gameObject(), "Input", "", {0, 0}, {440, 70}, 38, 3, glm::vec4(1));
    label->gameObject().AddComponent<engine::HitArea>();
    auto* input = label->gameObject().AddComponent<engine::TextInput>();
    input->label = label;
    input->characterLimit = kCodeCharacters;
    input->defaultText = core::TextOr("Promo_Placeholder", "Type the code");
    controller->userInputLabel = label;

    // invalidCode takes the text's object, not the label AddText returns, because SetActive works
    // on objects.
    controller->invalidCode =
        &core::AddText(*window.card, "Invalid",
                       core::TextOr("Promo_Invalid", "This code is not valid"), {0, -70}, {520, 50},
                       30, 2, kRefusedRed)
             ->gameObject();
    PromoCodes::PromoCodeController* c = controller;
    core::OnClick(
        *core::AddConfirmButton(window, "button_green", core::TextOr("Promo_Enter", "ENTER"), 3),
        *controller, [c] { c->CheckPromoCode(); });
    core::OnClick(*core::AddCloseButton(window, 3), *controller, [c] { c->ClosePromoWindow(); });
    return controller;
}

}  // namespace economy
