/*
 * Passes the glass game's requests on to the wallet, crystals, adverts, texts, play screen and
 * play-time counter. Instances are looked up anew on each call and skipped when absent, so nothing
 * here holds a pointer to them. The one thing remembered is the camera that OnGameOpened switched
 * off, which OnGameClosed needs to switch it on again; the two therefore belong in pairs.
 */
#include "games/glass/glass_outside.h"

#include "core/achievements_api.h"
#include "core/ads_api.h"
#include "core/crystal_api.h"
#include "core/language_texts.h"
#include "core/play_screen_api.h"
#include "core/wallet_api.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace glass::outside {
namespace {

// The main scene's camera, put away while the game covers the screen.
engine::Handle<engine::Object>& HiddenMainCamera() {
    // Lives as long as the process, so it outlasts the scene that was opened; it is empty while no
    // camera is put away.
    static engine::Handle<engine::Object> camera;
    return camera;
}

}  // namespace

void PayCoins(int amount) {
    if (core::WalletApi* wallet = core::WalletApi::Instance()) wallet->AddCurrency(amount, true);
}

void PayCrystals(int amount) {
    if (core::CrystalApi* crystals = core::CrystalApi::Instance()) {
        crystals->AddCustomCurrency(amount);
    }
}

void ShowInterstitial() {
    if (core::AdMobApi* ads = core::AdMobApi::Instance()) ads->ShowInterstitial();
}

void ShowInterstitialBanner() {
    if (core::AdMobApi* ads = core::AdMobApi::Instance()) ads->ShowInterstitialBanner();
}

std::string Text(std::string_view key, std::string_view fallback) {
    return core::TextOr(key, fallback);
}

std::string LevelPassedText(int level) {
    // The number always stands between the two texts, whatever the language, with two spaces on
    // either side.
    return Text("LevelPassed_01", "Level") + "  " + std::to_string(level) + "  " +
           Text("LevelPassed_02", "Passed");
}

void OnGameOpened() {
    if (core::PlayScreenApi* playScreen = core::PlayScreenApi::Instance()) playScreen->Suspend();
    if (engine::Camera* main = engine::Camera::main()) {
        // Kept before the camera goes off, because OnGameClosed works from this handle and does
        // not ask for the main camera again.
        HiddenMainCamera() = &main->gameObject();
        main->gameObject().SetActive(false);
    }
    // RateDialog.canShowInRuntime = false.
    if (core::PlayTimeApi* counter = core::PlayTimeApi::Instance()) {
        counter->ChangeType(core::TimeCounterType::InGameHG);
    }
}

void OnGameClosed() {
    if (engine::Object* camera = HiddenMainCamera().get()) camera->SetActive(true);
    // Emptied so that a later close without an open leaves the cameras alone.
    HiddenMainCamera() = {};
    if (core::PlayTimeApi* counter = core::PlayTimeApi::Instance()) {
        counter->ChangeType(core::TimeCounterType::None);
    }
    // Resumed last, when the camera is back on and the counter has left this game.
    if (core::PlayScreenApi* playScreen = core::PlayScreenApi::Instance()) playScreen->Resume();
}

// Gives the number as stored, without checking it against a palette's length; ValidIndexOr0 is the
// rule for that. Without a current world the answer is 0.
int StoredLinePalette() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->store().GetInt("HG_Shop_ColorLine_CurrentItemNum", 0) : 0;
}

int StoredDropPalette() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->store().GetInt("HG_Shop_ColorDrop_CurrentItemNum", 0) : 0;
}

}  // namespace glass::outside
