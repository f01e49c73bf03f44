/*
 * Passes the mini-game frame's requests on to the rest of the game. Each function looks up its
 * instance anew at every call and keeps nothing, so instances may come and go between calls. When
 * one is absent a request is dropped without a word and a question gets a default answer. Callers
 * therefore get no sign that a payment or a report reached anyone.
 */
#include "games/common/mini_game_outside.h"

#include "core/achievements_api.h"
#include "core/ads_api.h"
#include "core/crystal_api.h"
#include "core/language_texts.h"
#include "core/play_screen_api.h"
#include "core/rate_prompt_api.h"
#include "core/selection_api.h"
#include "core/slime_stage_api.h"
#include "core/wallet_api.h"

namespace minigame::outside {

void PayCoins(int amount) {
    if (core::WalletApi* wallet = core::WalletApi::Instance()) wallet->AddCurrency(amount, true);
}

void AddCrystals(int amount) {
    if (core::CrystalApi* crystals = core::CrystalApi::Instance()) {
        crystals->AddCustomCurrency(amount);
    }
}

void ShowInterstitial(bool instantShow) {
    core::AdMobApi* ads = core::AdMobApi::Instance();
    if (!ads) return;
    // The two paths are separate calls on the ads: wins and counted losses take the first, the
    // scene's own buttons the second.
    if (instantShow) {
        ads->ShowInterstitial();
    } else {
        ads->ShowInterstitialBanner();
    }
}

std::string Text(std::string_view key, std::string_view fallback) {
    return core::TextOr(key, fallback);
}

void ReportLevelReached(AchievementKind kind, int level) {
    if (core::AchievementsApi* achievements = core::AchievementsApi::Instance()) {
        achievements->SetLevel(kind, level);
    }
}

void CountPlayTime(PlayTimeKind kind) {
    // Replaces the kind being counted; the earlier one is not remembered, which is why CloseFrame
    // names None itself.
    if (core::PlayTimeApi* counter = core::PlayTimeApi::Instance()) counter->ChangeType(kind);
}

void SuspendPlayScreen() {
    // Paired with ResumePlayScreen: OpenFrame suspends and CloseFrame resumes.
    if (core::PlayScreenApi* playScreen = core::PlayScreenApi::Instance()) playScreen->Suspend();
}

void ResumePlayScreen() {
    if (core::PlayScreenApi* playScreen = core::PlayScreenApi::Instance()) playScreen->Resume();
}

bool PlayScreenOpen() {
    const core::SlimeStageApi* stage = core::SlimeStageApi::Instance();
    // Without a stage the answer is no, so CloseFrame goes on to ask for the games list, which in
    // turn does nothing without a selection screen.
    return stage && stage->IsPlayScreenOpen();
}

void ShowPlusButtons(bool show) {
    core::PlusButtonsApi* plus = core::PlusButtonsApi::Instance();
    if (!plus) return;
    if (show) {
        plus->ShowPlusButtons();
    } else {
        plus->HidePlusButtons();
    }
}

void CloseSelection() {
    if (core::SelectionScreenApi* selection = core::SelectionScreenApi::Instance()) {
        selection->CloseSelection();
    }
}

void ReturnToGamesList() {
    if (core::SelectionScreenApi* selection = core::SelectionScreenApi::Instance()) {
        selection->OpenSelectContainer();
    }
}

void AllowRatePrompt(bool allowed) {
    if (core::RatePromptApi* rate = core::RatePromptApi::Instance()) {
        rate->SetCanShowInRuntime(allowed);
    }
}

}  // namespace minigame::outside
