/*
 * Passes a sound to the shared player; without a clip or a player nothing happens.
 */
#include "games/paint_pop/paint_pop_outside.h"

#include "core/sound_api.h"

namespace paint_pop::outside {

void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip) return;
    if (core::SoundPlayerApi* player = core::SoundPlayerApi::Instance()) player->PlaySound(clip);
}

}  // namespace paint_pop::outside
