/*
 * Moves the passengers found under a part to their homes as the part is destroyed, so they outlive
 * it.
 */
#include "games/road_core/road_part.h"

#include "engine/core/object.h"

namespace road_core {

void RoadPart::OnDestroy() {
    for (Passenger* passenger : gameObject().GetComponentsInChildren<Passenger>(true)) {
        passenger->gameObject().SetParent(passenger->home.get(), true);
    }
}

}  // namespace road_core
