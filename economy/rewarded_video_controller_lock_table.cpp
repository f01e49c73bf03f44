// Numbering and pricing of the screen's lock items: each category list i numbers its items from
// 100 × i, and a shop item's price grows with its place among the list's shop items.
#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/lock_item.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/log.h"

namespace economy {
namespace {

// truncate(m × k × h) in single precision, plus the free reward for every shop item before this
// one, held within the int range.
int ShopPrice(float multiplier, int k, int halfVideoReward, int freeRewardAmount) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    const float product = multiplier * static_cast<float>(k) * static_cast<float>(halfVideoReward);
    const double scaled = std::isnan(product) ? 0.0 : std::trunc(static_cast<double>(product));
    const double price = scaled + static_cast<double>(freeRewardAmount) * (k - 1);
    return static_cast<int>(std::clamp(price, kLowest, kHighest));
}

}  // namespace

void RewardedVideoController::InitListItems() {
    for (size_t i = 0; i < lockItems.size(); ++i) {
        size_t j = 0;
        for (ListItem& entry : lockItems[i].listItems) {
            entry.useMultiplier = !dontUseMultipliers;
            if (j < itemsRewardMultiplier.size()) {
                entry.multiplier = itemsRewardMultiplier[j];
                ++j;
            } else {
                engine::log::Error(
                    "LockItems array length more than ItemsRewardMultiplier array length!! "
                    "LockItems array #" +
                    std::to_string(i));
            }
        }
    }
}

void RewardedVideoController::InitLockItems() {
    if (noLockItems) return;
    if (lockItems.empty()) {
        engine::log::Error("Lock items array is empty!");
        return;
    }
    const int halfVideoReward = startVideoRewardAmount / 2;
    for (size_t i = 0; i < lockItems.size(); ++i) {
        ListOfList& list = lockItems[i];
        int k = list.listItems.size() < itemsRewardMultiplier.size() ? 2 : 1;
        int idx = 100 * static_cast<int>(i) + k;
        for (ListItem& entry : list.listItems) {
            if (LockItem* item = entry.lockItem.get()) {
                item->itemIndex = idx;
                if (item->typeLock == core::TypeOfLock::Shop) {
                    if (autogenerateShopPrices) {
                        const float m = entry.useMultiplier ? entry.multiplier : 1.0f;
                        entry.price = ShopPrice(m, k, halfVideoReward, freeRewardAmount);
                        item->price = entry.price;
                    }
                    ++k;
                }
                // After pricing, so the price badge shows the price the dialog asks.
                item->InitLockItem();
            }
            ++idx;
        }
    }
    CheckForVideoRewardIncrease();
}

}  // namespace economy
