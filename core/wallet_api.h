#pragma once
// The coin wallet as the other rooms of the game see it. economy::RewardedVideoController is the
// one implementation, reached through Instance() and tested for presence.
#include <string>

#include "core/reward_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace core {

class TimeBasedItem;

class WalletApi : public engine::Component {
public:
    static WalletApi* Instance() { return engine::Instance<WalletApi>::Get(); }

    // The amount of every balance change, raised before it is applied.
    static inline engine::Event<int> OnCurrencyChange;
    // The wallet has run for the first time; the ads start listening to the lock items then.
    static inline engine::Event<> OnRewardedVideoControllerLoad;
    // The player confirmed a video in a reward or simple lock dialog.
    static inline engine::Event<> OnRewardDialogYes;

    // Adds value (negative to spend) and saves; returns value. Spenders test CanBuy first.
    virtual int AddCurrency(int value, bool isAddAchievement) = 0;
    virtual bool CanBuy(int price) const = 0;
    virtual int GetCurrency() const = 0;
    // Brings the coin counter back on screen after a screen that hid it.
    virtual void ShowCoinCounter() = 0;
    // Takes it off a screen where coins are neither earned nor spent (the photo booth's panel).
    virtual void HideCoinCounter() = 0;

    // The video-reward buttons' side (core::TimeBasedItem and its kinds).
    virtual void PlayDeny() = 0;
    virtual void ShowRewardDialog(TypeOfReward rewardType, bool changeRewardTypeOnly) = 0;
    // The button paid by the next completed video; isClear empties the wallet's list first.
    virtual void SetTimeBasedItem(TimeBasedItem* item, bool isClear) = 0;
    virtual void SetCurrentRewardType(TypeOfReward rewardType) = 0;
    virtual void RewardDialogYes(bool useSoundOnVideoShown) = 0;
    // Ends the pending offer as after a video: its button and its reward sound are forgotten and
    // the reward dialogs close.
    virtual void CloseRewardDialog() = 0;
    virtual void FreeReward() = 0;
    virtual void VideoReward() = 0;

    // A cooldown as the buttons show it: "4m:05s" up to an hour, "2h:07m" beyond.
    static std::string SecondsToTime(float seconds);
};

}  // namespace core
