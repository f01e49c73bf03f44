/*
 * Builds the wallet's dialogs and lock overlays and connects them both ways: the roots and the
 * labels that change are stored in the wallet's fields, and the buttons call back into the
 * wallet's operations. The wallet then shows, fills and hides them through those fields, so both
 * builders have to run before it opens anything. No reward, price or lock is decided here.
 */
#include "core/ui_kit.h"
#include "economy/rewarded_video_controller.h"
#include "economy/ui/economy_texts.h"
#include "economy/ui/economy_ui_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace economy::ui {
namespace {

constexpr glm::vec4 kPriceRed{0.85f, 0.18f, 0.22f, 1};

}  // namespace

void BuildWalletDialogs(engine::Object& parent, RewardedVideoController& wallet) {
    // The callbacks outlive this function, so they copy this pointer rather than refer to a local.
    // The wallet is also passed as the owner of the answers, which stops them from running once it
    // is gone.
    RewardedVideoController* w = &wallet;
    // The video, free and both bonus dialogs share these two callbacks, so the wallet itself has
    // to know which reward is pending when one is pressed.
    const auto yes = [w] { w->RewardDialogYesInspector(); };
    const auto closeReward = [w] { w->CloseRewardDialog(); };

    const core::ModalCard video = AddDialog(parent, "RewardDialog", EconomyText::VideoRewardTitle);
    wallet.rewardDialogUI = video.root;
    wallet.rewardAmountLabel = AddOffer(video, "icon_coin", Text(EconomyText::VideoRewardBody));
    AddVideoAnswers(video, wallet, "button_green", yes, closeReward);

    const core::ModalCard free =
        AddDialog(parent, "RewardDialogFree", EconomyText::FreeRewardTitle);
    wallet.rewardDialogUIFree = free.root;
    wallet.rewardAmountLabelFree = AddOffer(free, "icon_coin", Text(EconomyText::VideoRewardBody));
    // Plain answers, as this reward needs no video and its button must not wait for one.
    AddAnswers(free, wallet, "button_green", EconomyText::Take, yes, closeReward);

    struct Bonus {
        const char* name;
        EconomyText title;
        EconomyText body;
        const char* icon;
        // A reference to the wallet's own handle, so assigning through a const entry in the loop
        // below still writes to the wallet.
        engine::Handle<engine::Object>& field;
    };
    const Bonus bonuses[] = {
        {"BonusDialogCoin", EconomyText::BonusCoinTitle, EconomyText::BonusCoinBody, "icon_coin",
         wallet.bonusDialogUI_Coin},
        {"BonusDialogCrystal", EconomyText::BonusCrystalTitle, EconomyText::BonusCrystalBody,
         "icon_crystal", wallet.bonusDialogUI_Crystal},
    };
    for (const Bonus& b : bonuses) {
        const core::ModalCard bonus = AddDialog(parent, b.name, b.title);
        b.field = bonus.root;
        // The amount is fixed here, so its label is not kept in the wallet as the other reward
        // amounts are.
        AddOffer(bonus, b.icon, Text(b.body))->text = "x2";
        AddVideoAnswers(bonus, wallet, "button_orange", yes, closeReward);
    }

    const core::ModalCard simple =
        AddDialog(parent, "SimpleLockDialog", EconomyText::SimpleLockTitle);
    wallet.simpleLockDialogUI = simple.root;
    AddOffer(simple, "icon_video", Text(EconomyText::SimpleLockBody));
    engine::SpriteWidget* badge =
        core::AddPicture(*simple.card, "MultiplierBadge", "button_pink", {190, 150}, {130, 70}, 3);
    wallet.multiplierLabel = core::AddText(badge->gameObject(), "Multiplier", "", {0, 3}, {110, 50},
                                           34, 4, glm::vec4(1));
    // Hidden until a multiplier applies. The label is a child of the badge, so setting its text
    // shows nothing until the badge is activated as well.
    badge->gameObject().SetActive(false);
    AddVideoAnswers(
        simple, wallet, "button_green", [w] { w->SimpleLockDialogYes(); },
        [w] { w->CloseSimpleLockDialog(); });

    const core::ModalCard shop = AddDialog(parent, "ShopLockDialog", EconomyText::ShopLockTitle);
    wallet.shopLockDialogUI = shop.root;
    wallet.currentLockItemPriceLabel = AddPrice(shop, "icon_coin");
    // Starts empty, in red under the price, and is filled through the wallet's field.
    wallet.buyPriceLabel =
        core::AddText(*shop.card, "Change", "", {0, -40}, {400, 60}, 40, 2, kPriceRed);
    AddAnswers(
        shop, wallet, "button_green", EconomyText::Buy, [w] { w->ShopLockDialogYes(); },
        [w] { w->CloseShopLockDialog(); });

    const core::ModalCard noMoney = AddDialog(parent, "NoMoneyDialog", EconomyText::NoMoneyTitle);
    wallet.noMoneyDialogUI = noMoney.root;
    AddNotice(noMoney, "icon_coin", Text(EconomyText::NoMoneyBody));
    const auto closeNoMoney = [w] { w->CloseNoMoneyDialog(); };
    // There is nothing to confirm in a notice, so the button and the close icon do the same thing.
    AddAnswers(noMoney, wallet, "button_blue", EconomyText::Ok, closeNoMoney, closeNoMoney);
}

// Over the middle of the screen, under the dialogs, taking no touch: for an item shown one at a
// time that has no overlay of its own. A video for a lock opened by videos, a padlock for one
// that is bought.
void BuildLockOverlays(engine::Object& parent, RewardedVideoController& wallet) {
    struct Overlay {
        const char* name;
        const char* icon;
        EconomyText caption;
        engine::Handle<engine::Object>& field;
    };
    const Overlay overlays[] = {
        {"SimpleLockOverlay", "icon_video", EconomyText::SimpleLockBody, wallet.simpleLockUI},
        {"ShopLockOverlay", "icon_lock", EconomyText::SimpleLockTitle, wallet.shopLockUI},
    };
    for (const Overlay& o : overlays) {
        // One below the dialogs' depth, so a dialog opened for the locked item covers its overlay.
        engine::Object* layer = core::AddLayer(parent, o.name, core::kDialogPanelDepth - 1, false);
        // Where the anchors put it on the default screen, so it is right from its first frame.
        layer->transform().SetLocalPosition({360, 640, 0});
        // The plate runs from -280 to 280; the icon takes -258 to -162 and the caption -145 to
        // 255, so a wider icon or caption box soon makes them overlap.
        engine::SpriteWidget* plate =
            core::AddPicture(*layer, "Plate", "panel_dark", {0, 0}, {560, 150}, 1);
        core::AddPicture(plate->gameObject(), "Icon", o.icon, {-210, 0}, {96, 96}, 2);
        core::AddText(plate->gameObject(), "Caption", Text(o.caption), {55, 0}, {400, 120}, 36, 2,
                      glm::vec4(1));
        // The handle is stored before the layer is hidden, and it is the wallet's way to show it
        // again.
        o.field = layer;
        layer->SetActive(false);
    }
}

}  // namespace economy::ui
