#pragma once
// The ads as the other rooms of the game see them: the adapter they call (ads::AdMob is the one
// implementation, reached through Instance() and tested for presence) and the handler lists that
// rewarded videos run. Rooms that pay for videos fill the lists; the ads run them.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace core {

class AdMobApi : public engine::Component {
public:
    static AdMobApi* Instance() { return engine::Instance<AdMobApi>::Get(); }

    // Paid by the next completed rewarded video. A handler stays registered until its owner
    // removes it, so each one removes itself once it has been paid.
    static inline engine::Event<> OnRewardedVideoShown;
    // Refreshes game state after every rewarded video, whether it was completed or not.
    static inline engine::Event<> OnRewardedVideoShown_DontClear;
    // A rewarded video was asked for while none was ready.
    static inline engine::Event<> OnRewardedVideoNotShown;

    // Plays a rewarded video when one is ready; the handlers above are its reward.
    virtual void ShowVideoBanner() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // Throttled: at most one in the facade's interval.
    virtual void ShowInterstitialBanner() = 0;
    // Instant: not throttled and does not start the throttle.
    virtual void ShowInterstitial() = 0;
    virtual void ShowNormalBanner() = 0;
    virtual void HideNormalBanner() = 0;
    virtual void DisableAds() = 0;
};

// The facade's list that runs after every rewarded video: once for a video closed early or one
// that failed to display, twice for a completed one (at the reward and when it is hidden).
struct AdsManagerLists {
    static inline engine::Event<> OnRewardedVideoShown_Lock;
};

}  // namespace core
