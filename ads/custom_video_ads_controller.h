#pragma once
// The game's own full-screen promotion of another app: a video, a still banner or an animated
// banner with a link button to its store page. While it shows, the game stands still and is
// silent, and the normal banner ad is hidden; all of it comes back as it was when it closes. How
// often it may show is its show type.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/sprite_animation.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/platform/video_player.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"

namespace CVAC {

enum class CVAC_ContentType { Video = 0, StaticBanner = 1, AnimatedBanner = 2 };
enum class CVAC_ShowType { None = 0, EveryTime = 1, OncePerLaunch = 2, OnceAtAll = 3, Manual = 4 };
// A clip among the game's files, or an https address fetched first.
enum class CVAC_VideoSource { Clip = 0, Url = 1 };

// "None", "EveryTime", ...; empty for another text.
std::optional<CVAC_ShowType> ParseShowType(std::string_view name);

class CustomVideoAdsController final : public engine::Component {
public:
    static inline engine::Event<> OnCustomVideoShown;
    static inline engine::Event<> OnCustomVideoClose;
    // Shown once in this launch (OncePerLaunch).
    static inline bool qq = false;

    bool dntDestroyOnLoad = false;
    // Counts as shown: ShowAd does nothing.
    bool isShown = false;
    bool showOnStart = false;
    // The pause between shows is over.
    bool canShowAd = true;
    CVAC_ContentType contentType = CVAC_ContentType::Video;
    CVAC_ShowType showType = CVAC_ShowType::EveryTime;
    engine::Handle<engine::Object> adContainer;
    // Real seconds from one show to the next possible one.
    float timeBetweenShows = 300;
    engine::Handle<engine::TextureWidget> bannerTexture;
    int animationFPS = 24;
    std::vector<std::shared_ptr<engine::Texture2D>> bannerSprites;
    engine::Handle<engine::VideoPlayer> videoPlayer;
    // Where the video's frames are shown.
    engine::Handle<engine::TextureWidget> videoSurface;
    CVAC_VideoSource videoSource = CVAC_VideoSource::Clip;
    std::string videoUrl;
    std::filesystem::path videoClip;
    engine::Handle<engine::Label> linkButtonLabel;
    std::string linkButtonText = "DOWNLOAD";
    std::string linkButtonURL;
    std::string shownPrefName = "CVAC_AdShown";
    float adTimer = 0;
    float tmpVolume = 1;
    float tmpTimeScale = 1;

    static CustomVideoAdsController* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowAd();
    // The close button.
    void CloseAd();
    // The link button.
    void OpenUrl();
    void SetLocalVideo();
    void SetUrlVideo();
    void SetStaticBanner();
    void SetAnimatedBanner();
    void InitShowMechanism();

    // The content and the link are set up: a broken promotion never shows, whatever the timer.
    bool contentValid() const { return contentValid_; }
    bool showing() const { return showing_; }

private:
    void PrepareContent();
    void PrepareVideo();
    void PrepareBanner();
    void SetUpLinkButton();
    void Invalid(const std::string& error);
    void ShowVideoSurface(bool shown);

    bool contentValid_ = true;
    bool showing_ = false;
    engine::Handle<SpriteAnimation> animation_;
};

}  // namespace CVAC
