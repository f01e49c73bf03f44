#pragma once
// What Zezev Ovo asks of the rest of the game beyond the mini-game frame, in one place; each call
// reaches its single instance only when it is there, so the game also runs alone.
#include <memory>

#include "engine/audio/audio_clip.h"

namespace paint_pop::outside {

// A one-shot through the sound player.
void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);

}  // namespace paint_pop::outside
