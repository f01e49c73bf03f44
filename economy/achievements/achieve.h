#pragma once
// One entry of the achievement window: the progress of one kind against its current step, the
// claim button when the step's target is reached, and a dot per claimed step. Progress and
// claimed steps are kept in the store under the kind's name.
#include <array>
#include <string>
#include <vector>

#include "core/type_achive.h"
#include "economy/achievements/achieve_info.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace economy {

class Achieve final : public engine::Component {
public:
    core::TypeAchive type = core::TypeAchive::MakeSlime;
    core::TypeRewardAchieve typeReward = core::TypeRewardAchieve::Money;
    std::string achieveName;
    std::array<float, kAchieveSteps> levels{};
    std::array<int, kAchieveSteps> rewards{};
    engine::Handle<engine::Object> btnGet;
    engine::Handle<engine::Object> btnGetParent;
    // Progress toward the current step.
    float level = 0;
    // Steps claimed, 0 to kAchieveSteps.
    int rewardNum = 0;
    engine::Handle<engine::SpriteWidget> icon;
    engine::Handle<engine::Label> label;
    engine::Handle<engine::Label> rewardAmount;
    // Its parent object is the progress bar.
    engine::Handle<engine::SpriteWidget> statusFill;
    std::vector<engine::Handle<engine::Object>> dots;
    engine::Handle<engine::SpriteWidget> currencyIcon;

    void OnEnable() override { UpdateUI(); }

    void Load();
    void Save();
    void AddLevel(float val);
    void AddLevel(int val);
    // The highest value reported counts: a replayed early level never takes progress back.
    void SetLevel(int val);
    // The claim button: pays the current step and moves on; nothing once every step is claimed.
    void GetReward();
    void UpdateUI();

    // "h:mm:ss", so 3725 seconds read 1:02:05.
    static std::string TimeParser(float seconds);
};

}  // namespace economy
