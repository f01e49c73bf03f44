#pragma once
// How the slime's cloth is tuned: it hangs under gravity just below the surface the deformer
// writes, within each kind's small cloth distance, and lags a little behind it when the surface
// springs, so it needs few iterations.
namespace engine {
class Cloth;
}

namespace slime {

void ConfigureSlimeCloth(engine::Cloth& cloth);

}  // namespace slime
