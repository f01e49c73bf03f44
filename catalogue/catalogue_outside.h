#pragma once
// Everything the catalogue asks of the rest of the game, in one place. Each call reaches its
// room's single instance through core/ and is skipped when there is none, so the selection
// screen also runs in a scene without the slime, the economy or the achievements.
#include <memory>
#include <string>
#include <string_view>

#include "core/achievements_api.h"

namespace engine {
class Sprite;
}

namespace core {
class ColourButtonApi;
class MakerSlimeApi;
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
// The slime as the maker kneads it; null in a scene without it.
core::MakerSlimeApi* MakerSlime();
// The picture of decoration itemsNum; none without the slime or for an unknown number.
std::shared_ptr<engine::Sprite> DecorationPicture(int itemsNum);
void ShowCoinCounter(bool shown);
// Pays through the wallet; skipped (logged) without one.
void AddCoins(int value);
void AddAchievementLevel(core::TypeAchive type, int value);
void CountPlayTime(core::TimeCounterType type);
void OpenAchievementsWindow();
void SetSlimeLockCounter(core::SlimeLockCounter counter);
std::string Text(std::string_view key, std::string_view fallback);

}  // namespace catalogue::outside
