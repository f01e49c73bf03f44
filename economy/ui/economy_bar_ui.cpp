/*
 * Builds the bar at the top of the screen, with the coin and crystal counters on the left and the
 * two video-reward buttons on the right. The coin label is handed to the wallet, while the crystal
 * label gets its own updater and scale tween. The buttons differ in their component type, store
 * number and height, and each press goes to the item's ShowUserDialog.
 */
#include "economy/custom_currency_label_updater.h"
#include "economy/custom_currency_tbi.h"
#include "economy/rewarded_video_controller.h"
#include "economy/time_based_item.h"
#include "economy/ui/economy_ui_parts.h"
#include "economy/ui/ui_kit.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_panel.h"

namespace economy::ui {
namespace {

// The store keys of the two buttons: "timebaseditem_2" and "_3" (0, 1 and 10000 are chests).
constexpr int kCoinVideoButton = 2;
// The numbers must stay distinct and unchanged: two buttons with the same one would share a stored
// cooldown, and a renumbered button would lose its own.
constexpr int kCrystalVideoButton = 3;
constexpr glm::vec2 kCounterSize{230, 84};
constexpr glm::vec2 kButtonSize{190, 84};

// Both distances are given as positive and measured inwards, so the top and right offsets are
// negated and the left one is not.
void AnchorTop(engine::Widget& widget, bool fromRight, float side, float top) {
    widget.anchors.top = {true, engine::AnchorTarget::SafeArea, 1, -top};
    if (fromRight) {
        widget.anchors.right = {true, engine::AnchorTarget::SafeArea, 1, -side};
    } else {
        widget.anchors.left = {true, engine::AnchorTarget::SafeArea, 0, side};
    }
}

engine::Label* AddCounter(engine::Object& bar, const std::string& name, const std::string& icon,
                          float left) {
    // The position is the panel's centre: a left of 20 gives x = 20 + 115 = 135. The coin panel
    // thus ends at 250, and the crystal one, starting at 270, leaves a gap of 20.
    engine::SpriteWidget* back =
        AddPicture(bar, name, "panel_dark", {left + kCounterSize.x / 2, 1220}, kCounterSize, 0);
    AnchorTop(*back, false, left, 18);
    AddPicture(back->gameObject(), "Icon", icon, {-78, 0}, {64, 64}, 1);
    return AddText(back->gameObject(), "Value", "0", {28, 0}, {150, 60}, 40, 1, glm::vec4(1));
}

// A video-reward button with its countdown text and a bar that fills as the cooldown runs out.
template <class Item>
Item* AddVideoButton(engine::Object& bar, const std::string& name, int itemIndex, float top) {
    // Here `top` is the distance down to the button's centre, while AnchorTop wants the upper
    // edge: 60 gives y = 1220 and an anchor of 60 - 42 = 18, level with the counters.
    engine::Button* button = AddButton(bar, name, "green", "",
                                       {720 - 20 - kButtonSize.x / 2, 1280 - top}, kButtonSize, 0);
    auto* face = button->target.get();
    AnchorTop(*face, true, 20, top - kButtonSize.y / 2);
    engine::Object& object = button->gameObject();
    AddPicture(object, "Icon", "icon_video", {-62, 3}, {54, 54}, 1);
    auto* item = object.AddComponent<Item>();
    // Start reads the stored date under this number, so it must be set before the item starts;
    // BuildEconomyUi ensures that by building everything in one batch.
    item->itemIndex = itemIndex;
    item->rewardType = core::TypeOfReward::Video;
    item->available = true;  // ready on the very first start
    item->timerLabel = AddText(object, "Timer", "", {28, 4}, {122, 50}, 24, 1, glm::vec4(1));
    engine::SpriteWidget* fill =
        AddPicture(object, "Cooldown", "button_grey", {0, -kButtonSize.y / 2 - 8}, {170, 12}, 1);
    // The filled draw type is what lets SetFillAmount show only part of the bar.
    fill->type = engine::SpriteDrawType::Filled;
    item->timeIndicator = fill;
    OnClick(*button, *item, [item] { item->ShowUserDialog(); });
    return item;
}

}  // namespace

void BuildEconomyBar(engine::Object& parent, RewardedVideoController& wallet) {
    engine::Object* bar = parent.CreateChild("EconomyBar");
    bar->AddComponent<engine::UIPanel>()->panelDepth = kBarPanelDepth;

    wallet.currencyLabel = AddCounter(*bar, "Coins", "icon_coin", 20);

    engine::Label* crystals = AddCounter(*bar, "Crystals", "icon_crystal", 270);
    // Sits on the label's own object, so only the number shrinks from 1.35 to its normal size and
    // the panel stays still.
    auto* jump = crystals->gameObject().AddComponent<engine::TweenScale>();
    jump->from = glm::vec3(1.35f);
    jump->to = glm::vec3(1);
    jump->duration = 0.3f;
    // AddCounter returns the inner label, so its parent is the counter's panel.
    auto* updater = crystals->gameObject().parent()->AddComponent<CustomCurrencyLabelUpdater>();
    updater->currencyLabel = crystals;
    updater->scaleTween = jump;

    AddVideoButton<TimeBasedItem>(*bar, "CoinVideoButton", kCoinVideoButton, 60);
    auto* crystalButton =
        AddVideoButton<CustomCurrencyTBI>(*bar, "CrystalVideoButton", kCrystalVideoButton, 156);
    crystalButton->availableVideoText = "+ CRYSTALS";
}

}  // namespace economy::ui
