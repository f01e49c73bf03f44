/*
 * Works out a widget's alpha, rectangle and owners afresh on each call, from its own fields, its
 * transform and the objects above it. Size and pivot give the local rectangle, corners carries
 * that into UI space, and uiRect boxes the result. Hit testing goes the other way and brings the
 * point into local space, so a turned widget is tested by its true shape.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"

namespace engine {

float Widget::finalAlpha() const {
    float a = color.a;
    for (const Object* o = gameObject().parent(); o; o = o->parent()) {
        if (const Widget* w = o->GetComponent<Widget>()) a *= w->color.a;
    }
    return a;
}

UIRect Widget::localRect() const {
    // Size 100 by 100 with pivot 0.5, 0.5 runs from -50 to 50 on both axes.
    const glm::vec2 min = -pivot * size;
    return {min, min + size};
}

std::array<glm::vec3, 4> Widget::corners() const {
    const UIRect r = localRect();
    const Transform& t = transform();
    return {t.TransformPoint({r.min.x, r.min.y, 0}), t.TransformPoint({r.min.x, r.max.y, 0}),
            t.TransformPoint({r.max.x, r.max.y, 0}), t.TransformPoint({r.max.x, r.min.y, 0})};
}

UIRect Widget::uiRect() const {
    const auto c = corners();
    UIRect r{glm::vec2(c[0]), glm::vec2(c[0])};
    for (const glm::vec3& p : c) {
        r.min = glm::min(r.min, glm::vec2(p));
        r.max = glm::max(r.max, glm::vec2(p));
    }
    return r;
}

bool Widget::ContainsUIPoint(glm::vec2 uiPoint) const {
    const glm::vec3 local = transform().InverseTransformPoint({uiPoint, 0.0f});
    return localRect().Contains(glm::vec2(local));
}

UIPanel* Widget::panel() const {
    return gameObject().GetComponentInParent<UIPanel>();
}
UIRoot* Widget::root() const {
    return gameObject().GetComponentInParent<UIRoot>();
}

UIPanel* Widget::clipPanel() const {
    for (const Object* o = &gameObject(); o; o = o->parent()) {
        // A panel that is disabled or does not clip is passed over and the search goes on upwards.
        if (UIPanel* p = o->GetComponent<UIPanel>(); p && p->clipping && p->isActiveAndEnabled()) {
            return p;
        }
    }
    return nullptr;
}

}  // namespace engine
