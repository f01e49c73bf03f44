/*
 * Fills one calendar cell from the values it is given and skips widgets that are not set.
 */
#include "economy/daily_rewards/daily_reward_item_mono.h"

#include "core/language_texts.h"
#include "engine/core/object.h"

namespace economy {

void DailyRewardItemMono::InitItem(int dayIndex,
                                   const std::vector<std::shared_ptr<engine::Sprite>>& icon,
                                   bool isClaimed, bool isActive, const std::string& rewardValue) {
    if (rewardValueLabel) {
        // The value "-1" stands for no amount to show and hides the label.
        rewardValueLabel->gameObject().SetActive(rewardValue != "-1");
        rewardValueLabel->text = rewardValue;
    }
    // The first icon is for the claimable day, the second for the others; with a single icon, an
    // inactive cell keeps the sprite it had.
    const size_t shown = isActive ? 0 : 1;
    if (rewardIcon && shown < icon.size()) rewardIcon->sprite = icon[shown];
    if (dayLabel)
        dayLabel->text =
            core::TextOr("DailyRewards_Day", "Day") + " " + std::to_string(dayIndex + 1);
    if (claimedBg) claimedBg->SetActive(isClaimed);
    if (activeBg) activeBg->SetActive(isActive);
}

}  // namespace economy
