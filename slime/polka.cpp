/*
 * Shows one of the object's sprites on its own widget, checking the number against the list first.
 */
#include "slime/polka.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/sprite_widget.h"

namespace slime {

void Polka::SetColor(int clr) {
    // With no sprites loaded, every number is refused, 0 included.
    if (clr < 0 || static_cast<size_t>(clr) >= sprites.size()) {
        engine::log::Warning("Polka \"" + gameObject().name() + "\": there is no sprite " +
                             std::to_string(clr) + " of its " + std::to_string(sprites.size()));
        return;
    }
    if (auto* widget = gameObject().GetComponent<engine::SpriteWidget>()) {
        widget->sprite = sprites[static_cast<size_t>(clr)];
    }
}

}  // namespace slime
