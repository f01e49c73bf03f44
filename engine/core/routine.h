#pragma once
// Routines: work spread over frames, written as C++20 coroutines owned by a component.
//
//   Routine Blink() {
//       while (true) {
//           co_await WaitSeconds(0.5f);
//           Toggle();
//       }
//   }
//   StartRoutine(Blink(), "Blink");
//
// A routine may wait one frame, to the end of the frame, scaled or real seconds, a condition,
// another routine (started at once and awaited), or an asynchronous operation.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// Anything finishing on a later frame (a background scene load, a web request).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition, Async };

struct WaitNextFrame {};
struct WaitEndOfFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
// These two own resources, so they have constructors: GCC 12 destroys an aggregate temporary
// made inside a co_await expression twice.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};
struct WaitFor {
    explicit WaitFor(std::shared_ptr<const AsyncOperation> op) : operation(std::move(op)) {}
    std::shared_ptr<const AsyncOperation> operation;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        WaitKind kind = WaitKind::None;
        double until = 0;       // scaled or real time to resume at
        int64_t frameSet = -1;  // frame-bound waits never finish in the frame they began
        std::function<bool()> condition;
        std::shared_ptr<const AsyncOperation> operation;
    };

    struct promise_type {
        Wait wait;
        Handle child;  // a routine awaited by this one, handed to the scheduler

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitNextFrame);
        std::suspend_always await_transform(WaitEndOfFrame);
        std::suspend_always await_transform(const WaitSeconds& w);
        std::suspend_always await_transform(const WaitRealSeconds& w);
        std::suspend_always await_transform(const WaitUntil& w);
        std::suspend_always await_transform(const WaitFor& w);
        std::suspend_always await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine; reads as not running once it ends or is stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
