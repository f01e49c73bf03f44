#pragma once
// A video-reward button with a cooldown: once the cooldown since its last use has run out it is
// available, and pressing it gives its reward (coins for free or for a video, or a bonus). The
// time of the last use is stored, so the cooldown goes on across restarts.
#include <string>

#include "core/reward_types.h"
#include "core/wallet_api.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/store/stored_date.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace core {

class TimeBasedItem : public engine::Component {
public:
    // The key of a button's OnVideoShown among the handlers of the next completed video.
    static constexpr const char* kVideoShownHandler = "OnVideoShown";

    int itemIndex = 0;
    float timeBetweenOperations = 3600;
    bool available = false;
    TypeOfReward rewardType = TypeOfReward::Video;
    bool updateEffects = true;
    // Its fill shows the cooldown's progress.
    engine::Handle<engine::SpriteWidget> timeIndicator;
    engine::Handle<engine::Object> availableEffect;
    engine::Handle<engine::Label> timerLabel;
    std::string availableVideoText = "GET MONEY!";
    engine::StoredDate currentDate;
    engine::StoredDate oldDate;
    // currentDate - oldDate, in seconds.
    double difference = 0;
    engine::Handle<WalletApi> vc;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The button's press.
    virtual void ShowUserDialog();
    // Registered by the wallet for the next completed video.
    virtual void OnVideoShown();
    virtual void UpdateEffect();

    // The per-frame step; the mini-games call it to refresh `available` before they offer it.
    void UpdateIndicator();
    void UpdateTimer();
    void UpdateLastTime();
    void CheckLastTimeOnStart();

    std::string StoreKey() const { return "timebaseditem_" + std::to_string(itemIndex); }

protected:
    void RemoveVideoShownHandler();
    void SetIndicatorFill(float fill);
};

}  // namespace core
