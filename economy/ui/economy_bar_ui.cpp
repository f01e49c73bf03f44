#include "core/cooldown_bar.h"
#include "core/time_based_item.h"
#include "core/ui_kit.h"
#include "economy/custom_currency_label_updater.h"
#include "economy/custom_currency_tbi.h"
#include "economy/rewarded_video_controller.h"
#include "economy/ui/economy_ui_parts.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_panel.h"

namespace economy::ui {
namespace {

// The store keys of the two buttons: "timebaseditem_2" and "_3" (0, 1 and 10000 are chests).
constexpr int kCoinVideoButton = 2;
constexpr int kCrystalVideoButton = 3;
constexpr glm::vec2 kButtonSize{190, 84};
constexpr glm::vec2 kDefaultScreen{720, 1280};

// Held at `fromCorner` of the safe area's top left (or right) corner, placed there on the
// default screen so it is right from its first frame.
void PinToTop(engine::Widget& widget, bool right, glm::vec2 fromCorner) {
    const glm::vec2 corner{right ? 1 : 0, 1};
    core::PinToSafeArea(widget, corner, fromCorner);
    widget.transform().SetLocalPosition({corner * kDefaultScreen + fromCorner, 0});
}

engine::Label* AddCounter(engine::Object& bar, const std::string& name, const std::string& icon,
                          float left) {
    const core::Counter counter = core::AddCounter(bar, name, icon, {0, 0});
    const glm::vec2 half = counter.plate->size / 2.0f;
    PinToTop(*counter.plate, false, {left + half.x, -18 - half.y});
    return counter.value;
}

// A video-reward button with its countdown text and, while it waits, a bar that runs down.
template <class Item>
Item* AddVideoButton(engine::Object& bar, const std::string& name, int itemIndex, float top) {
    engine::Button* button = core::AddButton(bar, name, "button_green", {0, 0}, kButtonSize, 0);
    PinToTop(*button->target, true, {-20 - kButtonSize.x / 2, -top});
    engine::Object& object = button->gameObject();
    core::AddPicture(object, "Icon", "icon_video", {-62, 3}, {54, 54}, 1);
    auto* item = object.AddComponent<Item>();
    item->itemIndex = itemIndex;
    item->rewardType = core::TypeOfReward::Video;
    item->available = true;  // ready on the very first start
    item->timerLabel = core::AddText(object, "Timer", "", {28, 4}, {122, 50}, 24, 1, glm::vec4(1));
    core::AddCooldownBar(*item, "Cooldown", {0, -kButtonSize.y / 2 - 7}, {170, 14},
                         {0.55f, 0.9f, 0.4f, 1}, 1);
    core::OnClick(*button, *item, [item] { item->ShowUserDialog(); });
    return item;
}

}  // namespace

void BuildEconomyBar(engine::Object& parent, RewardedVideoController& wallet) {
    engine::Object* bar = parent.CreateChild("EconomyBar");
    bar->AddComponent<engine::UIPanel>()->panelDepth = core::kBarPanelDepth;

    wallet.currencyLabel = AddCounter(*bar, "Coins", "icon_coin", 20);

    engine::Label* crystals = AddCounter(*bar, "Crystals", "icon_crystal", 270);
    auto* jump = crystals->gameObject().AddComponent<engine::TweenScale>();
    jump->from = glm::vec3(1.35f);
    jump->to = glm::vec3(1);
    jump->duration = 0.3f;
    auto* updater = crystals->gameObject().parent()->AddComponent<CustomCurrencyLabelUpdater>();
    updater->currencyLabel = crystals;
    updater->scaleTween = jump;

    AddVideoButton<core::TimeBasedItem>(*bar, "CoinVideoButton", kCoinVideoButton, 60);
    auto* crystalButton =
        AddVideoButton<CustomCurrencyTBI>(*bar, "CrystalVideoButton", kCrystalVideoButton, 156);
    crystalButton->availableVideoText = "+ CRYSTALS";
}

}  // namespace economy::ui
