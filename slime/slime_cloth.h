#pragma once
// How the slime's cloth is tuned: it hangs on a spring to the surface the deformer writes,
// keeps its rest shape within a slack so that a patch a finger drags away is blended into the
// surface around it, and sways a little behind the surface when it springs back.
namespace engine {
class Cloth;
}

namespace slime {

void ConfigureSlimeCloth(engine::Cloth& cloth);

}  // namespace slime
