/*
 * Keeps which skin, which variant of it and which background colour are in use, and hands out the
 * matching pictures and colours. Choosing a skin also draws a variant, and the getters look both
 * indexes up again on each call, falling back to a neutral value when there is no such entry.
 */
#include "games/maze/amaze_ball_settings.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "games/maze/maze_random.h"
#include "games/maze/maze_rules.h"

namespace maze {

void Amaze_BallSettings::SetBackGroundColor(int index) {
    if (backGroundColors.empty()) return;
    // With 5 colours, index 7 picks entry 2.
    curBackGroundColor = backGroundColors[static_cast<size_t>(
        WrapIndex(index, static_cast<int>(backGroundColors.size())))];
}

void Amaze_BallSettings::SetCurIndexSetting(int index) {
    if (index < 0 || index >= static_cast<int>(ballSettings.size())) {
        engine::log::Warning("Amaze_Shop_Balls_CurrentItemNum: skin " + std::to_string(index) +
                             " is not one of the " + std::to_string(ballSettings.size()) +
                             " skins; playing skin 0");
        index = 0;
    }
    // Set before the draw, because RandomizeSpriteIndex counts the variants of the skin this index
    // names.
    curIndexSetting = index;
    RandomizeSpriteIndex();
}

void Amaze_BallSettings::RandomizeSpriteIndex() {
    const int count = VariantCount();
    const int r = Random(world()).Range(0, count);
    curIndexSprite = NextVariant(curIndexSprite, count, r);
}

// Null when the index is outside the list, which also covers an empty list, where falling back to
// skin 0 finds nothing. The pointer goes into ballSettings, so it must not be kept across a change
// to that list.
const BallSetting* Amaze_BallSettings::Current() const {
    if (curIndexSetting < 0 || curIndexSetting >= static_cast<int>(ballSettings.size()))
        return nullptr;
    return &ballSettings[static_cast<size_t>(curIndexSetting)];
}

int Amaze_BallSettings::VariantCount() const {
    const BallSetting* skin = Current();
    if (!skin) return 0;
    // The shortest list decides, so a variant index below the count fits all three: 3 pictures, 3
    // paints and 2 trail colours give 2 variants.
    return static_cast<int>(
        std::min({skin->sprites.size(), skin->colors.size(), skin->brightColors.size()}));
}

std::shared_ptr<engine::Sprite> Amaze_BallSettings::GetCurrent_Sprite() const {
    const BallSetting* skin = Current();
    if (!skin || curIndexSprite >= VariantCount()) return nullptr;
    return skin->sprites[static_cast<size_t>(curIndexSprite)];
}

glm::vec4 Amaze_BallSettings::GetCurrent_Color() const {
    const BallSetting* skin = Current();
    if (!skin || curIndexSprite >= VariantCount()) return glm::vec4(1.0f);
    return skin->colors[static_cast<size_t>(curIndexSprite)];
}

glm::vec4 Amaze_BallSettings::GetCurrent_BrightColor() const {
    const BallSetting* skin = Current();
    if (!skin || curIndexSprite >= VariantCount()) return glm::vec4(1.0f);
    return skin->brightColors[static_cast<size_t>(curIndexSprite)];
}

bool Amaze_BallSettings::GetCurrent_IsRotate() const {
    const BallSetting* skin = Current();
    return skin && skin->isRotate;
}

}  // namespace maze
