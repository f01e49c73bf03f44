/*
 * Builds the crystal dialogs for the video reward, the purchase and the lack of crystals, and
 * stores their roots and changing labels in the controller's fields. Titles and fixed texts are
 * looked up once, while building, whereas the amount and the price start empty. Each press is
 * passed straight to a controller method, so no rule about paying lives here.
 */
#include "economy/custom_currency_controller.h"
#include "economy/ui/economy_texts.h"
#include "economy/ui/economy_ui_parts.h"
#include "economy/ui/ui_kit.h"
#include "engine/core/world.h"

namespace economy::ui {

void BuildCrystalDialogs(engine::Object& parent, CustomCurrencyController& controller) {
    // The click handlers run after this function has returned, so they copy this pointer rather
    // than refer to a local variable.
    CustomCurrencyController* c = &controller;
    auto& resources = parent.world().resources();
    // The loader takes the full path with "UI/", while AddPicture below is given the bare icon
    // name.
    controller.defaultCurrencyIconSprite = resources.Load<engine::Sprite>("UI/icon_coin");
    controller.customCurrencyIconSprite = resources.Load<engine::Sprite>("UI/icon_crystal");

    Dialog reward = AddDialog(parent, "CrystalRewardDialog", Text(EconomyText::CrystalRewardTitle));
    controller.rewardDialogUI = reward.root;
    AddPicture(*reward.card, "Icon", "icon_crystal", {0, 120}, {150, 150}, 2);
    controller.rewardRewardLabel = AddText(*reward.card, "Amount", "", {0, -5}, {400, 80}, 64, 2);
    // Taking 80 off the card's width leaves a margin of 40 on each side of the centred text.
    AddText(*reward.card, "Body", Text(EconomyText::VideoRewardBody), {0, -90},
            {reward.cardSize.x - 80, 70}, 30, 2);
    // Positions count from the card's centre, so this puts the button 110 above the lower edge
    // whatever the card's height: a card 600 high gives -300 + 110 = -190.
    OnClick(*AddButton(*reward.card, "Yes", "green", Text(EconomyText::Watch),
                       {0, -reward.cardSize.y * 0.5f + 110}, {380, 120}, 3),
            controller, [c] { c->RewardDialogYes(); });
    OnClick(*AddCloseButton(*reward.card, reward.cardSize, 3), controller,
            [c] { c->CloseRewardDialog(); });

    Dialog buy = AddDialog(parent, "CrystalBuyDialog", Text(EconomyText::CrystalBuyTitle));
    controller.buyDialogUI = buy.root;
    AddPicture(*buy.card, "Icon", "icon_crystal", {-110, 90}, {110, 110}, 2);
    controller.buyPriceLabel = AddText(*buy.card, "Price", "", {60, 90}, {260, 90}, 64, 2);
    OnClick(*AddButton(*buy.card, "Yes", "green", Text(EconomyText::Buy),
                       {0, -buy.cardSize.y * 0.5f + 110}, {380, 120}, 3),
            controller, [c] { c->BuyDialogYes(); });
    OnClick(*AddCloseButton(*buy.card, buy.cardSize, 3), controller, [c] { c->CloseBuyDialog(); });

    Dialog none = AddDialog(parent, "NoCrystalsDialog", Text(EconomyText::NoCrystalsTitle));
    controller.noCrystalsDialogUI = none.root;
    AddPicture(*none.card, "Icon", "icon_crystal", {0, 100}, {150, 150}, 2);
    AddText(*none.card, "Body", Text(EconomyText::NoCrystalsBody), {0, -40},
            {none.cardSize.x - 80, 100}, 32, 2);
    // There is nothing to confirm in this dialog, so its button and the close button do the same.
    OnClick(*AddButton(*none.card, "Yes", "blue", Text(EconomyText::Ok),
                       {0, -none.cardSize.y * 0.5f + 110}, {380, 120}, 3),
            controller, [c] { c->CloseNoCrystalsDialog(); });
    OnClick(*AddCloseButton(*none.card, none.cardSize, 3), controller,
            [c] { c->CloseNoCrystalsDialog(); });
}

}  // namespace economy::ui
