#pragma once
// The ball's looks and the board's backgrounds: skins (chosen in the shop), each with one or
// more variants of picture, paint colour and trail colour, and the list of background colours.
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Sprite;
}

namespace maze {

struct BallSetting {
    // One entry per variant in each list.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<glm::vec4> colors;        // the paint
    std::vector<glm::vec4> brightColors;  // the trail
    // The picture turns to face the roll instead of stretching along it.
    bool isRotate = false;
};

class Amaze_BallSettings : public engine::Component {
public:
    std::vector<BallSetting> ballSettings;
    int curIndexSetting = 0;  // the skin
    int curIndexSprite = 0;   // the variant within the skin
    std::vector<glm::vec4> backGroundColors;
    glm::vec4 curBackGroundColor{0.2f, 0.25f, 0.45f, 1.0f};

    // Any index: it wraps round the list, so every level number has a colour.
    void SetBackGroundColor(int index);
    // A skin that is not in the list (a damaged store) plays skin 0, logged. Draws a variant.
    void SetCurIndexSetting(int index);
    // Another variant than the one worn, when the skin has more than one.
    void RandomizeSpriteIndex();

    std::shared_ptr<engine::Sprite> GetCurrent_Sprite() const;
    glm::vec4 GetCurrent_Color() const;
    glm::vec4 GetCurrent_BrightColor() const;
    bool GetCurrent_IsRotate() const;
    glm::vec4 GetCurrent_BackGoundColor() const { return curBackGroundColor; }

private:
    const BallSetting* Current() const;
    int VariantCount() const;
};

}  // namespace maze
