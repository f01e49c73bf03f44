/*
 * Switches the bonus panel to the button's flag, then opens the rewards window if the flag is
 * true.
 */
#include "services/open_bonus_panel.h"

#include "core/bonus_panel_api.h"

namespace services {

void OpenBonusPanel::OnClick() {
    if (!active) {
        const core::PrizeWheelApi* wheel = core::PrizeWheelApi::Instance();
        if (wheel && wheel->HasPrizeToGive()) return;
        // Listeners run before the panel is hidden.
        onFinished.Raise();
    }
    if (bonusPanel) bonusPanel->SetActive(active);
    if (active) {
        if (core::DailyRewardsApi* calendar = core::DailyRewardsApi::Instance())
            calendar->OpenRewardsWindow();
    }
}

}  // namespace services
