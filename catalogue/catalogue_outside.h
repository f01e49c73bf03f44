#pragma once
// Everything the catalogue asks of the rest of the game, in one place. Each call reaches its
// room's single instance through core/ and is skipped when there is none, so the selection
// screen also runs in a scene without the slime, the economy or the achievements.
#include <string>
#include <string_view>

#include "core/achievements_api.h"

namespace core {
class ColourButtonApi;
class PainterApi;
class PhotoBoothApi;
class SlimeStageApi;
}  // namespace core

namespace catalogue::outside {

// The slime and its play screen; null in a scene without them.
core::SlimeStageApi* Stage();
// The painter and the photo booth; null in a scene without them (their tabs go then).
core::PainterApi* Painter();
core::PhotoBoothApi* PhotoBooth();
// The painter's colour rows; nothing without a painter.
void AddColourRowButton(core::ColourButtonApi& button);
void RemoveColourRowButton(core::ColourButtonApi& button);
void ShowCoinCounter(bool shown);
void CountPlayTime(core::TimeCounterType type);
void OpenAchievementsWindow();
void SetSlimeLockCounter(core::SlimeLockCounter counter);
std::string Text(std::string_view key, std::string_view fallback);

}  // namespace catalogue::outside
