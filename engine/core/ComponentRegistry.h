#pragma once
// The components a system drives, held as checked handles. A walk sees the components that were
// registered when it began: one that joins during a walk is first visited by the next walk, one
// that leaves is still visited by this walk (and gone from the next), and one destroyed meanwhile
// is simply skipped.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace fp {

template <typename T>
class ComponentRegistry {
public:
    void Add(T& component) {
        if (!Contains(component)) items_.push_back({Ref<T>(&component), false});
    }
    void Remove(T& component) {
        if (walks_ > 0) {
            // The running walk indexes the list; it is compacted when the walk ends.
            for (Item& item : items_) {
                if (item.ref.Get() == &component) item.removed = true;
            }
            removedDuringWalk_ = true;
            return;
        }
        std::erase_if(items_,
                      [&](const Item& item) { return !item.ref || item.ref.Get() == &component; });
    }
    bool Contains(const T& component) const {
        return std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
            return !item.removed && item.ref.Get() == &component;
        });
    }
    void Clear() {
        if (walks_ > 0) {
            for (Item& item : items_) item.removed = true;
            removedDuringWalk_ = true;
            return;
        }
        items_.clear();
    }

    // Calls `visit` on every registered component that is enabled, on an active entity and not
    // being destroyed.
    template <typename Visit>
    void ForEachLive(Visit visit) const {
        WalkGuard guard{*this};
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i) {
            T* component = items_[i].ref.Get();
            if (component && component->isActiveAndEnabled() && !component->IsDestroyRequested()) {
                visit(*component);
            }
        }
    }
    // Registered components still alive, in the order they joined.
    std::vector<T*> Live() const {
        std::vector<T*> live;
        ForEachLive([&](T& component) { live.push_back(&component); });
        return live;
    }

private:
    struct Item {
        Ref<T> ref;
        bool removed;  // left during a walk; still visited by that walk
    };
    struct WalkGuard {
        const ComponentRegistry& registry;
        explicit WalkGuard(const ComponentRegistry& r) : registry(r) { ++registry.walks_; }
        ~WalkGuard() {
            if (--registry.walks_ == 0 && registry.removedDuringWalk_) registry.Compact();
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;
    };

    void Compact() const {
        std::erase_if(items_, [](const Item& item) { return item.removed || !item.ref; });
        removedDuringWalk_ = false;
    }

    // Mutable so that a const walk can sweep out what left while it ran.
    mutable std::vector<Item> items_;
    mutable int walks_ = 0;
    mutable bool removedDuringWalk_ = false;
};

}  // namespace fp
