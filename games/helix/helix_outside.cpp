#include "games/helix/helix_outside.h"

#include "ads/ads_manager.h"
#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/achievements/time_counter.h"
#include "core/language_texts.h"
#include "services/vibration.h"
#include "slime/zod_game.h"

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

std::string Text(std::string_view key, std::string_view fallback) {
    return core::TextOr(key, fallback);
}

std::string LevelPassedText(int level) {
    return Text("LevelPassed_01", "Level") + "  " + std::to_string(level) + "  " +
           Text("LevelPassed_02", "Passed");
}

void OnGameOpened() {
    ShowPlusButtons(false);
    // The play screen is left: its bonus time must not drain while the tower is played.
    if (slime::ZodGame* playScreen = slime::ZodGame::Instance()) playScreen->Stop();
    // RateDialog.canShowInRuntime = false.
    if (economy::TimeCounter* counter = economy::TimeCounter::Instance()) {
        counter->ChangeType(economy::TimeCounterType::InHelixGame);
    }
}

void CloseSelection() {
    // ZodSelect.selectContainer hidden; ZodSelect.CloseSelects().
}

void OnGameClosed() {
    ShowPlusButtons(true);
    // Back on the selection screen nothing is played until a slime is opened, which counts its
    // own time again.
    if (economy::TimeCounter* counter = economy::TimeCounter::Instance()) {
        counter->ChangeType(economy::TimeCounterType::None);
    }
    // With no selection screen yet, closing the game goes back to the play screen.
    if (slime::ZodGame* playScreen = slime::ZodGame::Instance()) playScreen->Open();
}

void ShowPlusButtons(bool /*show*/) {
    // PlusController.ShowPlusButtons / HidePlusButtons.
}

void ReportLevelReached(int level) {
    if (economy::AchieveManager* achievements = economy::AchieveManager::Instance()) {
        achievements->SetLevel(economy::TypeAchive::HelixLevelReached, level);
    }
}

}  // namespace helix::outside
