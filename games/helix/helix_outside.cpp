#include "games/helix/helix_outside.h"

#include "ads/ads_manager.h"
#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "services/vibration.h"

namespace helix::outside {

void PayCoins(int amount) {
    if (core::WalletApi* wallet = core::WalletApi::Instance()) wallet->AddCurrency(amount, true);
}

void AddCrystal() {
    if (core::CrystalApi* crystals = core::CrystalApi::Instance()) crystals->AddCustomCurrency(1);
}

void ShowInterstitial(bool instantShow) {
    ads::AdsManager::ShowInterstitial(instantShow);
}

void Vibrate(int64_t milliseconds) {
    services::Vibration::Vibrate(static_cast<long>(milliseconds));
}

std::string Text(std::string_view /*key*/, std::string_view fallback) {
    // LanguageTexts.GetText(key) goes here once the texts exist.
    return std::string(fallback);
}

std::string LevelPassedText(int level) {
    return Text("LevelPassed_01", "Level") + "  " + std::to_string(level) + "  " +
           Text("LevelPassed_02", "Passed");
}

void OnGameOpened() {
    ShowPlusButtons(false);
    // RateDialog.canShowInRuntime = false; TimeCounter.ChangeType(InHelixGame).
}

void CloseSelection() {
    // ZodSelect.selectContainer hidden; ZodSelect.CloseSelects().
}

void OnGameClosed() {
    ShowPlusButtons(true);
    // The selection screen takes over again: TimeCounter back to the slime's kind.
}

void ShowPlusButtons(bool /*show*/) {
    // PlusController.ShowPlusButtons / HidePlusButtons.
}

void ReportLevelReached(int /*level*/) {
    // AchieveManager.SetLevel(HelixLevelReached, level).
}

}  // namespace helix::outside
