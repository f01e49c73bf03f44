/*
 * Keeps one replaceable clock function: Now calls it if set, else the engine's clock. Nested
 * ScopedClocks must end in reverse order.
 */
#include "core/game_clock.h"

namespace core {
namespace {

ClockSource& Source() {
    static ClockSource source;
    return source;
}

}  // namespace

engine::StoredDate Now() {
    return Source() ? Source()() : engine::StoredDate::Now();
}

ScopedClock::ScopedClock(ClockSource source) : previous_(std::move(Source())) {
    Source() = std::move(source);
}

ScopedClock::~ScopedClock() {
    Source() = std::move(previous_);
}

}  // namespace core
