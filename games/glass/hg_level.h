#pragma once
// A level as it stands in the scene: the spout, where the glasses go, the obstacles with their
// start poses (so every attempt starts alike), their shadows and the hint line.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody2D;
class Sprite;
}  // namespace engine

namespace glass {

class HG_WaterSpawn;

struct RigidBodyItem {
    engine::Handle<engine::Rigidbody2D> rb;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class HG_Level : public engine::Component {
public:
    engine::Handle<HG_WaterSpawn> waterSpawn;
    engine::Handle<engine::Object> glass;
    engine::Handle<engine::Object> glass2;  // empty for a level of one glass
    std::vector<engine::Handle<engine::Rigidbody2D>> rigidbodyes;
    std::vector<RigidBodyItem> rbItems;
    engine::Handle<engine::Object> hintObject;
    float levelSize = 5.0f;
    int countDrops = 40;
    std::shared_ptr<engine::Sprite> shadow_Cube, shadow_Circle, shadow_Triangle;
    glm::vec3 shadowVec{0.08f, -0.08f, 0.9f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.25f};

    // Everything a level needs ready before anyone asks for it happens when it is created: the
    // bodies found and saved, the shadows made, the markers and the hint hidden (so a hint shown
    // in the same frame stays shown), the bodies held still.
    void Awake() override;

    void ShowHint();
    void SetEnablePhysics(bool enable);
    void ResetLevel();
    void FindAllRigidbody();
    void CreateShadow();
    void Save();
    // What keeps the level from being played as meant, one line each; logged. Empty: sound.
    std::vector<std::string> Check() const;
};

}  // namespace glass
