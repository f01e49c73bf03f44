#pragma once
// The calendar's claim button: grey and deaf to touches while nothing can be claimed.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace economy {

class DailyRewardsController;

class ClaimButton final : public engine::Component {
public:
    bool isEnabled = true;
    engine::Handle<engine::SpriteWidget> buttonSprite;
    engine::Handle<engine::HitArea> buttonCollider;
    engine::Handle<engine::Label> claimLabel;
    engine::Handle<DailyRewardsController> drc;

    void Awake() override;
    void Start() override;

    void OnClick();
    void EnableButton();
    void DisableButton();

private:
    void Show(bool enabled);
};

}  // namespace economy
