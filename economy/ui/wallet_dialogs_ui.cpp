/*
 * Builds the wallet's seven dialogs and ties them to the wallet in both directions. Dialog roots,
 * and the labels whose text changes later, are stored in the wallet's fields so that it can show
 * and fill them; clicks on the confirm and close buttons call back into the wallet. The four
 * reward dialogs share one pair of handlers, while the lock and no-money dialogs have their own.
 * The wallet must exist before this runs, and its dialog fields are set once it returns.
 */
#include "economy/rewarded_video_controller.h"
#include "economy/ui/economy_texts.h"
#include "economy/ui/economy_ui_parts.h"
#include "economy/ui/ui_kit.h"

namespace economy::ui {
namespace {

constexpr glm::vec4 kPriceRed{0.85f, 0.18f, 0.22f, 1};

// The body line, the reward icon and its amount: the part every offer shares.
engine::Label* AddOffer(Dialog& d, const std::string& icon, EconomyText body) {
    AddPicture(*d.card, "Icon", icon, {0, 120}, {150, 150}, 2);
    // Starts empty: the video and free dialogs hand this label to the wallet, the bonus dialogs
    // write a fixed text into it.
    engine::Label* amount = AddText(*d.card, "Amount", "", {0, -5}, {400, 80}, 64, 2);
    AddText(*d.card, "Body", Text(body), {0, -90}, {d.cardSize.x - 80, 70}, 30, 2);
    return amount;
}

// The confirming button at the bottom of the card.
engine::Button* AddYes(Dialog& d, const std::string& colour, EconomyText text) {
    // On a 660 high card the button's centre is at y -220, so it spans -280 to -160 and leaves 50
    // units below it.
    return AddButton(*d.card, "Yes", colour, Text(text), {0, -d.cardSize.y * 0.5f + 110},
                     {380, 120}, 3);
}

}  // namespace

void BuildWalletDialogs(engine::Object& parent, RewardedVideoController& wallet) {
    // The click handlers outlive this call, so they copy this pointer. Passing the wallet as owner
    // to OnClick keeps them from running once it is gone.
    RewardedVideoController* w = &wallet;

    Dialog video = AddDialog(parent, "RewardDialog", Text(EconomyText::VideoRewardTitle));
    wallet.rewardDialogUI = video.root;
    wallet.rewardAmountLabel = AddOffer(video, "icon_coin", EconomyText::VideoRewardBody);
    // The handler carries no argument saying which dialog was clicked, so the wallet has to know
    // from its own state which reward is on offer.
    OnClick(*AddYes(video, "green", EconomyText::Watch), wallet,
            [w] { w->RewardDialogYesInspector(); });
    OnClick(*AddCloseButton(*video.card, video.cardSize, 3), wallet,
            [w] { w->CloseRewardDialog(); });

    Dialog free = AddDialog(parent, "RewardDialogFree", Text(EconomyText::FreeRewardTitle));
    wallet.rewardDialogUIFree = free.root;
    wallet.rewardAmountLabelFree = AddOffer(free, "icon_coin", EconomyText::VideoRewardBody);
    OnClick(*AddYes(free, "green", EconomyText::Take), wallet,
            [w] { w->RewardDialogYesInspector(); });
    OnClick(*AddCloseButton(*free.card, free.cardSize, 3), wallet, [w] { w->CloseRewardDialog(); });

    struct Bonus {
        const char* name;
        EconomyText title;
        EconomyText body;
        const char* icon;
        // Refers to the wallet's own handle, so assigning it in the loop below fills the wallet
        // even though the table is const.
        engine::Handle<engine::Object>& field;
    };
    const Bonus bonuses[] = {
        {"BonusDialogCoin", EconomyText::BonusCoinTitle, EconomyText::BonusCoinBody, "icon_coin",
         wallet.bonusDialogUI_Coin},
        {"BonusDialogCrystal", EconomyText::BonusCrystalTitle, EconomyText::BonusCrystalBody,
         "icon_crystal", wallet.bonusDialogUI_Crystal},
    };
    for (const Bonus& b : bonuses) {
        Dialog bonus = AddDialog(parent, b.name, Text(b.title));
        b.field = bonus.root;
        AddOffer(bonus, b.icon, b.body)->text = "x2";
        OnClick(*AddYes(bonus, "orange", EconomyText::Watch), wallet,
                [w] { w->RewardDialogYesInspector(); });
        OnClick(*AddCloseButton(*bonus.card, bonus.cardSize, 3), wallet,
                [w] { w->CloseRewardDialog(); });
    }

    Dialog simple = AddDialog(parent, "SimpleLockDialog", Text(EconomyText::SimpleLockTitle));
    wallet.simpleLockDialogUI = simple.root;
    // The returned label is dropped, so the amount stays blank here; the multiplier badge carries
    // the number instead.
    AddOffer(simple, "icon_video", EconomyText::SimpleLockBody);
    engine::SpriteWidget* badge =
        AddPicture(*simple.card, "MultiplierBadge", "button_pink", {190, 150}, {130, 70}, 3);
    // The label is a child of the badge, which starts hidden. Setting the text alone shows
    // nothing: the badge, the label's parent, must be activated too.
    wallet.multiplierLabel =
        AddText(badge->gameObject(), "Multiplier", "", {0, 3}, {110, 50}, 34, 4, glm::vec4(1));
    badge->gameObject().SetActive(false);
    OnClick(*AddYes(simple, "green", EconomyText::Watch), wallet,
            [w] { w->SimpleLockDialogYes(); });
    OnClick(*AddCloseButton(*simple.card, simple.cardSize, 3), wallet,
            [w] { w->CloseSimpleLockDialog(); });

    Dialog shop = AddDialog(parent, "ShopLockDialog", Text(EconomyText::ShopLockTitle));
    wallet.shopLockDialogUI = shop.root;
    AddPicture(*shop.card, "Icon", "icon_coin", {-110, 90}, {110, 110}, 2);
    // Two changing labels do not fit the shared offer layout, so this card is laid out by hand.
    wallet.currentLockItemPriceLabel = AddText(*shop.card, "Price", "", {60, 90}, {260, 90}, 64, 2);
    wallet.buyPriceLabel = AddText(*shop.card, "Change", "", {0, -40}, {400, 60}, 40, 2, kPriceRed);
    OnClick(*AddYes(shop, "green", EconomyText::Buy), wallet, [w] { w->ShopLockDialogYes(); });
    OnClick(*AddCloseButton(*shop.card, shop.cardSize, 3), wallet,
            [w] { w->CloseShopLockDialog(); });

    Dialog noMoney = AddDialog(parent, "NoMoneyDialog", Text(EconomyText::NoMoneyTitle));
    wallet.noMoneyDialogUI = noMoney.root;
    AddPicture(*noMoney.card, "Icon", "icon_coin", {0, 100}, {150, 150}, 2);
    AddText(*noMoney.card, "Body", Text(EconomyText::NoMoneyBody), {0, -40},
            {noMoney.cardSize.x - 80, 100}, 32, 2);
    // Confirming and closing do the same here, as there is nothing to accept.
    OnClick(*AddYes(noMoney, "blue", EconomyText::Ok), wallet, [w] { w->CloseNoMoneyDialog(); });
    OnClick(*AddCloseButton(*noMoney.card, noMoney.cardSize, 3), wallet,
            [w] { w->CloseNoMoneyDialog(); });
}

}  // namespace economy::ui
