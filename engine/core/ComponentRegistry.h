#pragma once
// The components a system drives, held as checked handles. Walks go over a snapshot, so a
// component that joins or leaves during a walk changes the next walk only, and one destroyed
// meanwhile is simply skipped.
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace fp {

template <typename T>
class ComponentRegistry {
public:
    void Add(T& component) {
        if (!Contains(component)) items_.emplace_back(&component);
    }
    void Remove(T& component) {
        std::erase_if(items_, [&](const Ref<T>& ref) { return !ref || ref.Get() == &component; });
    }
    bool Contains(const T& component) const {
        return std::any_of(items_.begin(), items_.end(),
                           [&](const Ref<T>& ref) { return ref.Get() == &component; });
    }
    void Clear() { items_.clear(); }

    // Calls `visit` on every registered component that is enabled, on an active entity and not
    // being destroyed.
    template <typename Visit>
    void ForEachLive(Visit visit) const {
        std::vector<Ref<T>> snapshot = items_;
        for (const Ref<T>& ref : snapshot) {
            T* component = ref.Get();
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
    std::vector<Ref<T>> items_;
};

}  // namespace fp
