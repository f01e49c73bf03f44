#pragma once
// The wall clock of cooldowns, daily rewards and prompts. It is one function so that tests and
// tools can put the game on another day without touching the system clock.
#include <functional>

#include "engine/store/stored_date.h"

namespace core {

using ClockSource = std::function<engine::StoredDate()>;

engine::StoredDate Now();

// Replaces the clock while alive; the previous clock comes back when it ends.
class ScopedClock {
public:
    explicit ScopedClock(ClockSource source);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    ClockSource previous_;
};

}  // namespace core
