#include "catalogue/catalogue_outside.h"

#include "core/language_texts.h"
#include "core/painter_api.h"
#include "core/slime_stage_api.h"
#include "core/wallet_api.h"

namespace catalogue::outside {

core::SlimeStageApi* Stage() {
    return core::SlimeStageApi::Instance();
}

core::PainterApi* Painter() {
    return core::PainterApi::Instance();
}

core::PhotoBoothApi* PhotoBooth() {
    return core::PhotoBoothApi::Instance();
}

void AddColourRowButton(core::ColourButtonApi& button) {
    if (core::PainterApi* painter = Painter()) painter->AddRowButton(button);
}

void RemoveColourRowButton(core::ColourButtonApi& button) {
    if (core::PainterApi* painter = Painter()) painter->RemoveRowButton(button);
}

void ShowCoinCounter(bool shown) {
    core::WalletApi* wallet = core::WalletApi::Instance();
    if (!wallet) return;
    shown ? wallet->ShowCoinCounter() : wallet->HideCoinCounter();
}

void CountPlayTime(core::TimeCounterType type) {
    if (core::PlayTimeApi* counter = core::PlayTimeApi::Instance()) counter->ChangeType(type);
}

void OpenAchievementsWindow() {
    if (core::AchievementsApi* achievements = core::AchievementsApi::Instance()) {
        achievements->OpenAchievementsWindow();
    }
}

void SetSlimeLockCounter(core::SlimeLockCounter counter) {
    if (core::AchievementsApi* achievements = core::AchievementsApi::Instance()) {
        achievements->SetSlimeLockCounter(std::move(counter));
    }
}

std::string Text(std::string_view key, std::string_view fallback) {
    return core::TextOr(key, fallback);
}

}  // namespace catalogue::outside
