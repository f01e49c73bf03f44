#pragma once
// One sector of the prize wheel: what it pays, its weight and its place on the wheel.
#include <memory>

#include "core/reward_types.h"
#include "core/sound_api.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace economy {

class RoulettePrize final : public engine::Component {
public:
    core::RewardType type = core::RewardType::money;
    // Weight in percent.
    int chance = 10;
    // Degrees.
    float angle = 0;
    core::SoundClip sound;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Handle<engine::SpriteWidget> portrait;
    // The amount paid.
    int num = 0;
    engine::Handle<engine::Label> text;

    void Awake() override { Show(); }

    void ItemInit(core::RewardType type, int chance, float angle,
                  std::shared_ptr<engine::Sprite> sprite, int num, core::SoundClip sound);

private:
    void Show();
};

}  // namespace economy
