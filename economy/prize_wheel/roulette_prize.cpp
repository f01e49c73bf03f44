/*
 * Stores what a sector pays and where it lies, then shows the amount and picture on its widgets.
 */
#include "economy/prize_wheel/roulette_prize.h"

namespace economy {

void RoulettePrize::ItemInit(core::RewardType type_, int chance_, float angle_,
                             std::shared_ptr<engine::Sprite> sprite_, int num_,
                             core::SoundClip sound_) {
    type = type_;
    chance = chance_;
    angle = angle_;
    sprite = std::move(sprite_);
    num = num_;
    sound = std::move(sound_);
    Show();
}

// Awake calls this too, when sprite may still be unset; the portrait then keeps its picture.
void RoulettePrize::Show() {
    if (text) text->text = std::to_string(num);
    if (portrait && sprite) portrait->sprite = sprite;
}

}  // namespace economy
