#pragma once
// The video-reward buttons of the mini-games (second chance, level skip, hint, tripled reward):
// the press starts the rewarded video at once, without a dialog, and the video's reward is the
// game's. The cooldown check when first run and the per-frame indicator stay those of every
// video-reward button; the game offers the button only when it is available.
//
// Each game derives its button from this one with the press rule of its table and its reward.
#include "core/time_based_item.h"

namespace core {

class MiniGameTBI : public TimeBasedItem {
public:
    // How the press tells the wallet the reward kind.
    enum class RewardKindBy { RewardDialog, DirectWrite };
    struct PressRule {
        RewardKindBy rewardKindBy;
        bool isClear;
        bool useSound;
    };

    explicit MiniGameTBI(PressRule rule) : rule_(rule) {}

    void Awake() override {}
    void UpdateEffect() override {}
    // The button's press.
    void OnClick();
    void OnVideoShown() final;

protected:
    // The game's reward after the video; nothing when the game is not there.
    virtual void RewardGame() = 0;

private:
    PressRule rule_;
};

}  // namespace core
