#include "slime/zod_game_outside.h"

#include "economy/rewarded_video_controller.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace slime::outside {

void ShowCoinCounter() {
    economy::RewardedVideoController* wallet = economy::RewardedVideoController::Instance();
    if (!wallet || !wallet->currencyLabel) return;
    if (engine::Object* counter = wallet->currencyLabel->gameObject().parent()) {
        counter->SetActive(true);
    }
}

void CountPlayTimeInSlimeGame() {}

}  // namespace slime::outside
