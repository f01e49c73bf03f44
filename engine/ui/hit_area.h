#pragma once
// The touch area of a widget, the UI's box collider: only objects with an enabled hit area take
// touches. Disabling it (SetEnabled(false)) lets touches through to whatever lies beneath. It
// needs a widget on the same object, which places it in the depth order; a zero size follows
// that widget's rectangle.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/widget.h"

namespace engine {

class HitArea : public Component {
public:
    glm::vec2 size{0.0f};
    glm::vec2 offset{0.0f};  // from the widget's rectangle centre, in the object's space

    Widget* widget() const;
    // The touch rectangle in the object's own space.
    UIRect localRect() const;
    bool ContainsUIPoint(glm::vec2 uiPoint) const;
};

}  // namespace engine
