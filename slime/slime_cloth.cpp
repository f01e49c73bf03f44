#include "slime/slime_cloth.h"

#include "engine/render/cloth.h"

namespace slime {

void ConfigureSlimeCloth(engine::Cloth& cloth) {
    // Seen from the camera above, gravity's sag shows only as a crease along the pinned rim.
    cloth.useGravity = false;
    // The deformer carries a finger's patch in one piece and leaves the vertices it lets go of
    // where they were, far from neighbours that stayed: smoothed over cells of 0.4 units (a
    // fingertip reaches 1.4 units), such a patch is a swell that runs into the surface around
    // it, and it springs back as one, at the kind's own spring and damping. Wider cells blur four
    // fingers' swells into one soft hill; narrower ones cost more than the frame allows.
    cloth.smoothingCellSize = 0.4f;
    // On the smoothed surface at once, with no sway of its own: a cloth lagging behind a fast
    // patch and held within its maximum distance of it was creased into the patch's outline.
    cloth.meshSpring = 1e6f;
    cloth.damping = 1.0f;
    // The smoothing keeps neighbours together; the edges would only cost time.
    cloth.solverIterations = 0;
}

}  // namespace slime
