#pragma once
// One ball of the chooser: an item of the mini-games' skin shop (its picture tinted open or
// locked until its level is reached, its selection mark) that chooses a ball model.
#include <glm/vec4.hpp>
#include <memory>

#include "games/common/skin_shop.h"

namespace engine {
class Material;
}  // namespace engine

namespace helix {

using HelixBallLockType = minigame::ShopLockType;

class HelixSelectBall : public minigame::SkinShopItem {
public:
    int ballModel = 0;
    std::shared_ptr<engine::Material> material;  // none: the ball keeps its material
    bool isNeedUseBasicColor = true;

    void SelectThis() override { SelectThisBall(); }
    void SelectThisBall();

protected:
    // The level being played in the tower.
    int LevelForLock() const override;
};

}  // namespace helix
