/*
 * Switches one pair of layers on or off by writing both rows, so a lookup in either order agrees.
 */
#include "engine/physics3d/layer_mask.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

bool LayerCollisionMatrix::SetIgnore(int a, int b, bool ignore) {
    // LayerBit would turn layer 32 into 0 and change the wrong pair.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        log::Warning("Layer collision refused: layers are 0-31, got " + std::to_string(a) +
                     " and " + std::to_string(b));
        return false;
    }
    if (ignore) {
        masks_[a] &= ~LayerBit(b);
        masks_[b] &= ~LayerBit(a);
    } else {
        masks_[a] |= LayerBit(b);
        masks_[b] |= LayerBit(a);
    }
    return true;
}

}  // namespace engine
