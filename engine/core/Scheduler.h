#pragma once
// Named delayed and repeating calls, per component, on scaled time.
//
// Run collects what is due, then calls it: a call cancelled meanwhile does not run, the owner is
// checked at fire time (a destroyed owner's calls are dropped), and a call that throws is logged
// without stopping the others. A repeating call that fell several periods behind fires once per
// period missed, capped so a tiny period cannot stall a frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace fp {

class Component;

class Scheduler {
public:
    // period < 0 means a single call.
    void Add(Component& owner, std::string name, double dueTime, double period,
             std::function<void()> call);
    void Cancel(const Component& owner, const std::string& name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, const std::string& name) const;
    bool IsPending(const Component& owner) const;
    void Clear();

    // Fires everything due at or before `now` (scaled seconds).
    void Run(double now);

    std::size_t PendingCount() const { return entries_.size(); }

    static constexpr int kMaximumCatchUp = 100;

private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Ref<Component> ownerRef;
        std::string name;
        double due;
        double period;
        std::function<void()> call;
        bool cancelled = false;
    };
    Entry* FindById(std::uint64_t id);
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace fp
