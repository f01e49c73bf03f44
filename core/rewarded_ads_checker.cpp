/*
 * Polls the ads for a ready rewarded video and swaps video buttons with their buffering icon to
 * match. OnEnable and Update both go through TimerStep, which hands the answer to ShowButtons; a
 * confirmed reward dialog calls EnableBuffering, which shows the icon and leaves the timer
 * running. AddVideoLoading builds an icon and wires a checker to it.
 */
#include "core/rewarded_ads_checker.h"

#include <algorithm>

#include "core/ads_api.h"
#include "core/ui_kit.h"
#include "core/wallet_api.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"

namespace core {

void RewardedAdsChecker::OnEnable() {
    // A zero timer makes the TimerStep below ask at once instead of waiting out the rest of an
    // interval.
    timer = 0;
    TimerStep();
    WalletApi::OnRewardDialogYes.Add(this, "EnableBuffering", [this] { EnableBuffering(); });
}

void RewardedAdsChecker::OnDisable() {
    WalletApi::OnRewardDialogYes.Remove(this, "EnableBuffering");
}

void RewardedAdsChecker::Update() {
    TimerStep();
}

void RewardedAdsChecker::TimerStep() {
    timer -= world().time().unscaledDeltaTime;
    if (timer > 0) return;
    const AdMobApi* ads = AdMobApi::Instance();
    ShowButtons(ads && ads->IsRewardedVideoAvailable());
    timer = checkRepeatTime;
}

void RewardedAdsChecker::ShowButtons(bool shown) {
    for (const auto& object : objectsToDisable) {
        if (object) object->SetActive(shown);
    }
    if (bufferingIcon) bufferingIcon->SetActive(!shown);
}

engine::Object* AddVideoLoading(engine::Button& videoButton, std::shared_ptr<engine::Sprite> face,
                                glm::vec4 colour, const std::string& caption) {
    engine::Object& button = videoButton.gameObject();
    engine::Object* parent = button.parent();
    const engine::SpriteWidget* buttonFace = videoButton.target.get();
    if (!parent || !buttonFace) return nullptr;
    engine::SpriteWidget* loading = AddPicture(*parent, button.name() + "Loading", std::move(face),
                                               glm::vec2(button.transform().localPosition()),
                                               buttonFace->size, buttonFace->depth, colour);
    // A 200 by 100 button gives a 148 by 64 text area and size 30; above a height of about 107 the
    // size stays at 32.
    AddText(loading->gameObject(), "Text", caption, {0, 4}, buttonFace->size * 0.84f - 20.0f,
            std::min(buttonFace->size.y * 0.3f, 32.0f), buttonFace->depth + 1, glm::vec4(1));
    // It goes on the parent because the checker hides the button and must itself keep running.
    auto* checker = parent->AddComponent<RewardedAdsChecker>();
    checker->objectsToDisable = {&button};
    checker->bufferingIcon = &loading->gameObject();
    return &loading->gameObject();
}

}  // namespace core
