#pragma once
// The bar under a button with a cooldown: while the button waits, a dark track whose fill runs
// down to empty as the wait ends; when the button is ready there is no bar at all.
#include <glm/glm.hpp>
#include <string>

#include "core/time_based_item.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/sprite_widget.h"

namespace core {

class CooldownBar : public engine::Component {
public:
    engine::Handle<TimeBasedItem> item;
    // The track with the fill on it, shown only while the item waits.
    engine::Handle<engine::Object> track;
    engine::Handle<engine::SpriteWidget> fill;

    // Share of the wait still to go: 1 just after a use, 0 when ready.
    float Remaining() const;

    // After the items' own steps, so the bar shows this frame's time.
    int ExecutionOrder() const override { return 10; }
    void Update() override;
};

// On the object of the button `item` is on, centred at `position` from the button's centre.
CooldownBar* AddCooldownBar(TimeBasedItem& item, const std::string& name, glm::vec2 position,
                            glm::vec2 size, glm::vec4 colour, int depth);

}  // namespace core
