/*
 * Turns each co_await in a routine into a record in its promise, and manages ownership of the
 * coroutine frame. Every await_transform suspends unconditionally, so control goes back to the
 * scheduler, which reads the wait or the child to decide what to resume and when.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace engine {
namespace {

Routine::Wait FrameWait(WaitKind kind) {
    Routine::Wait w;
    w.kind = kind;
    // Asked between frames, the next frame to run may already finish the wait.
    const Time& t = RoutineScheduler::CurrentTime();
    // Asked during frame 10, this stores 10 and the wait needs frame 11; asked between frames at
    // count 10, it stores 9.
    w.frameSet = static_cast<int64_t>(t.frameCount) - (t.inFrame ? 0 : 1);
    return w;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Game code does not throw; a throwing routine is a programming error worth stopping on.
    log::Error("a routine threw an exception");
    std::terminate();
}

std::suspend_always Routine::promise_type::await_transform(WaitNextFrame) {
    wait = FrameWait(WaitKind::NextFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitEndOfFrame) {
    wait = FrameWait(WaitKind::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitSeconds& w) {
    wait = FrameWait(WaitKind::ScaledSeconds);
    // An absolute deadline: 0.5 seconds asked at time 12 ends in the first eligible frame at or
    // after 12.5.
    wait.until = RoutineScheduler::CurrentTime().time + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitRealSeconds& w) {
    wait = FrameWait(WaitKind::RealSeconds);
    wait.until = RoutineScheduler::CurrentTime().unscaledTime + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitUntil& w) {
    wait = FrameWait(WaitKind::Condition);
    wait.condition = w.condition;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitFor& w) {
    wait = FrameWait(WaitKind::Async);
    wait.operation = w.operation;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& routine) {
    wait = Wait{};
    // Release empties the Routine, so its destructor does not destroy the frame the scheduler is
    // about to run.
    child = routine.Release();
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far would leak if it were merely overwritten.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
