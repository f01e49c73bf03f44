#pragma once
// Runs the routines of every component. Each started routine is a stack: the routine at the top
// is the one being awaited by the one beneath it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine, std::string name);
    void Stop(RoutineHandle handle);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    bool IsRunning(const Component& owner, std::string_view name) const;
    size_t runningCount() const;

    // Resumes the routines whose waits are over: the per-frame pass after the per-frame steps,
    // and the end-of-frame pass after rendering.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    // The wait a suspending routine asked for; used by the routine's promise.
    static const Time& CurrentTime();

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Lifetime> ownerLife;
        const Component* owner;
        std::string name;
        std::vector<Routine::Handle> stack;
        bool running = false;
        bool stopped = false;
    };

    bool Ready(const Entry& e, bool endOfFramePass) const;
    void Advance(Entry& e);
    void Resume(bool endOfFramePass);
    void Compact();
    static void DestroyStack(Entry& e);

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
