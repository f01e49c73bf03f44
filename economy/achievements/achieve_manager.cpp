/*
 * Builds an Achieve entry for the rows of achieveInfos and routes progress reports to the entries
 * by kind. Start delays Init by a few frames; a report for a listed kind that comes earlier is
 * written straight to the store, and Init's Load then picks it up. Once isInit is set the entries
 * hold the progress and write it themselves. Opening the window also recomputes the targets and
 * levels of the kinds tied to slime catalogues from the current lock counts.
 */
#include "economy/achievements/achieve_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/language_texts.h"
#include "economy/achievements/achieve_progress.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace economy {
namespace {

// The entries wait for the rest of the scene (the texts, the grid's layout) to settle.
constexpr int kFrameEndsBeforeInit = 3;

engine::Routine InitAfterFrameEnds(AchieveManager* manager) {
    for (int i = 0; i < kFrameEndsBeforeInit; ++i) co_await engine::WaitEndOfFrame{};
    manager->Init();
}

std::string AchieveName(core::TypeAchive type) {
    // The key uses the kind's number, so value 3 looks up Achievement_3; renumbering the kinds
    // would shift the texts.
    const std::string key = "Achievement_" + std::to_string(static_cast<int>(type));
    return core::TextOr(key, core::TypeAchiveName(type));
}

}  // namespace

AchieveManager* AchieveManager::Instance() {
    return engine::Instance<AchieveManager>::Get();
}

void AchieveManager::Awake() {
    engine::Instance<AchieveManager>::Set(this);
    engine::Instance<core::AchievementsApi>::Set(this);
}

void AchieveManager::Start() {
    StartRoutine(InitAfterFrameEnds(this), "Init");
}

void AchieveManager::Init() {
    if (isInit) return;
    achieves.clear();
    engine::Object* parent = achievesGrid ? &achievesGrid->gameObject() : nullptr;
    for (const AchieveInfo& info : achieveInfos) {
        engine::Object* entry = world().Instantiate(achieveTemplate, parent);
        Achieve* achieve = entry ? entry->GetComponent<Achieve>() : nullptr;
        // A bad entry costs only its own row: it is destroyed if it was created, and the loop goes
        // on.
        if (!achieve) {
            engine::log::Error(
                "Achievement entry template \"" + achieveTemplate + "\" gave no Achieve; " +
                std::string(core::TypeAchiveName(info.typeAchive)) + " is not shown");
            if (entry) world().Destroy(entry);
            continue;
        }
        achieve->type = info.typeAchive;
        achieve->achieveName = AchieveName(info.typeAchive);
        if (achieve->icon && !info.icon.empty()) {
            achieve->icon->sprite = world().resources().Load<engine::Sprite>(info.icon);
        }
        achieve->levels = info.levels;
        achieve->rewards = info.rewards;
        achieve->typeReward = info.typeReward;
        if (achieve->currencyIcon) {
            achieve->currencyIcon->sprite =
                info.typeReward == core::TypeRewardAchieve::Cristal ? spriteCrystal : spriteMoney;
        }
        // Comes after the fields above: Load reads the store by type and ends in UpdateUI, which
        // uses the name, targets and rewards.
        achieve->Load();
        achieves.emplace_back(achieve);
    }
    if (achievesGrid) achievesGrid->Reposition();
    // Set last, after the entries have loaded. From here a direct store write would be lost to an
    // entry's next Save, so ReportToStore stops making them.
    isInit = true;
}

Achieve* AchieveManager::GetAchieveWithType(core::TypeAchive type) {
    // Cleared first so that a miss returns null and not the previous find. With two entries of a
    // kind the first wins.
    tempAchieve = nullptr;
    for (const auto& achieve : achieves) {
        if (achieve && achieve->type == type) {
            tempAchieve = achieve;
            break;
        }
    }
    return tempAchieve.get();
}

namespace {

// Before the entries exist a report goes to the store, where its entry will load it from. After
// that, and for kinds the table does not list, there is nowhere for it to go.
template <class Change>
void ReportToStore(AchieveManager& manager, core::TypeAchive type, Change change) {
    const bool listed = std::any_of(manager.achieveInfos.begin(), manager.achieveInfos.end(),
                                    [type](const AchieveInfo& i) { return i.typeAchive == type; });
    if (manager.isInit || !listed) {
        engine::log::Error("Achieve With This Type Not Found");
        return;
    }
    engine::KeyValueStore& store = manager.world().store();
    // The whole record is read and written back, so the count of claimed steps survives a change
    // to the level.
    AchieveProgress progress = ReadAchieveProgress(store, type);
    change(progress.level);
    WriteAchieveProgress(store, type, progress);
}

}  // namespace

void AchieveManager::AddLevel(core::TypeAchive type, float val) {
    if (Achieve* achieve = GetAchieveWithType(type)) {
        achieve->AddLevel(val);
    } else if (std::isfinite(val) && val >= 0) {
        // With no entry to do the check, the value has been tested here by the same rule
        // Achieve::AddLevel applies.
        ReportToStore(*this, type, [val](float& level) { level += val; });
    } else {
        engine::log::Warning("Achievement " + std::string(core::TypeAchiveName(type)) +
                             ": the report " + std::to_string(val) +
                             " is not a gain and is ignored");
    }
}

void AchieveManager::AddLevel(core::TypeAchive type, int val) {
    AddLevel(type, static_cast<float>(val));
}

void AchieveManager::SetLevel(core::TypeAchive type, int val) {
    if (Achieve* achieve = GetAchieveWithType(type)) {
        achieve->SetLevel(val);
    } else {
        const float reached = static_cast<float>(val);
        // The same rule as Achieve::SetLevel: a stored 4 with a report of 2 stays 4.
        ReportToStore(*this, type, [reached](float& level) { level = std::max(level, reached); });
    }
}

void AchieveManager::OpenAchievementsWindow() {
    if (!isInit) return;
    if (achievementsWindow) achievementsWindow->SetActive(true);
    CheckAllSlimesLockItems();
}

void AchieveManager::CloseAchievementsWindow() {
    if (achievementsWindow) achievementsWindow->SetActive(false);
}

void AchieveManager::CheckAllSlimesLockItems() {
    if (!slimeLockCounter) return;
    constexpr std::pair<core::TypeAchive, SlimeCatalogue> kCatalogues[] = {
        {core::TypeAchive::BuySlime_Basic, SlimeCatalogue::Basic},
        {core::TypeAchive::BuySlime_OldMode6, SlimeCatalogue::Volume},
        {core::TypeAchive::BuySlime_Other4, SlimeCatalogue::Other4},
        {core::TypeAchive::BuySlime_Cosmic, SlimeCatalogue::Cosmic},
    };
    for (const auto& [type, catalogue] : kCatalogues) {
        // A catalogue that returns no counts is skipped, and its entry keeps the progress it had.
        if (const std::optional<SlimeLockCounts> counts = slimeLockCounter(catalogue)) {
            CheckSlimeLockItems(type, *counts);
        }
    }
}

void AchieveManager::CheckSlimeLockItems(core::TypeAchive type, SlimeLockCounts counts) {
    Achieve* achieve = GetAchieveWithType(type);
    if (!achieve) {
        engine::log::Error("Achieve Not Found");
        return;
    }
    // std::clamp needs an upper bound not below the lower one, so a negative total is raised to 0
    // first.
    const int total = std::max(0, counts.totalLockItems);
    const int open = std::clamp(counts.availableItems, 0, total);
    for (int k = 0; k < kAchieveSteps; ++k) {
        // In single precision, as the targets always were: 7 slimes give 1, 2, 4, 5, 7.
        const float target = static_cast<float>(total) * 0.2f * static_cast<float>(k + 1);
        // The floor of 1 matters for small catalogues: 3 items give 1, 1, 1, 2, 3. With no items
        // the targets are all 1, so a level of 0 does not bring up the claim button.
        achieve->levels[static_cast<size_t>(k)] = std::max(1.0f, std::trunc(target));
    }
    // Assigned directly, unlike SetLevel, so the level can also go down. Save has to precede Load,
    // which would otherwise bring the old stored level back.
    achieve->level = static_cast<float>(open);
    achieve->Save();
    achieve->UpdateUI();
    achieve->Load();
}

}  // namespace economy
