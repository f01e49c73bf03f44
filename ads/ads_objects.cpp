/*
 * Sets up the whole ads chain of a world in one call; the ids come from the world's settings, so
 * those must be installed first.
 */
#include "ads/ads_objects.h"

#include "ads/ad_mob.h"
#include "ads/ads_manager.h"
#include "ads/app_lovin_mediation_manager.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"

namespace ads {

void BuildAds(engine::World& world) {
    const engine::Settings& settings = engine::SettingsSystem::Of(world);
    world.BeginConstruction();
    engine::Object* object = world.CreateObject("Ads");
    auto* facade = object->AddComponent<AdsManager>();
    facade->dntDestroyOnLoad = true;
    // The provider picks these up later, the key in its Start and the unit ids in its InitAds.
    facade->SetKeys(settings.adUnits.banner, settings.adUnits.interstitial,
                    settings.adUnits.rewarded, settings.sdkKey);
    object->AddComponent<AppLovinMediationManager>();
    object->AddComponent<AdMob>();
    world.EndConstruction();
}

}  // namespace ads
