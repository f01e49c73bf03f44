/*
 * Tests UI points in the object's own space, so the touch area follows the object's transform.
 */
#include "engine/ui/hit_area.h"

#include "engine/core/object.h"

namespace engine {

Widget* HitArea::widget() const {
    return gameObject().GetComponent<Widget>();
}

UIRect HitArea::localRect() const {
    const Widget* w = widget();
    const UIRect base = w ? w->localRect() : UIRect{};
    // Both sides must be positive: a size of (50, 0) still takes the widget's size.
    const glm::vec2 s = (size.x > 0 && size.y > 0) ? size : base.size();
    const glm::vec2 center = base.center() + offset;
    return {center - s * 0.5f, center + s * 0.5f};
}

bool HitArea::ContainsUIPoint(glm::vec2 uiPoint) const {
    const glm::vec3 local = transform().InverseTransformPoint({uiPoint, 0.0f});
    return localRect().Contains(glm::vec2(local));
}

}  // namespace engine
