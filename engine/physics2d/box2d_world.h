#pragma once
// The Box2D world behind Physics2D, with the contact filter that applies the layer matrix. It
// keeps a list of the bodies made in it, so that when it goes first they forget their Box2D
// bodies instead of destroying them twice.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

class b2World;

namespace engine {

class Body2D;
class LayerCollisionMatrix;
struct LayerFilter2D;

class Box2DWorld {
public:
    explicit Box2DWorld(const LayerCollisionMatrix& layers);
    ~Box2DWorld();
    Box2DWorld(const Box2DWorld&) = delete;
    Box2DWorld& operator=(const Box2DWorld&) = delete;

    b2World& world() const { return *world_; }
    // One step; `sweep` turns Box2D's continuous collision on for it.
    void Step(float seconds, bool sweep);

    glm::vec2 gravity() const;
    void SetGravity(const glm::vec2& gravity);

    void Adopt(Body2D& body) { bodies_.push_back(&body); }
    void Release(Body2D& body);

private:
    std::unique_ptr<b2World> world_;
    std::unique_ptr<LayerFilter2D> filter_;
    std::vector<Body2D*> bodies_;
};

}  // namespace engine
