#include "games/helix/helix_outside.h"

#include "core/achievements_api.h"
#include "core/ads_api.h"
#include "core/crystal_api.h"
#include "core/language_texts.h"
#include "core/play_screen_api.h"
#include "core/vibration.h"
#include "core/wallet_api.h"

namespace helix::outside {

void PayCoins(int amount) {
    if (core::WalletApi* wallet = core::WalletApi::Instance()) wallet->AddCurrency(amount, true);
}

void AddCrystal() {
    if (core::CrystalApi* crystals = core::CrystalApi::Instance()) crystals->AddCustomCurrency(1);
}

void ShowInterstitial(bool instantShow) {
    core::AdMobApi* ads = core::AdMobApi::Instance();
    if (!ads) return;
    if (instantShow) {
        ads->ShowInterstitial();
    } else {
        ads->ShowInterstitialBanner();
    }
}

void Vibrate(int64_t milliseconds) {
    core::Vibration::Vibrate(static_cast<long>(milliseconds));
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
    // Nothing of the play screen may be seen, heard, touched or paid under the tower, and its
    // bonus time must not drain while the tower is played.
    if (core::PlayScreenApi* playScreen = core::PlayScreenApi::Instance()) playScreen->Suspend();
    // RateDialog.canShowInRuntime = false.
    if (core::PlayTimeApi* counter = core::PlayTimeApi::Instance()) {
        counter->ChangeType(core::TimeCounterType::InHelixGame);
    }
}

void CloseSelection() {
    // ZodSelect.selectContainer hidden; ZodSelect.CloseSelects().
}

void OnGameClosed() {
    ShowPlusButtons(true);
    // Back on the selection screen nothing is played until a slime is opened, which counts its
    // own time again.
    if (core::PlayTimeApi* counter = core::PlayTimeApi::Instance()) {
        counter->ChangeType(core::TimeCounterType::None);
    }
    // With no selection screen yet, closing the game goes back to the play screen as it was.
    if (core::PlayScreenApi* playScreen = core::PlayScreenApi::Instance()) playScreen->Resume();
}

void ShowPlusButtons(bool /*show*/) {
    // PlusController.ShowPlusButtons / HidePlusButtons.
}

void ReportLevelReached(int level) {
    if (core::AchievementsApi* achievements = core::AchievementsApi::Instance()) {
        achievements->SetLevel(core::TypeAchive::HelixLevelReached, level);
    }
}

}  // namespace helix::outside
