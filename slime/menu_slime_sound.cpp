/*
 * Forwards to the shared sound player, passing the same text argument to start and stop; without a
 * player neither call does anything.
 */
#include "slime/menu_slime_sound.h"

namespace slime {

void Menu_SlimeSound::Touch() {
    if (core::SoundPlayerApi* sound = core::SoundPlayerApi::Instance()) {
        sound->PlayLoopSound(slimeSound, 0, "");
    }
}

void Menu_SlimeSound::DontTuch() {
    if (core::SoundPlayerApi* sound = core::SoundPlayerApi::Instance()) sound->StopLoopSound("");
}

}  // namespace slime
