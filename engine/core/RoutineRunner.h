#pragma once
// Owns the scene's suspended routines and resumes them when their wait is over.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace fp {

class Component;
class Time;

using RoutineId = std::uint64_t;

class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the body up to its first wait; answers 0 when it finished right away.
    RoutineId Start(Component& owner, Routine routine, const Time& time);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void Clear();
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

    void Run(const Time& time);

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Ref<Component> ownerRef;
        Routine::Handle handle;
        bool stopRequested = false;
    };
    // Resumes once; answers false when the routine is finished (and destroyed).
    bool Resume(Entry& entry, const Time& time);
    static void BeginWait(RoutineWait& wait, const Time& time);
    static bool IsReady(const RoutineWait& wait, const Time& time);
    bool IsOnStack(RoutineId id) const;
    void Compact();

    std::vector<Entry> entries_;
    std::vector<RoutineId> stack_;  // routines whose bodies are running right now
    RoutineId nextId_ = 1;
    int running_ = 0;  // while positive, entries are only marked, never erased
};

}  // namespace fp
