#include "slime/zod_game_outside.h"

#include "economy/achievements/achieve_manager.h"
#include "economy/achievements/time_counter.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "core/language_texts.h"

namespace slime::outside {

void ShowCoinCounter() {
    economy::RewardedVideoController* wallet = economy::RewardedVideoController::Instance();
    if (!wallet || !wallet->currencyLabel) return;
    if (engine::Object* counter = wallet->currencyLabel->gameObject().parent()) {
        counter->SetActive(true);
    }
}

void CountPlayTimeInSlimeGame() {
    if (economy::TimeCounter* counter = economy::TimeCounter::Instance()) {
        counter->ChangeType(economy::TimeCounterType::InSlimeGame);
    }
}

void OpenAchievementsWindow() {
    if (economy::AchieveManager* manager = economy::AchieveManager::Instance()) {
        manager->OpenAchievementsWindow();
    }
}

std::string Text(std::string_view key, std::string_view fallback) {
    return core::TextOr(key, fallback);
}

}  // namespace slime::outside
