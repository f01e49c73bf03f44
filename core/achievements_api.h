#pragma once
// The achievements and the play-time counter as the other rooms see them: reporters name a kind
// and a value; economy::AchieveManager and economy::TimeCounter are the implementations, reached
// through Instance() and tested for presence.
#include <functional>
#include <optional>

#include "core/time_counter_type.h"
#include "core/type_achive.h"
#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace core {

// The four slime catalogues whose bought slimes count for an achievement.
enum class SlimeCatalogue { Basic, Volume, Other4, Cosmic };

// How many enabled slimes of a catalogue start locked, and how many of them are open now.
struct SlimeLockCounts {
    int totalLockItems = 0;
    int availableItems = 0;
};

// The catalogue's answer; nullopt when it cannot count (its page is not there).
using SlimeLockCounter = std::function<std::optional<SlimeLockCounts>(SlimeCatalogue)>;

class AchievementsApi : public engine::Component {
public:
    static AchievementsApi* Instance() { return engine::Instance<AchievementsApi>::Get(); }

    virtual void AddLevel(TypeAchive type, int val) = 0;
    // Progress becomes val unless it is already higher (levels reached).
    virtual void SetLevel(TypeAchive type, int val) = 0;
    virtual void OpenAchievementsWindow() = 0;
    // The catalogue's pages count the bought slimes; without it those entries keep their table
    // targets.
    virtual void SetSlimeLockCounter(SlimeLockCounter counter) = 0;
};

class PlayTimeApi : public engine::Component {
public:
    static PlayTimeApi* Instance() { return engine::Instance<PlayTimeApi>::Get(); }

    // The screen or mini-game whose time is counted from now on.
    virtual void ChangeType(TimeCounterType newType) = 0;
};

}  // namespace core
