/*
 * Forwards requests from the painter and the photo booth to the single instances of other parts of
 * the game. Each call looks its instance up afresh and keeps nothing, so a part may come or go
 * between calls. When the instance is absent the request is dropped, and only LoadPhotoSlime tells
 * its caller so.
 */
#include "paint_photo/paint_photo_outside.h"

#include "core/achievements_api.h"
#include "core/language_texts.h"
#include "core/selection_api.h"
#include "core/sound_api.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace paint_photo::outside {

void ShowPlusButtons(bool shown) {
    if (core::PlusButtonsApi* plus = core::PlusButtonsApi::Instance()) {
        shown ? plus->ShowPlusButtons() : plus->HidePlusButtons();
    }
}

void ShowScreenButton(core::PlayScreenButton button, bool shown) {
    if (core::PlayScreenApi* screen = core::PlayScreenApi::Instance())
        screen->ShowScreenButton(button, shown);
}

void CloseScreenPanels() {
    if (core::PlayScreenApi* screen = core::PlayScreenApi::Instance()) screen->CloseScreenPanels();
}

void PlayCaptureSound(engine::World& world) {
    core::SoundPlayerApi* player = core::SoundPlayerApi::Instance();
    constexpr const char* kClip = "Sounds/capture";
    // Asked before loading, so a missing clip just makes the capture silent.
    if (!player || !world.resources().Has<engine::AudioClip>(kClip)) return;
    player->PlaySound(world.resources().Load<engine::AudioClip>(kClip));
}

void AddAchievement(core::TypeAchive type, int value) {
    if (core::AchievementsApi* achievements = core::AchievementsApi::Instance())
        achievements->AddLevel(type, value);
}

// True means the picture was handed to the selection screen; it does not report how the loading
// went.
bool LoadPhotoSlime(std::shared_ptr<engine::Texture2D> texture, bool canChangeTexture) {
    core::SelectionScreenApi* selection = core::SelectionScreenApi::Instance();
    if (!selection) return false;
    selection->LoadGame_Mode5(std::move(texture), canChangeTexture);
    return true;
}

std::string Text(std::string_view key, std::string_view fallback) {
    return core::TextOr(key, fallback);
}

}  // namespace paint_photo::outside
