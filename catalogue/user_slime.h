#pragma once
// A cup on the shelf holding one of the player's slimes: its base picture in the slime's tint
// (or under its gradient), its decoration pictures, and the slot it is saved in. A press plays
// it; its sell button asks the maker to sell it. Once sold it fades and takes no more presses.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Sprite;
class SpriteWidget;
class TweenAlpha;
}  // namespace engine

namespace catalogue {

class UserSlime final : public engine::Component {
public:
    engine::Handle<engine::SpriteWidget> spriteUI;
    engine::Handle<engine::SpriteWidget> gradientSpriteUI;
    std::vector<engine::Handle<engine::SpriteWidget>> itemsUI;
    int currentTexture = 0;
    int currentColor = 0;
    int currentItems = -1;
    int currentSettingNum = 0;
    int currentIndexPP = 0;
    engine::Handle<engine::TweenAlpha> tweenSell;

    void SetSlimeSettings(int texture, int color, int items, int settings, int indexPP);
    // tints: the colours a mini decoration's pictures take at random (none keeps them white).
    void SetSlime(std::shared_ptr<engine::Sprite> picture, glm::vec4 colour,
                  std::shared_ptr<engine::Sprite> itemPicture, bool isNeedChangeColor,
                  const std::vector<glm::vec4>& tints);
    void SetGradient(std::shared_ptr<engine::Sprite> sprite);
    void LoadSlime();
    void BtnSell();
    void SlimeWasSell();
};

}  // namespace catalogue
