#pragma once
// The crystal store: the second, rarer currency. The balance is saved and flushed to disk on every
// change, so a crash never loses crystals; the start balance is granted once per installation,
// silently.
#include <memory>
#include <string>

#include "core/crystal_api.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"

namespace economy {

class CustomCurrencyData final : public core::CrystalApi {
public:
    // Kept across scene loads as the only instance; a later one removes its own object.
    bool dntDestroyOnLoad = false;
    bool useStartValue = false;
    int startValue = 0;
    std::string startValueEarnPrefKey = "StartValueEarn";
    int videoRewardAmount = 100;
    // Played on every change but the start grant.
    std::shared_ptr<const engine::AudioClip> getCCSound;
    engine::Handle<engine::AudioSource> aSource;
    int currentValue = 0;
    std::string currentValuePrefKey = "CustomCurrencyValue";

    static CustomCurrencyData* Instance();

    int CreationPriority() const override { return -100; }
    void Awake() override;

    void AddCustomCurrency(int value) override;
    int GetCurrentValue() const override { return currentValue; }
    void SaveCurrency();
    void LoadCurrency();
    void GetVideoReward() { AddCustomCurrency(videoRewardAmount); }
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
};

}  // namespace economy
