#pragma once
// A 3-D star beside the slime that offers one bonus for a rewarded video. Its video-reward button
// (a TimeBasedItem on the same object) shows it when its cooldown is over; it hides itself again
// after timeOff seconds, or when pressed, and the cooldown starts over either way.
#include "core/bonus_star_api.h"
#include "engine/core/handle.h"

namespace core {
class TimeBasedItem;
}

namespace slime {

enum class TypeBonusInGame { X2_Coin = 0, X2_Crystal = 1 };

class BonusStar : public core::BonusStarApi {
public:
    engine::Handle<engine::Object> star3d;
    TypeBonusInGame type = TypeBonusInGame::X2_Coin;
    float timeOff = 20;
    float timer_off = 0;

    void BonusSetActive(bool _isActive) override;
    void Check();
    void ActivateBonus() override;
    void OnClick();

    void Start() override;
    void Update() override;

private:
    // Whether this star's own bonus is running now.
    bool IsOwnBonusRunning() const;
    void Show(bool shown);
    void RestartCooldown();
    bool IsPressedThisFrame() const;
};

}  // namespace slime
