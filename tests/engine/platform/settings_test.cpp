// Settings come in layers (defaults, the user's file, the environment); bad input is logged with
// file and field and never loses the layers beneath it; the SDK key never reaches the log.
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "tests/support/files.h"

namespace engine {
namespace {

using test_support::TempFolder;
using test_support::WriteFile;

// Loads settings from temporary files and a made-up environment, then checks both the resulting
// values and the log. Later layers win field by field: defaults first, then the user's file, then
// the environment. A fixture writes the files into a folder of its own, while a map stands in for
// the process's variables, so the machine's real settings play no part. The last two tests need no
// fixture: they cover where the user's file is looked for and the defaults file in the source
// tree.
const std::string kKeyA = "A" + std::string(85, 'a');
// One letter and 85 more make 86, the length the loader's message about malformed keys asks for;
// the differing letters show which layer a key came from.
const std::string kKeyB = "B" + std::string(85, 'b');

// The lambda keeps its own copy of the map, so the lookup stays valid after the argument is gone.
// A name not in the map gives nullopt, which is different from a variable set to empty text.
EnvironmentLookup Env(std::map<std::string, std::string> values) {
    return [values](std::string_view name) -> std::optional<std::string> {
        auto it = values.find(std::string(name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

class SettingsTest : public ::testing::Test {
protected:
    // Writing a name again is meant to replace the file: the bad-input cases reuse user.json on
    // each turn.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder.path() / name;
        WriteFile(file, text);
        return file;
    }
    // Leaves allLockItemUnlockValue out, so a value found there can only have come from a later
    // layer.
    std::filesystem::path Defaults() {
        return Write("defaults.json",
                     R"({"productName": "squishbox", "timeServer": "https://a.example/",
            "ads": {"testMode": true, "sdkKey": ")" +
                         kKeyA + R"(", "bannerId": "000000000000000b",
                    "interstitialId": "000000000000000c", "rewardedId": "000000000000000d"}})");
    }
    TempFolder folder;
};

TEST_F(SettingsTest, EachLayerOverridesOnlyWhatItSets) {
    const auto user = Write("user.json", R"({"ads": {"testMode": false, "sdkKey": ")" + kKeyB +
                                             R"(", "rewardedId": "111111111111111d"},
                                             "allLockItemUnlockValue": 1234567})");
    // The environment changes two fields the user's file leaves alone. The interstitial id is set
    // by neither, so it must still be the default one.
    const Settings s = LoadSettings(Defaults(), user,
                                    Env({{"SQUISHBOX_AD_BANNER_ID", "222222222222222b"},
                                         {"SQUISHBOX_TIME_SERVER", "https://b.example/"}}));
    EXPECT_EQ(s.productName, "squishbox");
    EXPECT_FALSE(s.adTestMode);
    EXPECT_EQ(s.sdkKey, kKeyB);
    EXPECT_EQ(s.adUnits.banner, "222222222222222b");
    EXPECT_EQ(s.adUnits.interstitial, "000000000000000c");
    EXPECT_EQ(s.adUnits.rewarded, "111111111111111d");
    EXPECT_EQ(s.timeServer, "https://b.example/");
    EXPECT_EQ(s.allLockItemUnlockValue, 1234567);
}

TEST_F(SettingsTest, BadInputIsLoggedWithFileAndFieldAndKeepsTheLayersBeneath) {
    struct Case {
        const char* name;
        std::string userText;
        std::map<std::string, std::string> env;
        // Part of the message is enough, which leaves the folder's changing path out of the
        // comparison.
        const char* logged;
    };
    // The cases cover text that won't parse, a wrong top level, single fields of the wrong type or
    // range, and a bad variable. 4294967296 is 2 to the power 32, one more than 32 bits can hold.
    const Case cases[] = {
        {"not JSON", "{ads: oops", {}, "user.json\": [json.exception.parse_error"},
        {"a list", "[1, 2]", {}, "user.json\": expected an object at the top"},
        {"a huge number", R"({"allLockItemUnlockValue": 1e999})", {}, "number overflow"},
        {"wrong type",
         R"({"ads": {"sdkKey": 42}})",
         {},
         "\"ads.sdkKey\" must be text; it is ignored"},
        {"flag as text",
         R"({"ads": {"testMode": "yes"}})",
         {},
         "\"ads.testMode\" must be true or false"},
        {"unlock value too big",
         R"({"allLockItemUnlockValue": 4294967296})",
         {},
         "\"allLockItemUnlockValue\" must be a 32-bit whole number"},
        {"environment flag",
         "{}",
         {{"SQUISHBOX_AD_TEST_MODE", "yes"}},
         "SQUISHBOX_AD_TEST_MODE must be 0 or 1; it is ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so an earlier case's message can't satisfy a later check.
        LogCapture log;
        const Settings s = LoadSettings(Defaults(), Write("user.json", c.userText), Env(c.env));
        EXPECT_TRUE(log.ContainsPart(c.logged));
        // These are the defaults' values: a rejected field falls back to the layer below, and does
        // not become empty or false.
        EXPECT_EQ(s.sdkKey, kKeyA);
        EXPECT_TRUE(s.adTestMode);
        EXPECT_FALSE(s.allLockItemUnlockValue);
    }
}

TEST_F(SettingsTest, MalformedValuesAreNamedButTheKeyIsNeverShown) {
    const std::string badKey = "short-secret-key";
    LogCapture log;
    // The empty path means no user file. The rewarded id does have 16 characters, so it is their
    // kind and not their number that gets it reported.
    const Settings s = LoadSettings(
        Defaults(), {},
        Env({{"SQUISHBOX_AD_SDK_KEY", badKey}, {"SQUISHBOX_AD_REWARDED_ID", "NOT-HEX-AT-ALL!!"}}));
    EXPECT_EQ(s.sdkKey, badKey) << "kept: the SDK has the last word on it";
    EXPECT_TRUE(log.ContainsPart("The ad SDK key in the settings is not 86 letters"));
    EXPECT_TRUE(log.ContainsPart("The rewarded ad unit id in the settings is not 16"));
    // Searches every entry, not just the one about the key, since any message could carry it.
    for (const LogEntry& e : log.entries()) EXPECT_EQ(e.text.find(badKey), std::string::npos);
}

TEST_F(SettingsTest, MissingFilesLeaveEmptyValuesAndOnlyAMissingDefaultsFileIsReported) {
    LogCapture log;
    const Settings s =
        LoadSettings(folder.path() / "none.json", folder.path() / "nor.json", Env({}));
    EXPECT_TRUE(s.sdkKey.empty());
    EXPECT_TRUE(s.adUnits.rewarded.empty());
    // Exactly one entry also means that empty keys and ids are not reported as malformed, and that
    // a missing user file is passed over in silence.
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.ContainsPart("none.json\" not found"));
}

TEST_F(SettingsTest, AUserFileThatIsThereButCannotBeReadIsReported) {
    const std::filesystem::path user = folder.path() / "settings.json";
    // A folder under the file's name exists but can't be read as a file, and needs no change of
    // permissions to set up.
    std::filesystem::create_directory(user);
    LogCapture log;
    const Settings s = LoadSettings(Defaults(), user, Env({}));
    EXPECT_EQ(s.sdkKey, kKeyA);
    // Two messages are expected: the cause, and what it means for the settings.
    EXPECT_TRUE(log.ContainsPart("settings.json\": cannot read the file"));
    EXPECT_TRUE(log.ContainsPart("settings.json\": its values are ignored"));
}

TEST(SettingsFiles, UserFileFollowsTheEnvironment) {
    // The first variable gives the whole path and is used as it stands, ahead of XDG_CONFIG_HOME;
    // the other two only give a base to which the product's name is added.
    EXPECT_EQ(UserSettingsFile("squishbox", Env({{"SQUISHBOX_SETTINGS", "/x/s.json"},
                                                 {"XDG_CONFIG_HOME", "/cfg"}})),
              "/x/s.json");
    EXPECT_EQ(UserSettingsFile("squishbox", Env({{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/h"}})),
              "/cfg/squishbox/settings.json");
    EXPECT_EQ(UserSettingsFile("squishbox", Env({{"HOME", "/h"}})),
              "/h/.config/squishbox/settings.json");
    // With nothing to go by the path is empty, the same value the tests here pass to LoadSettings
    // for no user file.
    EXPECT_EQ(UserSettingsFile("squishbox", Env({})), "");
}

// The committed defaults are what a desktop test build runs with.
TEST(SettingsFiles, CommittedDefaultsAreWellFormedTestValues) {
    LogCapture log;
    const Settings s =
        LoadSettings(test_support::SourcePath("assets/data/settings.default.json"), {}, Env({}));
    // No entries at all: the file is found, parses and has no field the loader objects to.
    EXPECT_EQ(log.entries().size(), 0u);
    EXPECT_TRUE(s.adTestMode);
    EXPECT_EQ(s.productName, "squishbox");
    EXPECT_TRUE(IsWellFormedSdkKey(s.sdkKey));
    // Being well formed is not enough: a key without TEST in it fails here.
    EXPECT_NE(s.sdkKey.find("TEST"), std::string::npos);
    for (const std::string& id : {s.adUnits.banner, s.adUnits.interstitial, s.adUnits.rewarded}) {
        EXPECT_TRUE(IsWellFormedAdUnitId(id)) << id;
    }
    EXPECT_FALSE(s.timeServer.empty());
    EXPECT_FALSE(s.allLockItemUnlockValue) << "the unlock-all rule is off unless a build sets it";
}

}  // namespace
}  // namespace engine
