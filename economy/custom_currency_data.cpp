/*
 * Keeps the crystal balance in memory and in the key-value store. Awake registers the instance and
 * loads the balance, adding the start amount if that is switched on and its mark is not stored
 * yet. Later changes go through AddCustomCurrency, which saves the new balance before it tells the
 * listeners.
 */
#include "economy/custom_currency_data.h"

#include "core/stored_values.h"
#include "economy/achievements/achieve_manager.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace economy {

CustomCurrencyData* CustomCurrencyData::Instance() {
    // Null when no crystal store is registered or when the registered one is of another class.
    return dynamic_cast<CustomCurrencyData*>(core::CrystalApi::Instance());
}

void CustomCurrencyData::Awake() {
    if (dntDestroyOnLoad) {
        // The duplicate must return before Set below, or it would replace the kept instance and
        // then be gone.
        if (core::CrystalApi* kept = core::CrystalApi::Instance(); kept && kept != this) {
            world().Destroy(&gameObject());
            return;
        }
        world().DontDestroyOnLoad(&gameObject());
    }
    engine::Instance<core::CrystalApi>::Set(this);
    if (!aSource) {
        aSource = gameObject().AddComponent<engine::AudioSource>();
        aSource->playOnAwake = false;
    }
    LoadCurrency();
}

void CustomCurrencyData::LoadCurrency() {
    engine::KeyValueStore& store = world().store();
    currentValue = core::ReadStoredInt(store, currentValuePrefKey).value_or(0);
    if (!useStartValue || store.HasKey(startValueEarnPrefKey)) return;
    // The grant and its mark reach the disk in one flush: a crash in between would grant twice.
    currentValue = core::SaturatingAdd(currentValue, startValue);
    store.SetInt(currentValuePrefKey, currentValue);
    store.SetInt(startValueEarnPrefKey, 1);
    store.Flush();
}

// A negative value spends, and nothing here compares it with the balance, so callers check first.
// With 250 crystals, -100 saves and announces 150 and leaves the achievement alone; +100 also adds
// 100 to it.
void CustomCurrencyData::AddCustomCurrency(int value) {
    currentValue = core::SaturatingAdd(currentValue, value);
    SaveCurrency();
    OnCustomCurrencyChange.Raise(currentValue);
    if (value > 0) {
        if (AchieveManager* achievements = AchieveManager::Instance()) {
            achievements->AddLevel(core::TypeAchive::CollectCrystal, value);
        }
    }
    PlaySound(getCCSound);
}

void CustomCurrencyData::SaveCurrency() {
    engine::KeyValueStore& store = world().store();
    store.SetInt(currentValuePrefKey, currentValue);
    store.Flush();
}

void CustomCurrencyData::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (clip && aSource) aSource->PlayOneShot(clip, 1);
}

}  // namespace economy
