#pragma once
// Counts the catalogue items the player has bought: the wallet's video reward grows by 50 coins
// for each (forRVC_1), and the achievements count the bought slimes of four pages (fa_basic,
// fa_volume, fa_other4, fa_cosmic; fa_3d is kept for the three-dimensional slimes, which no
// achievement reports).
#include <vector>

#include "core/achievements_api.h"
#include "core/catalogue_api.h"
#include "engine/core/handle.h"

namespace catalogue {

class Optim_Make;
class Optim_Select;

class OptimHelper final : public core::OptimHelperApi {
public:
    static constexpr const char* kCounterOwner = "OptimHelper";

    std::vector<engine::Handle<Optim_Select>> forRVC_1;
    // The maker's pages: their bought options raise the video reward too.
    std::vector<engine::Handle<Optim_Make>> forRVC_2;
    engine::Handle<Optim_Select> fa_basic, fa_other4, fa_cosmic, fa_volume, fa_3d;
    bool tempBool = false;

    static OptimHelper* Instance();

    void Awake() override;
    void Start() override;

    int CheckForVideoRewardIncrease() const override;
    // Shown descriptions with a lock that starts locked and whose "lockitem_" key reads 1.
    int CheckCountBuyItems(const Optim_Select& page) const;
    int CheckCountBuyItems(const Optim_Make& page) const;
    void CheckSlimesLockItems(const Optim_Select& page, int& totalActiveLockItems,
                              int& availableItems) const;
    // The page of each of the achievements' catalogues.
    const Optim_Select* PageOf(core::SlimeCatalogue catalogue) const;
};

}  // namespace catalogue
