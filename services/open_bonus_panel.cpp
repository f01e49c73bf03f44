/*
 * One click handler serves both kinds of button. Closing can be refused by the wheel and raises
 * onFinished before hiding the panel; opening shows the panel before the calendar's window.
 */
#include "services/open_bonus_panel.h"

#include "services/bonus_panel_api.h"

namespace services {

void OpenBonusPanel::OnClick() {
    if (!active) {
        const PrizeWheelApi* wheel = PrizeWheelApi::Instance();
        if (wheel && wheel->isToGive()) return;
        onFinished.Raise();
    }
    if (bonusPanel) bonusPanel->SetActive(active);
    if (active) {
        if (DailyRewardsApi* calendar = DailyRewardsApi::Instance()) calendar->OpenRewardsWindow();
    }
}

}  // namespace services
