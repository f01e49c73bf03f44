/*
 * Counts locks and purchases on the catalogue's pages by comparing the options' lock data with the
 * wallet's stored values. Awake registers the helper under the core interface, and Start hands the
 * achievements a counter that finds the page for a catalogue and counts it. Totals and purchases
 * go through the same CountsAsLocked test, so the bought count cannot exceed the total.
 */
#include "catalogue/optim_helper.h"

#include <string>

#include "catalogue/catalogue_outside.h"
#include "catalogue/optim_make.h"
#include "catalogue/optim_select.h"
#include "core/stored_values.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace catalogue {
namespace {

// All three flags are needed: an option that is switched off, has no lock or starts unlocked is in
// neither count.
bool CountsAsLocked(const OptimItemInfo_Par& info) {
    return info.IsEnableItem && info.IsEnableLockItem && info.lockOnStart;
}

}  // namespace

// Null when nothing is registered or when the registered object is of another class.
OptimHelper* OptimHelper::Instance() {
    return dynamic_cast<OptimHelper*>(core::OptimHelperApi::Instance());
}

void OptimHelper::Awake() {
    engine::Instance<core::OptimHelperApi>::Set(this);
}

// The pages exist by now, so the achievements can count their slimes from here on.
void OptimHelper::Start() {
    engine::Handle<OptimHelper> self(this);
    // Captures a handle instead of `this`, so a call made once the helper is gone answers nullopt.
    // A catalogue whose page is not set does the same.
    outside::SetSlimeLockCounter(
        [self](core::SlimeCatalogue catalogue) -> std::optional<core::SlimeLockCounts> {
            const OptimHelper* helper = self.get();
            const Optim_Select* page = helper ? helper->PageOf(catalogue) : nullptr;
            if (!page) return std::nullopt;
            core::SlimeLockCounts counts;
            helper->CheckSlimesLockItems(*page, counts.totalLockItems, counts.availableItems);
            return counts;
        });
}

const Optim_Select* OptimHelper::PageOf(core::SlimeCatalogue catalogue) const {
    switch (catalogue) {
        case core::SlimeCatalogue::Basic:
            return fa_basic.get();
        case core::SlimeCatalogue::Volume:
            return fa_volume.get();
        case core::SlimeCatalogue::Other4:
            return fa_other4.get();
        case core::SlimeCatalogue::Cosmic:
            return fa_cosmic.get();
    }
    return nullptr;
}

// Works for both kinds of page. Lock number 12 is looked up as "lockitem_12", and just the stored
// value 1 counts as bought.
template <class Info>
int CountBought(const engine::KeyValueStore& store, const std::vector<Info>& infos) {
    int bought = 0;
    for (const Info& info : infos) {
        const std::string key = "lockitem_" + std::to_string(info.itemIndex);
        if (CountsAsLocked(info) && core::ReadStoredInt(store, key) == 1) ++bought;
    }
    return bought;
}

int OptimHelper::CheckCountBuyItems(const Optim_Select& page) const {
    return CountBought(world().store(), page.info);
}

int OptimHelper::CheckCountBuyItems(const Optim_Make& page) const {
    return CountBought(world().store(), page.info);
}

// Both results are overwritten, not added to, so the caller's starting values do not matter.
void OptimHelper::CheckSlimesLockItems(const Optim_Select& page, int& totalActiveLockItems,
                                       int& availableItems) const {
    totalActiveLockItems = 0;
    for (const OptimItemInfo_Select& info : page.info) {
        totalActiveLockItems += CountsAsLocked(info) ? 1 : 0;
    }
    availableItems = CheckCountBuyItems(page);
}

// Adds up the purchases of the pages in both lists, skipping handles that are empty.
int OptimHelper::CheckForVideoRewardIncrease() const {
    int bought = 0;
    for (const auto& page : forRVC_1) {
        if (page) bought += CheckCountBuyItems(*page);
    }
    for (const auto& page : forRVC_2) {
        if (page) bought += CheckCountBuyItems(*page);
    }
    return bought;
}

}  // namespace catalogue
