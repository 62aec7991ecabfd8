/*
 * Keeps delayed calls in one flat list and fires the due ones against the clock value passed to
 * Run. Cancelling only flags an entry, so it is safe from inside a running call; Run erases
 * flagged entries as its last step. Until then they still count in PendingCount, while IsPending
 * ignores them.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fp {

void Scheduler::Add(Component& owner, std::string name, double dueTime, double period,
                    std::function<void()> call) {
    entries_.push_back(
        {nextId_++, &owner, Ref<Component>(owner), std::move(name), dueTime, period, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, const std::string& name) {
    for (Entry& e : entries_) {
        if (e.owner == &owner && e.name == name) e.cancelled = true;
    }
}

void Scheduler::CancelAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner == &owner) e.cancelled = true;
    }
}

// The raw pointer only identifies the owner; the reference check keeps a dead owner's leftover
// entry from counting.
bool Scheduler::IsPending(const Component& owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == &owner && e.ownerRef && e.name == name;
    });
}

bool Scheduler::IsPending(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == &owner && e.ownerRef;
    });
}

void Scheduler::Clear() { entries_.clear(); }

Scheduler::Entry* Scheduler::FindById(std::uint64_t id) {
    for (Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

void Scheduler::Run(double now) {
    // Calls added while this runs wait for the next frame.
    const std::uint64_t firstNew = nextId_;
    // Each round fires an entry at most once. With period 0.5, due 1.0 and now 2.2, three rounds
    // fire for 1.0, 1.5 and 2.0, and the fourth finds nothing due.
    for (int round = 0; round < kMaximumCatchUp; ++round) {
        std::vector<std::pair<double, std::uint64_t>> due;
        for (const Entry& e : entries_) {
            if (!e.cancelled && e.id < firstNew && e.due <= now + Time::kDueTolerance) due.emplace_back(e.due, e.id);
        }
        if (due.empty()) break;
        // Earliest due time first; ties go by id, which is the order of addition.
        std::sort(due.begin(), due.end());
        for (const auto& [when, id] : due) {
            // Looked up by id because an earlier call may have grown or cleared the list.
            Entry* entry = FindById(id);
            if (!entry || entry->cancelled) continue;
            Component* owner = entry->ownerRef.Get();
            if (!owner) {
                entry->cancelled = true;
                continue;
            }
            // Copied: the call may add entries and move this one.
            std::function<void()> call = entry->call;
            std::string name = entry->name;
            // Rescheduled or retired before the call, so the call can cancel its own repeat, and a
            // single call no longer sees itself as pending. A period of 0 also means once.
            if (entry->period > 0) {
                entry->due += entry->period;
            } else {
                entry->cancelled = true;
            }
            try {
                call();
            } catch (const std::exception& error) {
                Log::Error("delayed call '", name, "' on ", owner->entity().name(),
                           " failed: ", error.what());
            } catch (...) {
                Log::Error("delayed call '", name, "' on ", owner->entity().name(), " failed");
            }
        }
    }
    // A repeating call still behind after the catch-up cap resumes from now.
    for (Entry& e : entries_) {
        // Drops the remaining backlog: at now 10 with period 0.001, the next firing is 10.001.
        if (!e.cancelled && e.period > 0 && e.due <= now + Time::kDueTolerance) e.due = now + e.period;
    }
    Compact();
}

void Scheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace fp
