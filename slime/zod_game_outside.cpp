/*
 * Forwards the play screen's requests to the wallet, rate prompt, play-time counter, selection
 * screen and text table. It keeps no pointers: each instance is looked up at the moment of the
 * call.
 */
#include "slime/zod_game_outside.h"

#include "core/achievements_api.h"
#include "core/language_texts.h"
#include "core/rate_prompt_api.h"
#include "core/selection_api.h"
#include "core/wallet_api.h"

namespace slime::outside {

void ShowCoinCounter() {
    if (core::WalletApi* wallet = core::WalletApi::Instance()) wallet->ShowCoinCounter();
}

void ForbidRatePrompt() {
    if (core::RatePromptApi* rate = core::RatePromptApi::Instance()) {
        rate->SetCanShowInRuntime(false);
    }
}

void CountPlayTimeInSlimeGame() {
    if (core::PlayTimeApi* counter = core::PlayTimeApi::Instance()) {
        counter->ChangeType(core::TimeCounterType::InSlimeGame);
    }
}

void BackToSelection() {
    if (core::SelectionScreenApi* selection = core::SelectionScreenApi::Instance()) {
        selection->BackToSelection();
    }
}

// Returns an owned string, so the caller may assign it to the very text that fallback views, as
// PlayScreenTexts does.
std::string Text(std::string_view key, std::string_view fallback) {
    return core::TextOr(key, fallback);
}

}  // namespace slime::outside
