#pragma once
// The own promotion's full-screen window (video and banner surfaces, close and link buttons)
// and its controller, and the promotion clip it plays, made once and kept in the game's
// cache folder.
#include <filesystem>
#include <string>

#include "ads/custom_video_ads_controller.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace ads {

// The game's cache: $XDG_CACHE_HOME/squishbox, else ~/.cache/squishbox (made when missing).
std::filesystem::path CacheFolder();

// The clip made with the game's own video writer (2 s, 360 × 640, a moving marker); empty
// (with the reason logged) when it cannot be made.
std::filesystem::path PromotionClip();

struct CrossPromotionOptions {
    CVAC::CVAC_ContentType content = CVAC::CVAC_ContentType::Video;
    // The "crossPromo.showType" setting when empty.
    std::optional<CVAC::CVAC_ShowType> showType;
};

CVAC::CustomVideoAdsController* BuildCrossPromotion(engine::World& world, engine::Object& uiRoot,
                                                    const CrossPromotionOptions& options = {});

}  // namespace ads
