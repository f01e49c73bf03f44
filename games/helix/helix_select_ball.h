#pragma once
// One ball of the chooser: a picture of the ball, locked until its level is reached.
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Label;
class Material;
class SpriteWidget;
}  // namespace engine

namespace helix {

enum class HelixBallLockType { None = 0, LevelReached = 1 };

class HelixSelectBall : public engine::Component {
public:
    int ballModel = 0;
    std::shared_ptr<engine::Material> material;  // none: the ball keeps its material
    bool isNeedUseBasicColor = true;
    glm::vec4 color{1.0f};
    glm::vec4 colorUnlocked{1.0f};
    glm::vec4 colorLocked{0.35f, 0.35f, 0.4f, 1.0f};
    engine::Handle<engine::SpriteWidget> spriteBall;
    HelixBallLockType type = HelixBallLockType::None;
    bool isLocked = false;
    float unlockValue = 0;
    engine::Handle<engine::Object> selectedObj;
    // Tells a locked ball's level; hidden once it is open.
    engine::Handle<engine::Label> unlockLabel;

    void OnEnable() override;
    void SelectThisBall();
    // Locked while the level played is below the unlock level.
    void RefreshLock();
};

}  // namespace helix
