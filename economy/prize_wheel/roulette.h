#pragma once
// The prize wheel: it picks a sector by weighted chance before it turns, turns four full turns
// plus the way to that sector, and pays the sector's prize when it stops.
#include <vector>

#include "core/bonus_panel_api.h"
#include "core/sound_api.h"
#include "economy/prize_wheel/roulette_prize.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"

namespace economy {

class Roulette final : public core::PrizeWheelApi {
public:
    // Raised once a spin, after its prize is paid.
    static inline engine::Event<> OnRouletteStopped;

    int crystalPrice = 7;
    // Spins in one cycle: the free spin and the video spins.
    int maxCoins = 4;
    // Spins left in this cycle.
    int coins = 4;
    bool isToRotate = false;
    // A spin is under way and its prize not yet paid.
    bool isToGive = false;
    // The spin button's press area: off while the wheel turns.
    engine::Handle<engine::HitArea> theButton;
    core::SoundClip rollSound;
    // At payout, for a prize without a sound of its own.
    core::SoundClip getRewardSound;
    // The index in roulettePrizes of the chosen sector.
    int destination = 0;
    engine::Handle<engine::Label> crystalsPriceLabel;
    std::vector<engine::Handle<RoulettePrize>> roulettePrizes;
    engine::Handle<engine::TweenRotation> tr;

    static Roulette* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;

    bool HasPrizeToGive() const override { return isToGive; }

    // A wheel with no sectors cannot turn: spins are refused before anything is paid for them.
    bool CanSpin() const;
    // Starts a spin; false (and nothing changes) when the wheel cannot spin.
    bool ApplyRotation();
    void GivePrize();
    void AddCoin(int val);

private:
    void SetButton(bool on);
};

}  // namespace economy
