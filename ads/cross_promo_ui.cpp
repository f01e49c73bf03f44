/*
 * Builds the window of the game's own promotion under a UI root and wires it to a controller that
 * sits outside it. BuildCrossPromotion settles the show type, lays out the two surfaces and the
 * buttons, and fills in the controller's content. The clip it hands over comes from PromotionClip,
 * which finds an earlier one in CacheFolder or makes it there. From then on the controller opens
 * and closes the window by switching the layer on and off.
 */
#include "ads/cross_promo_ui.h"

#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/platform/video.h"
#include "engine/platform/video_player.h"
#include "engine/ui/texture_widget.h"

namespace ads {
namespace {

// Over the game's dialogs and toasts, under the loading overlay.
constexpr int kPromotionDepth = core::kToastPanelDepth + 50;
// The same 9:16 shape as the 360 × 640 clip, 1.5 times its size, so the picture is not stretched.
constexpr glm::vec2 kFrameSize{540, 960};
constexpr int kBannerFrames = 24;

}  // namespace

// A variable that is set but empty counts as unset, and with neither one the system's temporary
// folder is used. A failure to make the folder is not reported here.
std::filesystem::path CacheFolder() {
    std::filesystem::path folder;
    if (auto cache = engine::ProcessEnvironment("XDG_CACHE_HOME"); cache && !cache->empty()) {
        folder = *cache;
    } else if (auto home = engine::ProcessEnvironment("HOME"); home && !home->empty()) {
        folder = std::filesystem::path(*home) / ".cache";
    } else {
        folder = std::filesystem::temp_directory_path();
    }
    folder /= "squishbox";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::filesystem::path PromotionClip() {
    // A file of this name is taken as it is, without a look inside, so a change to the clip's
    // content needs a new name to replace clips already cached.
    const std::filesystem::path clip = CacheFolder() / "promotion_clip_v1.avi";
    std::error_code ignored;
    if (std::filesystem::is_regular_file(clip, ignored)) return clip;
    // Written beside it and moved into place, so a run that stops half-way leaves no broken
    // clip for the next one.
    const std::filesystem::path part =
        clip.string() + ".part" + std::to_string(reinterpret_cast<std::uintptr_t>(&clip));
    std::string error;
    if (!engine::WriteMarkerClip(part, 360, 640, 24, 2.0, error)) {
        engine::log::Error("The promotion clip could not be made: " + error);
        std::filesystem::remove(part, ignored);
        return {};
    }
    std::filesystem::rename(part, clip, ignored);
    return clip;
}

CVAC::CustomVideoAdsController* BuildCrossPromotion(engine::World& world, engine::Object& uiRoot,
                                                    const CrossPromotionOptions& options) {
    const engine::Settings& settings = engine::SettingsSystem::Of(world);
    std::optional<CVAC::CVAC_ShowType> showType = options.showType;
    // An option given by the caller wins over the setting. An unknown setting becomes Manual, so a
    // typing mistake cannot make the promotion open by itself.
    if (!showType) {
        showType = CVAC::ParseShowType(settings.crossPromoShowType);
        if (!showType) {
            engine::log::Warning("The setting crossPromo.showType \"" +
                                 settings.crossPromoShowType +
                                 "\" is none of None, EveryTime, OncePerLaunch, OnceAtAll, "
                                 "Manual; the promotion shows only when asked");
            showType = CVAC::CVAC_ShowType::Manual;
        }
    }

    // The controller's Awake reads the container, the clip, the sprites and the link, so all the
    // wiring stays between BeginConstruction and EndConstruction.
    world.BeginConstruction();
    engine::Object* layer = core::AddLayer(uiRoot, "CrossPromotion", kPromotionDepth, true,
                                           glm::vec4(0.02f, 0.01f, 0.06f, 0.92f));
    layer->transform().SetLocalPosition({360, 640, 0});

    // Both surfaces can share one place and depth because the controller switches one off when it
    // switches the other on.
    auto* banner = layer->CreateChild("Banner")->AddComponent<engine::TextureWidget>();
    banner->size = kFrameSize;
    banner->depth = 1;
    auto* surface = layer->CreateChild("Video")->AddComponent<engine::TextureWidget>();
    surface->size = kFrameSize;
    surface->depth = 1;

    // Outside the window it hides, so its pause timer runs while the window is closed.
    auto* controller = uiRoot.CreateChild("CrossPromotionController")
                           ->AddComponent<CVAC::CustomVideoAdsController>();
    auto* player = surface->gameObject().AddComponent<engine::VideoPlayer>();
    player->loop = true;
    controller->videoPlayer = player;
    controller->videoSurface = surface;
    controller->bannerTexture = banner;
    controller->adContainer = layer;
    controller->contentType = options.content;
    controller->showType = *showType;
    controller->showOnStart = *showType != CVAC::CVAC_ShowType::Manual;
    controller->videoSource = CVAC::CVAC_VideoSource::Clip;
    controller->videoClip = PromotionClip();
    // Looks for promo_banner_00 to promo_banner_23. A missing picture is skipped and the later
    // ones close up.
    for (int i = 0; i < kBannerFrames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "promo_banner_%02d", i);
        if (auto sprite = core::UiPicture(world, name)) {
            controller->bannerSprites.push_back(sprite->texture());
        }
    }
    controller->linkButtonURL = settings.crossPromoLink;
    controller->linkButtonText = core::TextOr("CrossPromo_Download", "DOWNLOAD");

    // The link sits at y = -960 / 2 + 80 = -400, and the close button below at (270 - 30, 480 -
    // 30) = (240, 450).
    engine::Button* link =
        core::AddButton(*layer, "Link", "button_green", {0, -kFrameSize.y / 2 + 80}, {380, 120}, 3);
    controller->linkButtonLabel = core::AddCaption(*link, controller->linkButtonText);
    core::OnClick(*link, *controller, [controller] { controller->OpenUrl(); });
    core::OnClick(*core::AddButton(*layer, "Close", "icon_close", kFrameSize / 2.0f - glm::vec2(30),
                                   {84, 84}, 3),
                  *controller, [controller] { controller->CloseAd(); });
    world.EndConstruction();
    return controller;
}

}  // namespace ads
