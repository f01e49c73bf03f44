#include "slime/slime_cloth.h"

#include "engine/render/cloth.h"

namespace slime {

void ConfigureSlimeCloth(engine::Cloth& cloth) {
    cloth.useGravity = true;
    cloth.damping = 0.2f;
    cloth.solverIterations = 2;
}

}  // namespace slime
