#pragma once
// How the slime's cloth is tuned: it follows the surface the deformer writes, smoothed where a
// finger's patch has been torn away from its neighbours, so that the patch blends into the
// surface around it while held and springs back as one smooth dent when let go.
namespace engine {
class Cloth;
}

namespace slime {

void ConfigureSlimeCloth(engine::Cloth& cloth);

}  // namespace slime
