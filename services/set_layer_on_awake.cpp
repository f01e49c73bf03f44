/*
 * Checks the range before setting the layer: 0 and 31 are accepted, while -1 or 32 is logged and
 * changes nothing.
 */
#include "services/set_layer_on_awake.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace services {

void SetLayerOnAwake::Awake() {
    if (layer < 0 || layer > 31) {
        engine::log::Error("SetLayerOnAwake on " + gameObject().name() + ": layer " +
                           std::to_string(layer) + " is not 0 to 31; the layer stays");
        return;
    }
    gameObject().SetLayer(layer);
}

}  // namespace services
