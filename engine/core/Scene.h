#pragma once
// The one scene: owns the entities, runs the frame loop, and holds the clocks, the scheduler,
// the routines, the systems and the resource store. The scene object itself outlives reloads;
// only its entities are rebuilt.
//
// One frame, in this order (FramePhase names the phases):
//   frame begin (input) -> start hooks -> for each fixed step due (none at time scale 0):
//   physics ticks, physics step, trigger/contact callbacks -> frame ticks -> due delayed calls,
//   then routines -> animation systems -> late frame ticks -> GUI -> render -> end of frame:
//   pending destroys, then a requested reload.
// Each tick pass walks the components that existed when the pass began: what is added during a
// pass starts on the next one, what is destroyed (itself, or its entity or an ancestor) is
// skipped once destruction is requested. A pass visits only the components whose type overrides
// its hook, in the order they were added.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace fp {

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- Building -------------------------------------------------------------------------
    // Clears the scene and builds it with `builder`; Reload runs the same builder again.
    void Load(Builder builder);
    // Destroys every entity (destroy hooks run) at the end of this frame and builds the scene
    // again. Process-wide state is untouched.
    void Reload();
    // Runs `build` with hooks held back; everything it created goes live when it returns.
    void Build(const std::function<void()>& build);

    Entity& CreateEntity(std::string name = "Entity", Transform* parent = nullptr);
    Entity& Instantiate(const Template& recipe, Transform* parent = nullptr);
    Entity& Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
    // Null (with an error in the log) when the resource store has no such template.
    Entity* Instantiate(const std::string& templateName, Transform* parent = nullptr);

    // Entities or components; deferred to the end of the frame, or `delay` scaled seconds later.
    // Destroying an entity destroys everything below it. The transform cannot be destroyed alone.
    void Destroy(Object& object, float delay = 0);

    // --- Running --------------------------------------------------------------------------
    // One frame that took `unscaledDeltaTime` real seconds.
    void Frame(float unscaledDeltaTime);
    void Step(int frames, float frameSeconds = kDefaultFrameSeconds);
    // Frames of `frameSeconds` until `seconds` of real time have passed (the last one shorter).
    void Advance(float seconds, float frameSeconds = kDefaultFrameSeconds);
    static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }
    ResourceStore& resources() { return resources_; }
    Layers& layers() { return layers_; }

    // --- Systems --------------------------------------------------------------------------
    // One system per type; the scene keeps it alive. Systems run in the order they were added.
    template <typename T>
    T& AddSystem(std::shared_ptr<T> system) {
        T& ref = *system;
        systemsByType_[std::type_index(typeid(T))] = system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <typename T>
    T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // The system of that type, created on first use.
    template <typename T>
    T& EnsureSystem() {
        if (T* existing = GetSystem<T>()) return *existing;
        return AddSystem(std::make_shared<T>());
    }

    // --- Queries --------------------------------------------------------------------------
    const std::vector<std::unique_ptr<Entity>>& roots() const { return roots_; }
    // Components of a type on active entities (all entities when asked), in hierarchy order.
    // What is already being destroyed is left out, so "find and destroy" cannot hit it twice.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots_) {
            for (T* candidate : root->GetComponentsInChildren<T>(includeInactive)) {
                if (!IsBeingDestroyed(*candidate)) found.push_back(candidate);
            }
        }
        return found;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (T* found = FirstInTree<T>(*root, includeInactive)) return found;
        }
        return nullptr;
    }
    // Destruction asked for on the component, its entity or an ancestor.
    static bool IsBeingDestroyed(const Component& component);
    static bool IsBeingDestroyed(const Entity& entity);
    // First active entity with the tag, or null.
    Entity* FindWithTag(const std::string& tag) const;
    std::vector<Entity*> FindEntitiesWithTag(const std::string& tag) const;
    // An active entity by name, or by a path from a root ("World/Player").
    Entity* Find(const std::string& nameOrPath) const;

    // Entities being built right now (inside Build or Instantiate) have not gone live yet.
    bool IsBuilding() const { return buildDepth_ > 0; }

    // Components on the list of that hook (those whose type overrides it), including ones
    // destroyed this frame and not yet swept out.
    std::size_t TickListSize(TickHook hook) const {
        return tickLists_[static_cast<std::size_t>(hook)].size();
    }

private:
    friend class Entity;
    friend class Component;
    friend class Transform;

    // Depth first, stopping at the first match that is not being destroyed.
    template <typename T>
    static T* FirstInTree(const Entity& entity, bool includeInactive) {
        if (!includeInactive && !entity.activeSelf()) return nullptr;
        if (entity.IsDestroyRequested()) return nullptr;  // ancestors were checked on the way down
        for (const auto& component : entity.components()) {
            auto* match = dynamic_cast<T*>(component.get());
            if (match && !match->IsDestroyRequested()) return match;
        }
        for (int i = 0; i < entity.childCount(); ++i) {
            if (T* found = FirstInTree<T>(entity.GetChild(i), includeInactive)) return found;
        }
        return nullptr;
    }

    void RunSystems(FramePhase phase, float deltaTime);
    void RunStarts();
    template <typename Call>
    void TickPass(TickHook hook, Call call);
    static void PrefetchPose(const Component& component);
    void FlushDestroys();
    void DestroyNow(Entity& entity);
    // Its components and those below it tick no more this frame.
    static void MarkDoomed(Entity& entity);
    void DestroyNow(Component& component);
    void ClearEntities();
    void ReleaseGraveyard();

    // Lifecycle plumbing used by Entity and Component.
    void RegisterComponent(Component& component);
    void RefreshHierarchy(Entity& entity);
    void RefreshComponent(Component& component);
    void OnHierarchyDeactivated(Entity& entity);
    std::unique_ptr<Entity> DetachEntity(Entity& entity);
    void AdoptEntity(std::unique_ptr<Entity> entity, Entity* parent);

    Time time_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    ResourceStore resources_;
    Layers layers_;
    Builder builder_;
    bool reloadRequested_ = false;

    std::vector<std::unique_ptr<Entity>> roots_;
    // Per hook, the components overriding it in order of addition. Destroyed ones stay in
    // place until the end of the frame (their memory waits in the graveyard until then).
    std::array<std::vector<Component*>, kTickHookCount> tickLists_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> awakeQueue_;  // held back while building
    int buildDepth_ = 0;

    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    bool componentsDirty_ = false;
    // Destroyed this frame; freed once the component list no longer points at them.
    std::vector<std::unique_ptr<Entity>> graveyard_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;

    std::vector<std::shared_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, std::shared_ptr<SceneSystem>> systemsByType_;
};

}  // namespace fp
