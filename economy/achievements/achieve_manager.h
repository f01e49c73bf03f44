#pragma once
// The achievements: builds one entry per row of the table under the window's grid and takes the
// progress reports of the whole game. Reporters reach it through Instance() and test it first.
// Reports that come before the entries exist (the entries are built a few frame ends after the
// scene starts) go straight to the store, so no progress is lost.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/achievements_api.h"
#include "economy/achievements/achieve.h"
#include "economy/achievements/achieve_info.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_grid.h"

namespace engine {
class World;
}

namespace economy {

using core::SlimeCatalogue;
using core::SlimeLockCounter;
using core::SlimeLockCounts;

class AchieveManager final : public core::AchievementsApi {
public:
    bool isInit = false;
    std::vector<AchieveInfo> achieveInfos;
    std::vector<engine::Handle<Achieve>> achieves;
    // The template path of one entry; its root carries the Achieve.
    std::string achieveTemplate;
    engine::Handle<engine::UIGrid> achievesGrid;
    engine::Handle<engine::Object> achievementsWindow;
    std::shared_ptr<engine::Sprite> spriteMoney;
    std::shared_ptr<engine::Sprite> spriteCrystal;
    // Set by the catalogue's OptimHelper once its pages exist; without it the bought-slime
    // entries keep their table targets.
    SlimeLockCounter slimeLockCounter;
    engine::Handle<Achieve> tempAchieve;

    static AchieveManager* Instance();

    void Awake() override;
    void Start() override;

    void AddLevel(core::TypeAchive type, float val);
    void AddLevel(core::TypeAchive type, int val) override;
    // Progress becomes val unless it is already higher.
    void SetLevel(core::TypeAchive type, int val) override;
    Achieve* GetAchieveWithType(core::TypeAchive type);

    void OpenAchievementsWindow() override;
    void SetSlimeLockCounter(SlimeLockCounter counter) override {
        slimeLockCounter = std::move(counter);
    }
    void CloseAchievementsWindow();
    void CheckAllSlimesLockItems();
    // Targets at 20 % steps of the catalogue's locked slimes, progress the open ones.
    void CheckSlimeLockItems(core::TypeAchive type, SlimeLockCounts counts);

    // Makes the entries from achieveInfos; Start runs it after three frame ends.
    void Init();
};

// The rows of an achievement table file; nullopt (with file, row and field in the log) when the
// file is missing or broken.
std::optional<std::vector<AchieveInfo>> LoadAchieveTable(const std::filesystem::path& file);

// The achievement manager with its window (hidden) under uiRoot, the table of
// assets/data/achievements.json, and the play-time counter.
AchieveManager& BuildAchievements(engine::World& world, engine::Object& uiRoot);

}  // namespace economy
