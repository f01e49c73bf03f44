#pragma once
// The achievements and the play-time counter as the other rooms see them: reporters name a kind
// and a value; economy::AchieveManager and economy::TimeCounter are the implementations, reached
// through Instance() and tested for presence.
#include "core/time_counter_type.h"
#include "core/type_achive.h"
#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace core {

class AchievementsApi : public engine::Component {
public:
    static AchievementsApi* Instance() { return engine::Instance<AchievementsApi>::Get(); }

    virtual void AddLevel(TypeAchive type, int val) = 0;
    // Progress becomes val unless it is already higher (levels reached).
    virtual void SetLevel(TypeAchive type, int val) = 0;
    virtual void OpenAchievementsWindow() = 0;
};

class PlayTimeApi : public engine::Component {
public:
    static PlayTimeApi* Instance() { return engine::Instance<PlayTimeApi>::Get(); }

    // The screen or mini-game whose time is counted from now on.
    virtual void ChangeType(TimeCounterType newType) = 0;
};

}  // namespace core
