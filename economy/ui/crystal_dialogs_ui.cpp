/*
 * Builds the crystal reward, purchase and shortage dialogs and hands their roots and changing
 * labels to the controller. The buttons call back into that same controller, which thus decides
 * when a dialog closes and what an answer does.
 */
#include "core/ui_kit.h"
#include "economy/custom_currency_controller.h"
#include "economy/ui/economy_texts.h"
#include "economy/ui/economy_ui_parts.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace economy::ui {

void BuildCrystalDialogs(engine::Object& parent, CustomCurrencyController& controller) {
    // The button callbacks copy this pointer, so they do not depend on the parameter after the
    // function returns.
    CustomCurrencyController* c = &controller;
    controller.defaultCurrencyIconSprite = core::UiPicture(parent.world(), "icon_coin");
    controller.customCurrencyIconSprite = core::UiPicture(parent.world(), "icon_crystal");

    const core::ModalCard reward =
        AddDialog(parent, "CrystalRewardDialog", EconomyText::CrystalRewardTitle);
    controller.rewardDialogUI = reward.root;
    controller.rewardRewardLabel =
        AddOffer(reward, "icon_crystal", Text(EconomyText::VideoRewardBody));
    // The reward is earned with a video, so its button gets the loading state that the purchase
    // dialog below does without.
    AddVideoAnswers(
        reward, controller, "button_green", [c] { c->RewardDialogYes(); },
        [c] { c->CloseRewardDialog(); });

    const core::ModalCard buy = AddDialog(parent, "CrystalBuyDialog", EconomyText::CrystalBuyTitle);
    controller.buyDialogUI = buy.root;
    controller.buyPriceLabel = AddPrice(buy, "icon_crystal");
    AddAnswers(
        buy, controller, "button_green", EconomyText::Buy, [c] { c->BuyDialogYes(); },
        [c] { c->CloseBuyDialog(); });

    const core::ModalCard none =
        AddDialog(parent, "NoCrystalsDialog", EconomyText::NoCrystalsTitle);
    controller.noCrystalsDialogUI = none.root;
    AddNotice(none, "icon_crystal", Text(EconomyText::NoCrystalsBody));
    // Both buttons only dismiss the notice, so they share one callback.
    const auto closeNone = [c] { c->CloseNoCrystalsDialog(); };
    AddAnswers(none, controller, "button_blue", EconomyText::Ok, closeNone, closeNone);
}

}  // namespace economy::ui
