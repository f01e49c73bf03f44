#pragma once
// The tweens of the UI toolkit, each of one property of its own object. value() reads the
// property as it is now. The widget tweens find their widget when they first apply; a tween with
// no widget to drive logs it once and does nothing.
#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"

namespace engine {

// Local position.
class TweenPosition : public Tweener {
public:
    glm::vec3 from{0.0f}, to{0.0f};
    glm::vec3 value() const;

protected:
    void Apply(float amount) override;
};

// Local scale.
class TweenScale : public Tweener {
public:
    glm::vec3 from{1.0f}, to{1.0f};
    glm::vec3 value() const;

protected:
    void Apply(float amount) override;
};

// Local rotation as Euler angles in degrees, interpolated angle by angle so turns of more than
// half a circle (a spinning wheel) go the way they are written.
class TweenRotation : public Tweener {
public:
    glm::vec3 from{0.0f}, to{0.0f};
    glm::vec3 value() const;

protected:
    void Apply(float amount) override;
};

// Alpha of the widget on the object.
class TweenAlpha : public Tweener {
public:
    float from = 1.0f, to = 1.0f;
    float value() const;

protected:
    void Apply(float amount) override;

private:
    Widget* target();
    Handle<Widget> widget_;
    bool warned_ = false;
};

// Colour (with alpha) of the widget on the object.
class TweenColor : public Tweener {
public:
    glm::vec4 from{1.0f}, to{1.0f};
    glm::vec4 value() const;

protected:
    void Apply(float amount) override;

private:
    Widget* target();
    Handle<Widget> widget_;
    bool warned_ = false;
};

// Fill amount of the sprite widget on the object.
class TweenFill : public Tweener {
public:
    float from = 1.0f, to = 1.0f;
    float value() const;

protected:
    void Apply(float amount) override;

private:
    SpriteWidget* target();
    Handle<SpriteWidget> sprite_;
    bool warned_ = false;
};

}  // namespace engine
