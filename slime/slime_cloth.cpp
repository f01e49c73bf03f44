#include "slime/slime_cloth.h"

#include "engine/render/cloth.h"

namespace slime {

void ConfigureSlimeCloth(engine::Cloth& cloth) {
    // Seen from the camera above, gravity's sag shows only as a crease along the pinned rim,
    // and a cloth held off the surface never comes to rest, so it never sleeps.
    cloth.useGravity = false;
    // About 1.2 sways a second, gone within one.
    cloth.meshSpring = 60.0f;
    cloth.damping = 0.99f;
    // Loose enough that the slime's own curves and waves pass untouched; a dragged patch's edge
    // is spread over a few rings instead of one stretched one.
    cloth.edgeSlack = 0.45f;
    cloth.stretchingStiffness = 1.0f;
    // The cloth keeps its shape from frame to frame, so one pass a frame goes on smoothing
    // where the last one stopped.
    cloth.solverIterations = 1;
}

}  // namespace slime
