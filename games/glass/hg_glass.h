#pragma once
// A glass: a U-shaped body standing where the level puts it, still until the first line, then
// falling and tipping with the rest. Every half second it asks the water whether drops reach all
// of its check points, and it loses the attempt the moment it leaves the playfield.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class CompositeCollider2D;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace glass {

class HG_Glass : public engine::Component {
public:
    static constexpr const char* kSkinKey = "HG_Glass_Skin";
    // Where a glass the level does not use waits, out of play.
    static constexpr glm::vec2 kParkedPosition{0.0f, 100.0f};

    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::CompositeCollider2D> coll;
    bool isGlassEnabled = false;
    bool isGlassFilled = false;
    bool isCheck = false;
    float timeCheck = 0.5f;
    float timerCheck = 0.0f;
    std::vector<engine::Handle<engine::Object>> checkPoints;
    engine::Handle<engine::SpriteRenderer> spriteRendererSkin;
    std::vector<std::shared_ptr<engine::Sprite>> skins;
    glm::vec2 border{3.2f, 5.6f};

    void Start() override;
    void Update() override;

    // A skin the glass has; any other index falls back to the first (logged). Stored.
    void SetSkin(int index);
    // Stands the glass at the marker, still; without a marker it is parked and out of play.
    void ResetGlass(const engine::Transform* tr);
    std::vector<glm::vec2> GetCheckVectors() const;
    void SetEnablePhysics(bool enable);

private:
    void CheckFill();
};

}  // namespace glass
