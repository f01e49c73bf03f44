#include "economy/ui/economy_ui.h"

#include "core/ads_api.h"
#include "core/ui_kit_toast.h"
#include "economy/custom_currency_controller.h"
#include "economy/custom_currency_data.h"
#include "economy/reward_manager.h"
#include "economy/rewarded_video_controller.h"
#include "economy/ui/economy_ui_parts.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace economy {
namespace {

constexpr int kStartCoins = 300;
constexpr int kStartCrystals = 10;

std::shared_ptr<const engine::AudioClip> Sound(engine::World& world, const char* name) {
    return world.resources().Load<engine::AudioClip>(std::string("Sounds/") + name);
}

}  // namespace

RewardedVideoController& BuildEconomyUi(engine::World& world, engine::Object& uiRoot) {
    // One batch, so every component is made after all the scene values are set.
    world.BeginConstruction();
    engine::Object* economy = world.CreateObject("Economy");
    auto* wallet = economy->AddComponent<RewardedVideoController>();
    wallet->currency = kStartCoins;
    wallet->useCustomCurrency = true;
    // The scene turns the lock table on when it has a catalogue to fill it.
    wallet->noLockItems = true;
    wallet->successSound = Sound(world, "win");
    wallet->denySound = Sound(world, "fail");
    wallet->addRewardSound = Sound(world, "coin");
    economy->AddComponent<RewardManager>();
    auto* controller = economy->AddComponent<CustomCurrencyController>();

    // The crystals outlive the scene, as the mini-games that pay them replace it.
    auto* crystals = world.CreateObject("CrystalStore")->AddComponent<CustomCurrencyData>();
    crystals->dntDestroyOnLoad = true;
    crystals->useStartValue = true;
    crystals->startValue = kStartCrystals;
    crystals->getCCSound = Sound(world, "crystal");

    ui::BuildEconomyBar(uiRoot, *wallet);
    engine::Object* dialogs = uiRoot.CreateChild("EconomyDialogs");
    ui::BuildWalletDialogs(*dialogs, *wallet);
    ui::BuildLockOverlays(*dialogs, *wallet);
    ui::BuildCrystalDialogs(*dialogs, *controller);
    // A video asked for while none is ready is answered at once, over whatever screen is up.
    core::AdMobApi::OnRewardedVideoNotShown.Add(
        wallet, "NoVideoReady", [root = engine::Handle<engine::Object>(&uiRoot)] {
            if (root) core::ShowToast(*root, ui::Text(ui::EconomyText::NoVideoReady));
        });
    world.EndConstruction();
    return *wallet;
}

}  // namespace economy
