/*
 * Compares the two flags at start and on each update, calling SetActive only when they differ.
 */
#include "services/copy_active.h"

namespace services {

void CopyActive::Copy() {
    if (!fromObject || !toObject) return;
    if (toObject->activeSelf() != fromObject->activeSelf()) {
        toObject->SetActive(fromObject->activeSelf());
    }
}

}  // namespace services
