/*
 * Runs the promotion from checking its content to giving the game back. Awake prepares the video
 * or banner and the link, Start works out whether the promotion still counts as unshown, and
 * Update counts down the pause between shows. ShowAd opens the window only when all its conditions
 * hold, then saves and zeroes the time scale and the volume; CloseAd restores them and records the
 * show according to the show type. The Set methods swap the content at run time through the same
 * preparation.
 */
#include "ads/custom_video_ads_controller.h"

#include <fstream>
#include <functional>

#include "ads/cross_promo_ui.h"
#include "core/ads_api.h"
#include "engine/audio/audio_system.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/url_opener.h"
#include "engine/platform/web_get.h"

namespace CVAC {
namespace {

// A promotion video fetched from an address is at most this large.
constexpr std::size_t kVideoBytesCap = 16u << 20;

// Null in a world without an audio system; showing and closing then leave the volume alone.
engine::AudioListener* Listener(engine::World& world) {
    engine::AudioSystem* audio = world.GetSystem<engine::AudioSystem>();
    return audio ? &audio->listener() : nullptr;
}

}  // namespace

// The match is exact, case included: "Manual" is found, "manual" and an empty text are not.
std::optional<CVAC_ShowType> ParseShowType(std::string_view name) {
    const std::pair<const char*, CVAC_ShowType> names[] = {
        {"None", CVAC_ShowType::None},
        {"EveryTime", CVAC_ShowType::EveryTime},
        {"OncePerLaunch", CVAC_ShowType::OncePerLaunch},
        {"OnceAtAll", CVAC_ShowType::OnceAtAll},
        {"Manual", CVAC_ShowType::Manual},
    };
    for (const auto& [text, type] : names) {
        if (name == text) return type;
    }
    return std::nullopt;
}

CustomVideoAdsController* CustomVideoAdsController::Instance() {
    return engine::Instance<CustomVideoAdsController>::Get();
}

void CustomVideoAdsController::Awake() {
    // Only a controller meant to outlive scene loads gives way to a running one, and it takes its
    // whole object with it. Without the flag the newest controller becomes the instance.
    if (dntDestroyOnLoad) {
        if (Instance() && Instance() != this) {
            world().Destroy(&gameObject());
            return;
        }
        world().DontDestroyOnLoad(&gameObject());
    }
    engine::Instance<CustomVideoAdsController>::Set(this);
    if (adContainer) adContainer->SetActive(false);
    PrepareContent();
}

void CustomVideoAdsController::Start() {
    // Has to come before ShowAd, which tests the isShown value set here.
    InitShowMechanism();
    if (showOnStart) ShowAd();
}

void CustomVideoAdsController::InitShowMechanism() {
    switch (showType) {
        case CVAC_ShowType::None:
            isShown = true;
            break;
        case CVAC_ShowType::OnceAtAll:
            isShown = world().store().GetInt(shownPrefName, 0) != 0;
            break;
        default:
            // OncePerLaunch starts here as well: an earlier show in this launch is remembered by
            // the static qq, which ShowAd tests separately.
            isShown = false;
            break;
    }
}

// Real time: the pause runs out while the game stands still.
void CustomVideoAdsController::Update() {
    if (canShowAd) return;
    adTimer += world().time().unscaledDeltaTime;
    if (adTimer >= timeBetweenShows) {
        adTimer = 0;
        canShowAd = true;
    }
}

// A refused request is dropped, not queued, so the caller has to ask again later.
void CustomVideoAdsController::ShowAd() {
    // A second show while one is on would save the zeroed time scale and volume as the ones to
    // give back.
    if (isShown || !canShowAd || qq || !contentValid_ || showing_) return;
    engine::log::Info("Show Custom AD!!");
    showing_ = true;
    if (adContainer) adContainer->SetActive(true);
    if (contentType == CVAC_ContentType::Video && videoPlayer && videoPlayer->Play() &&
        videoSurface) {
        videoSurface->texture = videoPlayer->texture();
    }
    // The pause starts when the window opens, not when it closes: with the default 300 seconds, a
    // window left open for 40 leaves 260 to wait.
    canShowAd = false;
    // AdsManager remembers this even with no provider started, so one that starts during the
    // promotion does not put its banner over it.
    if (core::AdMobApi* ads = core::AdMobApi::Instance()) ads->HideNormalBanner();
    engine::Time& time = world().time();
    tmpTimeScale = time.timeScale;
    time.timeScale = 0;
    if (engine::AudioListener* listener = Listener(world())) {
        tmpVolume = listener->volume();
        listener->SetVolume(0);
    }
    // Raised once the game is frozen and muted, so handlers see the zeroed time scale.
    OnCustomVideoShown.Raise();
}

void CustomVideoAdsController::CloseAd() {
    if (adContainer) adContainer->SetActive(false);
    // The saved values belong to a show in progress. Without this return, a stray close would
    // write the initial time scale of 1 over a game that is paused.
    if (!showing_) return;
    showing_ = false;
    if (videoPlayer) videoPlayer->Stop();
    // The show is recorded at closing, so a program that ends with the window open leaves
    // OnceAtAll unmarked in the store.
    switch (showType) {
        case CVAC_ShowType::None:
            isShown = true;
            break;
        case CVAC_ShowType::OncePerLaunch:
            qq = true;
            isShown = true;
            break;
        case CVAC_ShowType::OnceAtAll:
            isShown = true;
            world().store().SetInt(shownPrefName, 1);
            break;
        case CVAC_ShowType::EveryTime:
        case CVAC_ShowType::Manual:
            isShown = false;
            break;
    }
    if (core::AdMobApi* ads = core::AdMobApi::Instance()) ads->ShowNormalBanner();
    world().time().timeScale = tmpTimeScale;
    if (engine::AudioListener* listener = Listener(world())) listener->SetVolume(tmpVolume);
    // Raised last, so handlers find the time scale and the volume already restored.
    OnCustomVideoClose.Raise();
}

void CustomVideoAdsController::OpenUrl() {
    engine::OpenHttpsUrl(world(), linkButtonURL);
    CloseAd();
}

// Clearing both marks lets the new content show again in this launch, but the pause timer still
// applies. The stored OnceAtAll mark stays, so the next InitShowMechanism reads it again.
void CustomVideoAdsController::SetLocalVideo() {
    contentType = CVAC_ContentType::Video;
    videoSource = CVAC_VideoSource::Clip;
    PrepareContent();
    qq = false;
    isShown = false;
}

void CustomVideoAdsController::SetUrlVideo() {
    contentType = CVAC_ContentType::Video;
    videoSource = CVAC_VideoSource::Url;
    PrepareContent();
    qq = false;
    isShown = false;
}

void CustomVideoAdsController::SetAnimatedBanner() {
    contentType = CVAC_ContentType::AnimatedBanner;
    PrepareContent();
    qq = false;
    isShown = false;
}

void CustomVideoAdsController::SetStaticBanner() {
    contentType = CVAC_ContentType::StaticBanner;
    PrepareContent();
    qq = false;
}

// Logs and returns without stopping the preparation, so one pass can report several faults.
void CustomVideoAdsController::Invalid(const std::string& error) {
    engine::log::Error(error);
    contentValid_ = false;
    canShowAd = false;
}

void CustomVideoAdsController::PrepareContent() {
    // Starts from true so that a fault in the previous content does not outlive a switch.
    contentValid_ = true;
    if (contentType == CVAC_ContentType::Video) {
        PrepareVideo();
    } else {
        PrepareBanner();
    }
    SetUpLinkButton();
}

void CustomVideoAdsController::ShowVideoSurface(bool shown) {
    if (videoSurface) videoSurface->gameObject().SetActive(shown);
    if (bannerTexture) bannerTexture->gameObject().SetActive(!shown);
    if (videoPlayer) videoPlayer->SetEnabled(shown);
}

void CustomVideoAdsController::PrepareVideo() {
    ShowVideoSurface(true);
    if (!videoPlayer) {
        Invalid("VideoPlayer not set in Inspector!!!");
        return;
    }
    if (videoSource == CVAC_VideoSource::Url) {
        if (videoUrl.empty()) {
            Invalid("VideoURL not set in Inspector!!!");
            return;
        }
        if (!engine::IsHttpsUrl(videoUrl)) {
            Invalid("The promotion's video address \"" + videoUrl + "\" is not an https address");
            return;
        }
        // Played once it is here, from a file of its own.
        contentValid_ = false;
        // ShowAd refuses while the download runs. The body may be at most 16 × 1,048,576 =
        // 16,777,216 bytes.
        engine::WebGet::Of(world()).Get(
            *this, {.url = videoUrl, .bodyCap = kVideoBytesCap, .timeoutSeconds = 30},
            [this, url = videoUrl](const engine::WebGetReply& reply) {
                if (!reply.replied() || reply.status != 200) {
                    engine::log::Error(
                        "The promotion's video could not be fetched: " +
                        (reply.replied() ? "status " + std::to_string(reply.status) : reply.error));
                    return;
                }
                // Named after a hash of the address, so fetching the same address again overwrites
                // its own file.
                const std::filesystem::path file =
                    ads::CacheFolder() /
                    ("promotion_video_" + std::to_string(std::hash<std::string>{}(url)));
                std::ofstream(file, std::ios::binary) << reply.body;
                // The source may have been switched to the clip during the download; a late reply
                // must not replace it.
                if (!videoPlayer || videoSource != CVAC_VideoSource::Url) return;
                videoPlayer->source = file;
                contentValid_ = true;
            });
        return;
    }
    std::error_code missing;
    // An empty path is also what PromotionClip returns when the clip could not be made.
    if (videoClip.empty() || !std::filesystem::is_regular_file(videoClip, missing)) {
        Invalid("VideoClip not set in Inspector!!!");
        return;
    }
    videoPlayer->source = videoClip;
}

// One animation on the banner, reused by every switch, so they never stack.
void CustomVideoAdsController::PrepareBanner() {
    if (videoPlayer) videoPlayer->Stop();
    ShowVideoSurface(false);
    if (bannerSprites.empty()) {
        Invalid("Banner sprites not set in Inspector!!!");
        return;
    }
    if (!bannerTexture) {
        Invalid("The banner's texture widget is not set");
        return;
    }
    bannerTexture->texture = bannerSprites.front();
    if (!animation_) {
        animation_ = bannerTexture->gameObject().AddComponent<SpriteAnimation>();
        // Binds the animation to the widget on its object; unbound, it would draw nothing.
        animation_->SetRendererType(CVAC_RendererType::WidgetTexture);
    }
    animation_->framesTexture2D = bannerSprites;
    animation_->currentFrame = 0;
    animation_->loop = true;
    // At rate 0 the animation stays on its first picture, which makes a still banner out of the
    // same list.
    animation_->frameRate = contentType == CVAC_ContentType::StaticBanner ? 0 : animationFPS;
    animation_->SetEnabled(true);
    // Comes after the list and the frame number are set, because it draws at once.
    animation_->Restart();
}

void CustomVideoAdsController::SetUpLinkButton() {
    if (linkButtonLabel) {
        linkButtonLabel->text = linkButtonText;
    } else {
        Invalid("LinkButton not set in Inspector!!!");
    }
    if (linkButtonURL.empty()) Invalid("LinkButtonURL not set in Inspector!!!");
}

}  // namespace CVAC
