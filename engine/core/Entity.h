#pragma once
// A node of the scene: a transform, an active flag, a tag, a layer and components. Entities are
// owned by their parent (roots by the scene); refer to them with Ref<Entity>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace fp {

class Scene;

class Entity final : public Object {
public:
    Entity(Scene& scene, std::string name);
    ~Entity() override;

    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31; other values are refused with an error in the log.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor too; kept up to date as flags and parents change.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the enable/disable hooks of everything below that changes state.
    void SetActive(bool active);

    Entity* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Entity& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }

    // Adds a component; on a live entity its OnCreate and OnEnable run before this returns.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->tickHooks_ = Component::TickHooksOf<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }
    // Depth first, this entity first; inactive entities are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This entity first, then up towards the root.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Entity* e = this; e; e = e->parent_) {
            if (T* found = e->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler of that name on every component of this entity; answers whether any had
    // one.
    bool SendMessage(const std::string& message);

    // "Model/Head" style lookup below this entity.
    Entity* FindChild(const std::string& path) const;
    // Slash-separated names from the root ("World/Player/Model").
    std::string Path() const;

private:
    friend class Scene;
    friend class Transform;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    // After this entity's active flag or parent changed: works out the cached state here and
    // below.
    void RefreshActiveInHierarchy();

    Scene* scene_;
    Transform* transform_;
    Entity* parent_ = nullptr;
    std::vector<std::unique_ptr<Entity>> children_;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <typename T>
T* Component::GetComponent() const {
    return entity_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return entity_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return entity_->GetComponentInParent<T>();
}

}  // namespace fp
