/*
 * Keeps one entry per started routine and, in each pass, resumes those whose top routine has
 * finished waiting. Resumed code may call back into the scheduler to start or stop routines, and
 * the bookkeeping is built around that. Stopping an entry that is running only marks it, and
 * Advance destroys its frames once control returns. Compact does nothing while an Advance is on
 * the call stack, so entries stay in place until the outermost one is done.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    // The stacks hold bare coroutine handles, which do not free their frames by themselves.
    StopEverything();
}

const Time& RoutineScheduler::CurrentTime() {
    static const Time noWorld;
    World* world = World::CurrentOrNull();
    return world ? world->time() : noWorld;
}

// Runs the routine up to its first real wait before returning, so the handle may already read as
// not running. An empty routine or a hidden owner gives the id 0.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        log::Warning("routine \"" + name + "\" not started: object \"" + owner.gameObject().name() +
                     "\" is hidden");
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->ownerLife = owner.lifetime();
    entry->owner = &owner;
    entry->name = std::move(name);
    entry->stack.push_back(routine.Release());
    // This pointer outlives growth of entries_ during Advance, because the vector holds
    // unique_ptrs and the entry itself does not move.
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    const RoutineHandle handle{e->id};
    Advance(*e);
    return handle;
}

void RoutineScheduler::DestroyStack(Entry& e) {
    // Awaited routines go before the ones awaiting them.
    for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
    e.stack.clear();
}

// Resumes the top of the stack and keeps going while routines finish or start children, so an
// awaited routine begins at once and its parent carries on in the same pass when it ends.
void RoutineScheduler::Advance(Entry& e) {
    // Tells Stop that a frame of this entry is executing and must not be destroyed yet.
    e.running = true;
    ++resumeDepth_;
    while (!e.stack.empty() && !e.stopped && e.ownerLife->alive) {
        Routine::Handle top = e.stack.back();
        top.resume();
        if (e.stopped) break;
        if (top.promise().child) {
            e.stack.push_back(top.promise().child);
            // Left set, the child would be pushed again the next time the parent suspends.
            top.promise().child = {};
            continue;
        }
        // Suspended without a child means a real wait, which Ready judges in a later pass.
        if (!top.done()) break;
        top.destroy();
        e.stack.pop_back();
        if (e.stack.empty()) break;
    }
    --resumeDepth_;
    e.running = false;
    // Covers a normal finish, a stop from within and the death of the owner; the last two may
    // leave frames to destroy.
    if (e.stopped || !e.ownerLife->alive || e.stack.empty()) {
        e.stopped = true;
        DestroyStack(e);
    }
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFramePass) const {
    // Only the top routine's wait counts, and the stack must not be empty.
    const Routine::Wait& w = e.stack.back().promise().wait;
    // The frame number is not checked here, so a wait asked during a frame ends in that frame's
    // own closing pass.
    if (endOfFramePass) return w.kind == WaitKind::EndOfFrame;
    const bool laterFrame = static_cast<int64_t>(time_.frameCount) > w.frameSet;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::ScaledSeconds:
            return laterFrame && time_.time >= w.until;
        case WaitKind::RealSeconds:
            return laterFrame && time_.unscaledTime >= w.until;
        case WaitKind::Condition:
            // The condition is not called in the frame that set it, and an empty one counts as
            // met.
            return laterFrame && (!w.condition || w.condition());
        case WaitKind::Async:
            // Unlike the other waits, this one ignores the frame number, so an operation already
            // done is picked up by the next per-frame pass.
            return !w.operation || w.operation->isDone();
    }
    return false;
}

void RoutineScheduler::Resume(bool endOfFramePass) {
    // Routines started during this pass wait for the next one.
    const size_t count = entries_.size();
    // An index stays usable when a resumed routine starts another and entries_ reallocates.
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->stopped || e->stack.empty()) continue;
        // The lifetime is tested first because owner may point to a destroyed component. A hidden
        // owner ends the routine rather than pausing it.
        if (!e->ownerLife->alive || !e->owner->gameObject().activeInHierarchy()) {
            e->stopped = true;
            DestroyStack(*e);
            continue;
        }
        if (Ready(*e, endOfFramePass)) Advance(*e);
    }
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() {
    Resume(false);
}
void RoutineScheduler::ResumeEndOfFrameWaits() {
    Resume(true);
}

void RoutineScheduler::Compact() {
    if (resumeDepth_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        return !e->running && (e->stopped || e->stack.empty());
    });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        // Ids start at 1, so an empty handle matches nothing.
        if (e->id == handle.id && !e->stopped) {
            e->stopped = true;
            if (!e->running) DestroyStack(*e);
        }
    }
}

// Names need not be unique: each live entry of this owner with that name is stopped.
void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_) {
        if (e->owner == &owner && e->name == name && !e->stopped) {
            e->stopped = true;
            if (!e->running) DestroyStack(*e);
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e->owner == &owner && !e->stopped) {
            e->stopped = true;
            if (!e->running) DestroyStack(*e);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (auto& e : entries_) {
        e->stopped = true;
        if (!e->running) DestroyStack(*e);
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // A stopped entry can stay in the list until the next Compact, so being found is not enough.
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->id == handle.id && !e->stopped && !e->stack.empty();
    });
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == &owner && e->name == name && !e->stopped && !e->stack.empty();
    });
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopped && !e->stack.empty();
    }));
}

}  // namespace engine
