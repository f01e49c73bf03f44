/*
 * Forwards the catalogue's requests to the single instances behind core/, looking each one up
 * again on every call, so no pointer is kept here. The getters pass a missing instance on as null
 * for the caller to test, while the actions do nothing without one, AddCoins with a warning in the
 * log. Text looks up no instance and leaves the choice between key and fallback to core.
 */
#include "catalogue/catalogue_outside.h"

#include "core/language_texts.h"
#include "core/maker_slime_api.h"
#include "core/painter_api.h"
#include "core/slime_stage_api.h"
#include "core/wallet_api.h"
#include "engine/core/log.h"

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
    // A button offered while there is no painter is not remembered, so it has to be added again
    // once one exists.
    if (core::PainterApi* painter = Painter()) painter->AddRowButton(button);
}

void RemoveColourRowButton(core::ColourButtonApi& button) {
    if (core::PainterApi* painter = Painter()) painter->RemoveRowButton(button);
}

core::MakerSlimeApi* MakerSlime() {
    return core::MakerSlimeApi::Instance();
}

std::shared_ptr<engine::Sprite> DecorationPicture(int itemsNum) {
    core::MakerSlimeApi* slime = MakerSlime();
    return slime ? slime->DecorationPicture(itemsNum) : nullptr;
}

void AddCoins(int value) {
    if (core::WalletApi* wallet = core::WalletApi::Instance()) {
        wallet->AddCurrency(value, true);
    } else {
        engine::log::Warning("The scene has no wallet to pay " + std::to_string(value) +
                             " coins into");
    }
}

void AddAchievementLevel(core::TypeAchive type, int value) {
    if (core::AchievementsApi* achievements = core::AchievementsApi::Instance()) {
        achievements->AddLevel(type, value);
    }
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
        // Without an achievements instance the counter is dropped on return, not kept for one that
        // appears later.
        achievements->SetSlimeLockCounter(std::move(counter));
    }
}

std::string Text(std::string_view key, std::string_view fallback) {
    return core::TextOr(key, fallback);
}

}  // namespace catalogue::outside
