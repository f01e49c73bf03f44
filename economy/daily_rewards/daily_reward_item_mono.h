#pragma once
// One day's cell on the calendar: its day, icon and value, and the backgrounds that mark it
// claimed or claimable.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace economy {

class DailyRewardItemMono final : public engine::Component {
public:
    engine::Handle<engine::SpriteWidget> rewardIcon;
    engine::Handle<engine::Label> rewardValueLabel;
    engine::Handle<engine::Label> dayLabel;
    engine::Handle<engine::Object> claimedBg;
    engine::Handle<engine::Object> activeBg;

    // dayIndex counts from 0; the cell shows it from 1.
    void InitItem(int dayIndex, const std::vector<std::shared_ptr<engine::Sprite>>& icon,
                  bool isClaimed, bool isActive, const std::string& rewardValue);
};

}  // namespace economy
