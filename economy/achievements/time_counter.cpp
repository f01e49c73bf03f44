#include "economy/achievements/time_counter.h"

#include "economy/achievements/achieve_manager.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace economy {
namespace {

// Only these screens count as play for the TimeInGame achievement.
bool CountsAsPlayTime(core::TimeCounterType type) {
    switch (type) {
        case core::TimeCounterType::InSlimeGame:
        case core::TimeCounterType::InHelixGame:
        case core::TimeCounterType::InRadazEzuvGame:
        case core::TimeCounterType::InGameHG:
            return true;
        default:
            return false;
    }
}

}  // namespace

TimeCounter* TimeCounter::Instance() {
    return engine::Instance<TimeCounter>::Get();
}

void TimeCounter::Awake() {
    engine::Instance<TimeCounter>::Set(this);
    engine::Instance<core::PlayTimeApi>::Set(this);
}

// The time played since the last report still counts for the screen it was played on.
void TimeCounter::ChangeType(core::TimeCounterType newType) {
    if (curTimer > 0) HandOver();
    type = newType;
    curTimer = 0;
}

void TimeCounter::Update() {
    if (type == core::TimeCounterType::None) return;
    curTimer += world().time().deltaTime;
    if (curTimer >= saveTime) HandOver();
}

// Without the achievements the time keeps adding up and is handed over whole later.
void TimeCounter::HandOver() {
    AchieveManager* achievements = AchieveManager::Instance();
    if (!achievements) return;
    if (CountsAsPlayTime(type)) achievements->AddLevel(core::TypeAchive::TimeInGame, curTimer);
    curTimer = 0;
}

}  // namespace economy
