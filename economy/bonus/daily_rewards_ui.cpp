/*
 * Builds the daily calendar: a window with a sideways scrolling row of days and a claim button,
 * and a second card for a missing connection. BuildDailyRewards creates the controller first, then
 * fills its fields with the windows, scroll view, table, sprites and sounds it works on. No day is
 * made here; the controller is handed BuildCell as the template for them. Clicks go back to the
 * controller, or to the ClaimButton for a claim.
 */
#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "economy/bonus/bonus_panel_ui.h"
#include "economy/daily_rewards/claim_button.h"
#include "economy/daily_rewards/daily_reward_item_mono.h"
#include "economy/daily_rewards/daily_rewards_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_table.h"

namespace economy {
namespace {

constexpr glm::vec2 kCardSize{640, 620};
constexpr glm::vec2 kCellSize{150, 210};
constexpr glm::vec2 kRowSize{580, 230};
constexpr glm::vec4 kClaimedTint{0.55f, 0.85f, 0.55f, 1};
constexpr glm::vec4 kActiveTint{1.0f, 0.86f, 0.35f, 1};

std::string Text(const char* key, const char* english) {
    return core::TextOr(key, english);
}

// One day: a light plate, a gold frame while claimable, a green check once claimed.
void BuildCell(engine::Object& cell) {
    // Takes the parts that differ from day to day; the plate is the same for all days and is not
    // kept.
    auto* mono = cell.AddComponent<DailyRewardItemMono>();
    core::AddPicture(cell, "Plate", "panel_dark", {0, 0}, kCellSize, 1);
    // 142 by 202 on a plate of 150 by 210, so 4 units of the plate stay in view on each side.
    mono->activeBg =
        &core::AddPicture(cell, "ActiveBg", "button_orange", {0, 0}, kCellSize - 8.0f, 2)
             ->gameObject();
    mono->dayLabel = core::AddText(cell, "Day", "", {0, 78}, {130, 40}, 28, 4, glm::vec4(1));
    mono->rewardIcon = core::AddPicture(cell, "Icon", "icon_coin", {0, 8}, {84, 84}, 4);
    mono->rewardValueLabel =
        core::AddText(cell, "Value", "", {0, -66}, {130, 48}, 36, 4, glm::vec4(1));
    // At depth 5 and off to the lower right, the check covers a corner of the reward icon and
    // leaves the rest readable.
    mono->claimedBg =
        &core::AddPicture(cell, "Claimed", "icon_check", {44, -20}, {60, 60}, 5)->gameObject();
}

}  // namespace

DailyRewardsController* BuildDailyRewards(engine::World& world, engine::Object& parent,
                                          engine::Object& owner) {
    auto* calendar = owner.AddComponent<DailyRewardsController>();
    // Gives a list of two entries that share one sprite, so the reward looks the same whichever
    // entry is used.
    const auto icons = [&](const char* picture) {
        auto sprite = core::UiPicture(world, picture);
        return std::vector<std::shared_ptr<engine::Sprite>>{sprite, sprite};
    };
    auto sound = [&](const char* name) {
        return world.resources().Load<engine::AudioClip>(std::string("Sounds/") + name);
    };
    // Ties each reward type to its sound and pictures. GameItem and Custom share theirs, so a
    // player cannot tell the two apart by icon or sound.
    calendar->rewardItemSprites = {
        {DailyRewardType::Money, sound("coin"), icons("icon_coin")},
        {DailyRewardType::Crystals, sound("crystal"), icons("icon_crystal")},
        {DailyRewardType::GameItem, sound("win"), icons("icon_gift")},
        {DailyRewardType::Custom, sound("win"), icons("icon_gift")},
    };

    const core::ModalCard window = core::AddModalCard(
        parent, "DailyRewards", Text("DailyRewards_Title", "Daily rewards"), kCardSize);
    calendar->dailyRewardContainer = window.root;
    core::OnClick(*core::AddCloseButton(window, 3), *calendar,
                  [calendar] { calendar->CloseRewardsWindow(); });

    engine::Object* row = window.card->CreateChild("Row");
    row->transform().SetLocalPosition({0, 40, 0});
    auto* scroll = row->AddComponent<engine::ScrollView>();
    scroll->movement = engine::ScrollMovement::Horizontal;
    // At 580 wide the row has room for three whole cells of 150 but not for four, so further days
    // are reached by scrolling.
    scroll->size = kRowSize;
    scroll->panelDepth = core::kDialogPanelDepth + 1;
    row->AddComponent<engine::HitArea>();
    engine::Object* content = row->CreateChild("Content");
    // Starts the content at (-290, 105), the left edge of the view and 10 below its top. A cell
    // 210 high then leaves 10 free below as well.
    content->transform().SetLocalPosition({-kRowSize.x / 2, kRowSize.y / 2 - 10, 0});
    auto* table = content->AddComponent<engine::UITable>();
    table->padding = {6, 0};
    scroll->content = content;
    calendar->itemsScrollView = scroll;
    calendar->dragScrollView = row;
    calendar->uiTableScript = table;
    // The same object as the scroll view's content, so cells put into it move with the scrolling.
    calendar->rewardItemsContainer = content;
    calendar->rewardItemTemplate = BuildCell;

    engine::Button* claim =
        core::AddConfirmButton(window, "button_green", Text("DailyRewards_Claim", "CLAIM"), 3);
    // The controller and the click share this one ClaimButton: the controller keeps a pointer to
    // it, and the press goes to its OnClick and not straight to the controller.
    auto* button = claim->gameObject().AddComponent<ClaimButton>();
    calendar->claimButton = button;
    core::OnClick(*claim, *button, [button] { button->OnClick(); });

    // A sibling of the calendar window and not its child, so either card can be shown while the
    // other is hidden.
    const core::ModalCard offline =
        core::AddModalCard(parent, "DailyRewardsOffline",
                           Text("DailyRewards_OfflineTitle", "No connection"), {600, 560});
    calendar->offlineDialog = offline.root;
    core::AddPicture(*offline.card, "Icon", "icon_calendar", {0, 90}, {150, 150}, 2);
    core::AddText(
        *offline.card, "Body",
        Text("DailyRewards_OfflineBody", "Daily rewards need the internet. Connect and try again"),
        {0, -50}, {520, 110}, 32, 2);
    // Both buttons of the offline card use the same call as the calendar's own close button, so
    // closing takes one path whichever card is up.
    const auto close = [calendar] { calendar->CloseRewardsWindow(); };
    core::OnClick(*core::AddConfirmButton(offline, "button_blue", Text("Economy_Ok", "OK"), 3),
                  *calendar, close);
    core::OnClick(*core::AddCloseButton(offline, 3), *calendar, close);
    return calendar;
}

}  // namespace economy
