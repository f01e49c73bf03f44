/*
 * Passes the helix game's vibration requests on to the core module.
 */
#include "games/helix/helix_outside.h"

#include "core/vibration.h"

namespace helix::outside {

void Vibrate(int64_t milliseconds) {
    core::Vibration::Vibrate(static_cast<long>(milliseconds));
}

}  // namespace helix::outside
