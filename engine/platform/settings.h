#pragma once
// The game's settings: what differs between a desktop test build and a release, and nothing that
// belongs in the code. They are read in layers, each overriding the one before:
//   1. assets/data/settings.default.json, committed, with test-mode ad values;
//   2. the player's or the build's file: $SQUISHBOX_SETTINGS, else
//      $XDG_CONFIG_HOME/<product>/settings.json (~/.config/<product>/settings.json);
//   3. environment variables, one per value (SQUISHBOX_PRODUCT_NAME, SQUISHBOX_AD_TEST_MODE,
//      SQUISHBOX_AD_SDK_KEY, SQUISHBOX_AD_BANNER_ID, SQUISHBOX_AD_INTERSTITIAL_ID,
//      SQUISHBOX_AD_REWARDED_ID, SQUISHBOX_TIME_SERVER, SQUISHBOX_WEB_TIMEOUT,
//      SQUISHBOX_STORE_HOST, SQUISHBOX_APPLICATION_ID, SQUISHBOX_CROSS_PROMO_LINK,
//      SQUISHBOX_CROSS_PROMO_SHOW), so a build machine can hand over the SDK key without writing
//      it anywhere.
// The SDK key is a secret: it is never logged, not even when it is malformed.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/world_system.h"

namespace engine {

class World;

struct AdUnitIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

struct Settings {
    std::string productName;
    // The key and the unit ids are test values that only the desktop test-mode SDK accepts.
    bool adTestMode = false;
    std::string sdkKey;
    AdUnitIds adUnits;
    // A public web server whose reply's date header is the time of the daily rewards.
    std::string timeServer;
    // How long a web request may take, seconds.
    double webTimeoutSeconds = 10;
    // The app store's web address and the game's id there: the store page the rate prompt opens.
    std::string storeHost;
    std::string applicationId;
    // The own promotion's store link, and when it shows: "None", "EveryTime", "OncePerLaunch",
    // "OnceAtAll" or "Manual" (only when the game asks).
    std::string crossPromoLink;
    std::string crossPromoShowType = "Manual";
    // A lock item opens at once when "All_LockItem_Unlock" holds this value; absent, never.
    std::optional<int> allLockItemUnlockValue;
};

// Looks up an environment variable; empty when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
std::optional<std::string> ProcessEnvironment(std::string_view name);

// The layer-2 file of the product.
std::filesystem::path UserSettingsFile(std::string_view product,
                                       const EnvironmentLookup& env = ProcessEnvironment);

// Never fails: a missing file is skipped (only a missing defaults file is worth a warning), a file
// that is not valid JSON or a value of the wrong type is logged with file and field and skipped.
Settings LoadSettings(const std::filesystem::path& defaultsFile,
                      const std::filesystem::path& userFile,
                      const EnvironmentLookup& env = ProcessEnvironment);

// The forms the ad network hands out: 86 letters, digits or underscores; 16 lower-case hex digits.
bool IsWellFormedSdkKey(std::string_view key);
bool IsWellFormedAdUnitId(std::string_view id);

// The settings of the running game, installed by the program.
class SettingsSystem final : public WorldSystem {
public:
    explicit SettingsSystem(Settings settings) : settings_(std::move(settings)) {}
    const Settings& settings() const { return settings_; }

    // A second install replaces the settings of the first.
    static void Install(World& world, Settings settings);
    // Empty settings when none were installed (tests that need none).
    static const Settings& Of(const World& world);

private:
    Settings settings_;
};

}  // namespace engine
