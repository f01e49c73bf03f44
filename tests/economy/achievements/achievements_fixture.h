/*
 * Base for the achievement tests, which share one small scene. The constructor builds the scene
 * and sets default rows but runs no frame, so a test or a derived constructor can still swap the
 * rows or seed the store. BuildEntries then runs the frames that turn rows into entries, and Entry
 * looks one up by its kind.
 */
#pragma once
// A world with the wallet, the crystal store, the texts and the achievements with their window,
// made as the main scene makes them, on an in-memory store. Tests give their own table rows
// before the first frame; the entries are built three frame ends later.
#include <gtest/gtest.h>

#include <memory>

#include "assets/generators/pictures.h"
#include "core/language_texts.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/custom_currency_data.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/headless_world.h"

namespace achievements_test {

using core::TypeAchive;
using core::TypeRewardAchieve;
using economy::AchieveInfo;

inline AchieveInfo Row(core::TypeAchive type, std::array<float, 5> levels,
                       std::array<int, 5> rewards,
                       core::TypeRewardAchieve paid = core::TypeRewardAchieve::Money) {
    AchieveInfo info;
    info.typeAchive = type;
    info.levels = levels;
    info.rewards = rewards;
    info.typeReward = paid;
    return info;
}

class AchievementsFixture : public test_support::HeadlessTest {
protected:
    AchievementsFixture() {
        test_support::InstallSilentMixer(world);
        assets::RegisterGeneratedPictures(world.resources());
        world.BeginConstruction();
        wallet = world.CreateObject("Wallet")->AddComponent<economy::RewardedVideoController>();
        crystals = world.CreateObject("Crystals")->AddComponent<economy::CustomCurrencyData>();
        texts = world.CreateObject("Texts")->AddComponent<core::LanguageTexts>();
        // Only these two names have texts. Entries of other kinds show their key, such as
        // Achievement_0, and tests rely on that.
        texts->texts = {{"Achievement_8", "Wheel spins", "Вращений колеса"},
                        {"Achievement_5", "Time in game", "Время в игре"}};
        ui = world.CreateObject("UI");
        manager = &economy::BuildAchievements(world, *ui);
        manager->achieveInfos = {
            Row(core::TypeAchive::SpinWheel, {1, 5, 10, 25, 50}, {100, 200, 300, 400, 500}),
            Row(core::TypeAchive::MakeSlime, {2, 4, 6, 8, 10}, {1, 2, 3, 4, 5},
                core::TypeRewardAchieve::Cristal),
            Row(core::TypeAchive::HelixLevelReached, {5, 10, 25, 50, 100}, {1, 1, 2, 2, 3}),
            Row(core::TypeAchive::TimeInGame, {600, 1800, 3600, 7200, 18000}, {1, 1, 1, 1, 1}),
            Row(core::TypeAchive::BuySlime_Basic, {9, 9, 9, 9, 9}, {1, 1, 1, 1, 1}),
        };
        world.EndConstruction();
    }

    // Four frames leave one to spare over the three frame ends the build takes. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void BuildEntries() {
        runner.RunFrames(4);
        ASSERT_TRUE(manager->isInit);
    }
    // Needs BuildEntries to have run and a row of this kind in achieveInfos.
    economy::Achieve& Entry(core::TypeAchive type) {
        economy::Achieve* entry = manager->GetAchieveWithType(type);
        EXPECT_NE(entry, nullptr);
        return *entry;
    }

    // Set once by the constructor and never deleted by the fixture. A pointer must not be used
    // after a test has destroyed its object in the world.
    economy::RewardedVideoController* wallet = nullptr;
    economy::CustomCurrencyData* crystals = nullptr;
    core::LanguageTexts* texts = nullptr;
    engine::Object* ui = nullptr;
    economy::AchieveManager* manager = nullptr;
};

}  // namespace achievements_test
