#pragma once
// The ads of the main scene: the facade, the provider and the adapter on one object that
// outlives scene loads, with the SDK key and the unit ids of the settings.
namespace engine {
class World;
}

namespace ads {

void BuildAds(engine::World& world);

}  // namespace ads
