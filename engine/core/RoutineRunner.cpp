/*
 * Takes ownership of coroutine handles and resumes each when its wait is over. Start runs a body
 * at once to its first wait; Run later passes over the entries and hands the ready ones to Resume,
 * which either begins the next wait or destroys the finished coroutine. Bodies may call back in to
 * start or stop routines, so one that is on the stack is only marked, and entries are erased only
 * while nothing runs.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fp {

RoutineRunner::~RoutineRunner() { Clear(); }

RoutineId RoutineRunner::Start(Component& owner, Routine routine, const Time& time) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    RoutineId id = nextId_++;
    entries_.push_back({id, &owner, Ref<Component>(owner), handle});
    std::size_t index = entries_.size() - 1;
    // Entries only move on compaction, which waits while anything runs.
    ++running_;
    bool alive = Resume(entries_[index], time);
    --running_;
    if (running_ == 0) Compact();
    return alive ? id : 0;
}

bool RoutineRunner::Resume(Entry& entry, const Time& time) {
    // The body can grow entries_ and move its elements, leaving the entry reference dangling, so
    // the id and handle are copied out first and the entry is looked up again afterwards.
    RoutineId id = entry.id;
    Routine::Handle handle = entry.handle;
    stack_.push_back(id);
    handle.resume();
    stack_.pop_back();
    // The body may have started routines (entries_ grew) or stopped itself.
    Entry* self = nullptr;
    for (Entry& e : entries_) {
        if (e.id == id) self = &e;
    }
    bool finished = handle.done() || !self || self->stopRequested;
    // The promise turns an escaped exception into a flag and the body then counts as done, so the
    // failure is reported here and does not reach the caller.
    if (handle.done() && handle.promise().failed) {
        Log::Error("routine on ", self && self->ownerRef ? self->ownerRef->entity().name() : "?",
                   " ended with an exception");
    }
    if (finished) {
        handle.destroy();
        if (self) self->handle = {};
        return false;
    }
    BeginWait(handle.promise().wait, time);
    return true;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id != id || !e.handle) continue;
        if (IsOnStack(id)) {
            e.stopRequested = true;  // destroyed once its body has suspended
        } else {
            e.handle.destroy();
            e.handle = {};
        }
    }
    if (running_ == 0) Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
    // The ids are gathered first because Stop may compact entries_, which would break a loop over
    // it.
    std::vector<RoutineId> ids;
    for (const Entry& e : entries_) {
        if (e.owner == &owner && e.handle) ids.push_back(e.id);
    }
    for (RoutineId id : ids) Stop(id);
}

void RoutineRunner::Clear() {
    for (Entry& e : entries_) {
        if (e.handle && !IsOnStack(e.id)) {
            e.handle.destroy();
            e.handle = {};
        } else if (e.handle) {
            e.stopRequested = true;
        }
    }
    // While a body runs the entries must stay in place, since Run may still be indexing into them.
    if (running_ == 0) entries_.clear();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.id == id && e.handle && !e.stopRequested;
    });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.handle && !e.stopRequested;
    }));
}

void RoutineRunner::BeginWait(RoutineWait& wait, const Time& time) {
    wait.begun = true;
    wait.startedFrame = time.frameCount();
    // A wait of 0.25 begun at time 2.0 is due at 2.25. The real-time case below does the same sum
    // on the unscaled clock, so the time scale does not touch it.
    if (wait.kind == RoutineWait::Kind::kScaledSeconds) wait.resumeAt = time.time() + wait.seconds;
    if (wait.kind == RoutineWait::Kind::kRealSeconds) {
        wait.resumeAt = time.unscaledTime() + wait.seconds;
    }
}

bool RoutineRunner::IsReady(const RoutineWait& wait, const Time& time) {
    // Every wait lasts at least until the next frame.
    if (time.frameCount() <= wait.startedFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::kNone:
        case RoutineWait::Kind::kNextFrame: return true;
        case RoutineWait::Kind::kScaledSeconds: return time.time() >= wait.resumeAt - Time::kDueTolerance;
        case RoutineWait::Kind::kRealSeconds: return time.unscaledTime() >= wait.resumeAt - Time::kDueTolerance;
        case RoutineWait::Kind::kCondition: return !wait.condition || wait.condition();
    }
    return true;
}

void RoutineRunner::Run(const Time& time) {
    ++running_;
    // Routines started during this pass lie beyond count; their bodies have already run to their
    // first wait and are looked at from the next pass on.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle || entries_[i].stopRequested) continue;
        // The body may use its component through this, so once the owner is gone the coroutine is
        // destroyed, not resumed.
        if (!entries_[i].ownerRef) {
            entries_[i].handle.destroy();
            entries_[i].handle = {};
            continue;
        }
        if (!IsReady(entries_[i].handle.promise().wait, time)) continue;
        Resume(entries_[i], time);
    }
    --running_;
    if (running_ == 0) Compact();
}

bool RoutineRunner::IsOnStack(RoutineId id) const {
    return std::find(stack_.begin(), stack_.end(), id) != stack_.end();
}

void RoutineRunner::Compact() {
    for (Entry& e : entries_) {
        if (e.handle && e.stopRequested && !IsOnStack(e.id)) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace fp
