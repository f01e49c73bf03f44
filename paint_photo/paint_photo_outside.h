#pragma once
// What the painter and the photo booth ask of the rest of the game. Each room may be missing
// from a scene (the painter's own scenes, a test), so every call goes through the room's single
// instance and is skipped when there is none.
#include <memory>
#include <string>
#include <string_view>

#include "core/play_screen_api.h"
#include "core/type_achive.h"

namespace engine {
class Texture2D;
class World;
}  // namespace engine

namespace paint_photo::outside {

void ShowPlusButtons(bool shown);
void ShowScreenButton(core::PlayScreenButton button, bool shown);
void CloseScreenPanels();
// The camera's click, through the sound player.
void PlayCaptureSound(engine::World& world);
void AddAchievement(core::TypeAchive type, int value);
// The photo slime wears the picture; false when there is no selection screen to load it.
bool LoadPhotoSlime(std::shared_ptr<engine::Texture2D> texture, bool canChangeTexture);
// The text of key in the player's language; the fallback while the game has no texts.
std::string Text(std::string_view key, std::string_view fallback);

}  // namespace paint_photo::outside
