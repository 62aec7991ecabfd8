#pragma once
// A behaviour attached to an entity. Subclasses override the hooks they need; the scene calls
// them in the order its frame loop names (see Scene.h).
//
// Lifecycle: OnCreate once, when the component is first live (added to an entity that is active
// in the hierarchy, or its entity first becomes so). OnEnable/OnDisable follow `enabled` and the
// entity's active state. OnStart once, before the first frame tick, when enabled and active.
// OnDestroy when it is destroyed, if OnCreate ran. Inactive entities and disabled components get
// no ticks.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

namespace fp {

class Entity;
class Transform;
class Scene;
class Collider;
struct Contact;

// The hooks the scene calls every frame or fixed step. It keeps one list per hook, holding only
// the components whose type overrides it.
enum class TickHook : std::uint8_t { kPhysicsTick, kFrame, kLateFrame, kGui };
inline constexpr int kTickHookCount = 4;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    Entity& entity() const { return *entity_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an entity that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Shortcuts to the entity's component queries.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Delayed and repeating calls by name, on scaled time.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    template <typename C>
    void Invoke(const std::string& name, float delay, void (C::*method)()) {
        Invoke(name, delay, BindMethod(method));
    }
    void InvokeRepeating(const std::string& name, float firstDelay, float period,
                         std::function<void()> call);
    template <typename C>
    void InvokeRepeating(const std::string& name, float firstDelay, float period,
                         void (C::*method)()) {
        InvokeRepeating(name, firstDelay, period, BindMethod(method));
    }
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Timed routines; they stop when this component is destroyed or its entity deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Named message handlers, called by Entity::SendMessage (clip events use this).
    void SetMessageHandler(const std::string& message, std::function<void()> handler);
    bool HandleMessage(const std::string& message);

protected:
    // Hooks. The scene calls them; subclasses override what they need.
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsTick() {}
    virtual void OnGui() {}

public:
    // Physics callbacks, called by the physics module after each step. `own` is the receiver's
    // collider that was touched (its entity's, or a child's when the receiver owns the body);
    // contacts carry it as Contact::thisCollider.
    virtual void OnTriggerEnter(Collider& /*own*/, Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*own*/, Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*own*/, Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactExit(const Contact& /*contact*/) {}

private:
    friend class Entity;
    friend class Scene;

    template <typename C>
    std::function<void()> BindMethod(void (C::*method)()) {
        static_assert(std::is_base_of_v<Component, C>);
        C* self = static_cast<C*>(this);
        return [self, method] { (self->*method)(); };
    }

    // Ticks only reach components that are live, have started and are not being destroyed.
    bool CanTick() const { return started_ && live_ && !doomed_ && !IsDestroyRequested(); }

    // Which tick hooks T overrides, one bit per TickHook. An override this cannot see (hidden
    // behind an overload, say) counts as one: that costs a call that does nothing, never a
    // missed tick.
    template <typename T>
    static constexpr std::uint8_t TickHooksOf() {
        using Hook = void (Component::*)();
        constexpr bool physics = !requires {
            requires std::is_same_v<decltype(&T::OnPhysicsTick), Hook>;
        };
        constexpr bool frame = !requires {
            requires std::is_same_v<decltype(&T::OnFrame), Hook>;
        };
        constexpr bool late = !requires {
            requires std::is_same_v<decltype(&T::OnLateFrame), Hook>;
        };
        constexpr bool gui = !requires {
            requires std::is_same_v<decltype(&T::OnGui), Hook>;
        };
        return static_cast<std::uint8_t>(physics << static_cast<int>(TickHook::kPhysicsTick) |
                                         frame << static_cast<int>(TickHook::kFrame) |
                                         late << static_cast<int>(TickHook::kLateFrame) |
                                         gui << static_cast<int>(TickHook::kGui));
    }
    bool Overrides(TickHook hook) const { return (tickHooks_ >> static_cast<int>(hook)) & 1u; }

    Entity* entity_ = nullptr;
    // The entity's, kept here too: ticks reach them without a trip through the entity.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;  // OnCreate has run
    bool live_ = false;     // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool heldBack_ = false;   // added while a recipe builds: no hooks until it finishes
    bool destroyed_ = false;  // destroy hooks have run
    bool doomed_ = false;     // its entity or an ancestor is to be destroyed at the frame's end
    std::uint8_t tickHooks_ = 0;
    std::unordered_map<std::string, std::function<void()>> messageHandlers_;
};

}  // namespace fp
