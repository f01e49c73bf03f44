#include "services/play_sound_on_trigger.h"

#include "engine/core/object.h"
#include "engine/physics3d/collider.h"
#include "services/sound_player.h"

namespace services {

void PlaySoundOnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    // A mini-game scene run on its own may have no sound player.
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlaySound(sound);
}

}  // namespace services
