#pragma once
// The prize wheel's spin button, a video-reward button whose state says how the next spin is
// paid: free once a cooldown, then by a rewarded video a few times, then by crystals until the
// cooldown brings the free spin back. The spins left in a cycle are stored with the button.
#include <string>

#include "core/time_based_item.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace economy {

class Roulette;

enum class RouletteState { Free = 0, Video = 1, Crystals = 2 };

class CustomTimeBasedItem final : public core::TimeBasedItem {
public:
    engine::Handle<Roulette> rouletteScript;
    engine::Handle<engine::Object> freeButton;
    engine::Handle<engine::Object> videoButton;
    engine::Handle<engine::Object> crystalsButton;
    // The stored spin count last read.
    int rouletteVideoShown = 0;
    RouletteState state = RouletteState::Free;

    CustomTimeBasedItem() { rewardType = core::TypeOfReward::Video; }

    void Awake() override {}
    void OnEnable() override;
    void OnDisable() override;

    // The spin button's press.
    void OnClick();
    void OnVideoShown() override;
    void UpdateEffect() override;

    std::string SpinsKey() const { return StoreKey() + "_video_shown"; }

private:
    void Show(engine::Handle<engine::Object>& face, bool shown);
    void SetButton(bool on);
    int MaxCoins() const;
};

}  // namespace economy
