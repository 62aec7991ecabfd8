/*
 * Runs a tree of entities: builds it, calls the components' hooks in a fixed frame order and takes
 * it down again. Build holds new components back until the outermost build ends, then
 * RefreshComponent brings them to life; RefreshHierarchy applies the same step down a subtree.
 * Frame advances the clock, runs the passes and leaves queued removals to FlushDestroys near its
 * end. Destroyed objects wait in a graveyard until the tick lists have dropped them, because those
 * lists hold raw pointers.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace fp {

Scene::Scene() = default;

Scene::~Scene() {
    // Entities go first, since ClearEntities still calls OnSceneCleared on the systems.
    ClearEntities();
    systemsByType_.clear();
    systems_.clear();
}

// --- Building ---------------------------------------------------------------------------------

void Scene::Load(Builder builder) {
    // The builder is kept so that a reload can run it again on an empty scene.
    builder_ = std::move(builder);
    ClearEntities();
    if (builder_) Build([this] { builder_(*this); });
}

// Only sets a flag, so it can be called from a hook: Frame does the rebuild after its passes are
// over, when no tick is walking the lists.
void Scene::Reload() { reloadRequested_ = true; }

void Scene::Build(const std::function<void()>& build) {
    // Lowers the depth even when the build throws. Otherwise the count would stay above 0 and
    // later components would be held back for good.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    };
    {
        ++buildDepth_;
        DepthGuard guard{buildDepth_};
        build();
    }
    // A nested build, such as Instantiate called inside a Load, takes the depth from 2 back to 1
    // and returns here, leaving its components to the outer build.
    if (buildDepth_ > 0) return;
    std::vector<Ref<Component>> held;
    // The queue is swapped out because the hooks called below may build more and refill it.
    held.swap(awakeQueue_);
    // The marks are lifted from the whole batch before the first hook runs, so a hook that touches
    // another component of the batch finds it ready to be refreshed.
    for (auto& ref : held) {
        if (Component* component = ref.Get()) component->heldBack_ = false;
    }
    for (auto& ref : held) {
        if (Component* component = ref.Get()) RefreshComponent(*component);
    }
}

Entity& Scene::CreateEntity(std::string name, Transform* parent) {
    auto entity = std::make_unique<Entity>(*this, std::move(name));
    // Moving the unique_ptr does not move the entity, so this reference stays good after the tree
    // takes ownership.
    Entity& ref = *entity;
    AdoptEntity(std::move(entity), parent ? &parent->entity() : nullptr);
    return ref;
}

Entity& Scene::Instantiate(const Template& recipe, Transform* parent) {
    Entity* created = nullptr;
    // Run as a build so that no creation hook fires before the recipe has finished the entity with
    // its components and children.
    Build([&] {
        created = &CreateEntity(recipe.name, parent);
        if (recipe.build) recipe.build(*created);
    });
    return *created;
}

Entity& Scene::Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                           Transform* parent) {
    Entity* created = nullptr;
    Build([&] {
        created = &CreateEntity(recipe.name, parent);
        if (recipe.build) recipe.build(*created);
        // Set after the recipe, so it overrides any pose given there, and still inside the build,
        // so the creation hooks already see the final pose.
        created->transform().SetPositionAndRotation(position, rotation);
    });
    return *created;
}

Entity* Scene::Instantiate(const std::string& templateName, Transform* parent) {
    const Template* recipe = resources_.FindTemplate(templateName);
    if (!recipe) {
        Log::Error("no template named '", templateName, "'");
        return nullptr;
    }
    return &Instantiate(*recipe, parent);
}

// Queues the object; removal itself happens in FlushDestroys. Without a delay the request flag is
// raised at once, so queries skip the object for the rest of the frame. With one, the object
// carries on as normal until it is due: asked at time 3.0 with a delay of 0.5, it goes in the
// first flush at or after 3.5.
void Scene::Destroy(Object& object, float delay) {
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error("a transform cannot be destroyed on its own; destroy its entity");
        return;
    }
    if (delay <= 0) {
        object.destroyRequested_ = true;
        if (auto* entity = dynamic_cast<Entity*>(&object)) MarkDoomed(*entity);
    }
    // Held by Ref, since the object may be gone before its time comes, for instance along with its
    // parent.
    pendingDestroys_.push_back({Ref<Object>(object), time_.time_ + (delay > 0 ? delay : 0)});
}

// --- Lifecycle plumbing -----------------------------------------------------------------------

void Scene::RegisterComponent(Component& component) {
    // A component joins only the lists of hooks it overrides, so a pass spends no time on empty
    // ones. It is listed even while inactive; TickPass asks CanTick each time.
    for (int hook = 0; hook < kTickHookCount; ++hook) {
        if (component.Overrides(static_cast<TickHook>(hook))) {
            tickLists_[static_cast<std::size_t>(hook)].push_back(&component);
        }
    }
    if (buildDepth_ > 0) {
        component.heldBack_ = true;
        awakeQueue_.emplace_back(component);
        return;
    }
    RefreshComponent(component);
}

// Brings a component's state in line with its flags and its entity, and calls the hooks that the
// change requires. Calling it again with nothing changed does nothing more, so callers need not
// know the previous state. OnCreate runs once, the first time the entity is active, even if the
// component itself is disabled. OnEnable and OnDisable then alternate with live_.
void Scene::RefreshComponent(Component& c) {
    if (c.heldBack_ || c.destroyed_ || dynamic_cast<Transform*>(&c)) return;
    if (!c.entity_->activeInHierarchy()) {
        // An inactive entity ends its components' routines for good. Disabling just the component,
        // handled further down, leaves them running.
        routines_.StopAll(c);
        if (c.live_) {
            c.live_ = false;
            c.OnDisable();
        }
        return;
    }
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
        if (c.destroyed_) return;
    }
    // The creation hook may have changed the flags; act on what holds now.
    bool wanted = c.enabled_ && c.entity_->activeInHierarchy();
    if (wanted && !c.live_) {
        // Set before the hook is called, so a refresh triggered from inside OnEnable does not
        // enable it a second time.
        c.live_ = true;
        // OnStart is owed once in a lifetime, and the two flags keep a component that is switched
        // off and on before its start from being queued twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(c);
        }
        c.OnEnable();
    } else if (!wanted && c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
}

void Scene::RefreshHierarchy(Entity& entity) {
    // Hooks may add or destroy components and children, so the walk goes over weak copies and
    // skips what has died meanwhile. An entity's own components come before its children.
    std::vector<Ref<Component>> components;
    for (const auto& component : entity.components_) components.emplace_back(component.get());
    for (auto& ref : components) {
        if (Component* component = ref.Get()) RefreshComponent(*component);
    }
    std::vector<Ref<Entity>> children;
    for (const auto& child : entity.children_) children.emplace_back(child.get());
    for (auto& ref : children) {
        if (Entity* child = ref.Get()) RefreshHierarchy(*child);
    }
}

// Takes the entity out of its parent's list, or out of roots_ when it has no parent, and it must
// be in that list. The caller receives the only owning pointer, so dropping the result deletes the
// entity with its subtree.
std::unique_ptr<Entity> Scene::DetachEntity(Entity& entity) {
    auto& list = entity.parent_ ? entity.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<Entity>& e) { return e.get() == &entity; });
    std::unique_ptr<Entity> owned = std::move(*it);
    list.erase(it);
    entity.parent_ = nullptr;
    entity.RefreshActiveInHierarchy();
    return owned;
}

void Scene::AdoptEntity(std::unique_ptr<Entity> entity, Entity* parent) {
    entity->parent_ = parent;
    entity->RefreshActiveInHierarchy();
    (parent ? parent->children_ : roots_).push_back(std::move(entity));
}

// --- Destruction ------------------------------------------------------------------------------

void Scene::MarkDoomed(Entity& entity) {
    // Marks the components of the whole subtree as soon as the destroy is asked for, while their
    // hooks wait for the flush. Child entities do not get the request flag here, which is why
    // IsBeingDestroyed walks up the parents.
    for (const auto& component : entity.components_) component->doomed_ = true;
    for (const auto& child : entity.children_) MarkDoomed(*child);
}

namespace {
// Only gathers the components, parents before children; the marking is done by the caller.
void MarkDead(Entity& entity, std::vector<Component*>& hooks) {
    for (const auto& component : entity.components()) hooks.push_back(component.get());
    for (int i = 0; i < entity.childCount(); ++i) MarkDead(entity.GetChild(i), hooks);
}
}  // namespace

void Scene::DestroyNow(Component& c) {
    c.destroyRequested_ = true;
    // Guards the hooks against running twice. OnDisable comes before OnDestroy, and OnDestroy is
    // called only if OnCreate was.
    if (!c.destroyed_) {
        c.destroyed_ = true;
        if (c.live_) {
            c.live_ = false;
            c.OnDisable();
        }
        if (c.created_ && !dynamic_cast<Transform*>(&c)) c.OnDestroy();
    }
    // Cancelled after the hooks, so anything they scheduled or started is dropped too.
    scheduler_.CancelAll(c);
    routines_.StopAll(c);
}

void Scene::DestroyNow(Entity& entity) {
    // Works in stages over the whole subtree: flag the entities, run the hooks, then end the
    // liveness. While the hooks run, references between the doomed objects still resolve;
    // afterwards they read as none together, although the memory stays until the graveyard is
    // released.
    std::vector<Component*> components;
    MarkDead(entity, components);
    for (Component* c : components) c->entity_->destroyRequested_ = true;
    for (Component* c : components) DestroyNow(*c);
    for (Component* c : components) c->liveness()->alive = false;
    for (Component* c : components) c->entity_->liveness()->alive = false;
    componentsDirty_ = true;
    graveyard_.push_back(DetachEntity(entity));
}

void Scene::FlushDestroys() {
    // Destroy hooks may ask for more destroys; those run in this flush too.
    for (int round = 0; round < 64 && !pendingDestroys_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& pending : pendingDestroys_) {
            (pending.due <= time_.time_ + Time::kDueTolerance ? due : later).push_back(std::move(pending));
        }
        // The undue ones go back before any hook runs, so new requests are appended to them and
        // looked at in the next round. The cap of 64 rounds stops a chain of destroys that keeps
        // feeding itself; what is left waits for the next flush.
        pendingDestroys_.swap(later);
        if (due.empty()) break;
        for (auto& pending : due) {
            // Reads as null when the object was queued twice or went earlier with its parent.
            Object* object = pending.object.Get();
            if (!object) continue;
            if (auto* entity = dynamic_cast<Entity*>(object)) {
                DestroyNow(*entity);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyNow(*component);
                component->liveness()->alive = false;
                componentsDirty_ = true;
                auto& owned = component->entity_->components_;
                // Looked up only now, because the hooks above may have changed the list.
                auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) {
                    return c.get() == component;
                });
                if (it != owned.end()) {
                    graveyardComponents_.push_back(std::move(*it));
                    owned.erase(it);
                }
            }
        }
    }
    ReleaseGraveyard();
}

void Scene::ReleaseGraveyard() {
    // The lists must be purged before the memory goes, since the test reads each component's
    // liveness. The flag saves the scan in frames where nothing was destroyed.
    if (componentsDirty_) {
        for (auto& list : tickLists_) {
            std::erase_if(list, [](Component* c) { return !c->liveness()->alive; });
        }
        componentsDirty_ = false;
    }
    graveyard_.clear();
    graveyardComponents_.clear();
}

void Scene::ClearEntities() {
    // Queued destroys are pointless now that the whole tree goes. Roots leave from the back until
    // none remain, which also takes in entities created by the destroy hooks.
    pendingDestroys_.clear();
    while (!roots_.empty()) DestroyNow(*roots_.back());
    ReleaseGraveyard();
    for (auto& list : tickLists_) list.clear();
    startQueue_.clear();
    awakeQueue_.clear();
    scheduler_.Clear();
    routines_.Clear();
    // Systems outlive the entities and are told last, when there is nothing left to refer to.
    for (auto& system : systems_) system->OnSceneCleared(*this);
}

// --- Running ----------------------------------------------------------------------------------

void Scene::RunSystems(FramePhase phase, float deltaTime) {
    // An index with a fresh size check lets a system add another while the pass runs; the new one
    // is run in the same pass.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Run(phase, *this, deltaTime);
}

void Scene::RunStarts() {
    // Starts may make more components live; they start in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c || c->started_) continue;
        // Cleared even when the start is put off, so that RefreshComponent can queue the component
        // again.
        c->startQueued_ = false;
        if (!c->live_ || c->IsDestroyRequested()) continue;  // queued again when live again
        c->started_ = true;
        c->OnStart();
    }
    startQueue_.clear();
}

namespace {
// Components lie wherever they were allocated, and a tick reads the start of the object and
// its flags: ask for them a few components ahead, so the pass does not wait on each in turn.
constexpr std::size_t kPrefetchAhead = 12;
void Prefetch(const Component* component) {
    const char* bytes = reinterpret_cast<const char*>(component);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
}
}  // namespace

// Most ticks move their transform. Its pose follows the component part of the object; the
// pointer to it has arrived by the time this runs.
void Scene::PrefetchPose(const Component& component) {
    const char* pose = reinterpret_cast<const char*>(component.transform_) + sizeof(Component);
    __builtin_prefetch(pose, 1);
    // Asks for the last byte of the transform, in case the pose reaches into a further cache line.
    __builtin_prefetch(pose + sizeof(Transform) - sizeof(Component) - 1, 1);
}

template <typename Call>
void Scene::TickPass(TickHook hook, Call call) {
    // Components only leave the list at the end of the frame, so indices stay valid; those
    // added during the pass lie beyond `count`. The list may grow meanwhile: index it afresh.
    const std::vector<Component*>& list = tickLists_[static_cast<std::size_t>(hook)];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // At i = 10 this asks for component 22 and for the pose of component 16, whose own bytes
        // were asked for at i = 4. The pose needs that lead because its address is read out of the
        // component.
        if (i + kPrefetchAhead < count) Prefetch(list[i + kPrefetchAhead]);
        if (i + kPrefetchAhead / 2 < count) PrefetchPose(*list[i + kPrefetchAhead / 2]);
        Component* c = list[i];
        // Asked right before the call, since an earlier tick in this pass may have switched the
        // component off.
        if (c->CanTick()) call(*c);
    }
}

void Scene::Frame(float unscaledDeltaTime) {
    // Written as a negation so that NaN becomes 0 as well as negative values.
    if (!(unscaledDeltaTime > 0)) unscaledDeltaTime = 0;
    // Only scaled time is clipped; the unscaled clock takes the full duration. After a long stall
    // this also limits how many physics steps have to catch up.
    float clipped = std::min(unscaledDeltaTime, Time::kMaximumDeltaTime);
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = unscaledDeltaTime;
    time_.unscaledTime_ += unscaledDeltaTime;
    time_.deltaTime_ = clipped * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    const float dt = time_.deltaTime_;

    RunSystems(FramePhase::kFrameBegin, dt);
    RunStarts();

    if (time_.timeScale_ > 0) {
        const double step = time_.fixedDeltaTime_;
        // Takes whole steps until physics time would pass game time. With a step of 0.02, physics
        // at 1.00 and the game at 1.05, it runs 1.02 and 1.04 and leaves 0.01 for later frames.
        // The small margin keeps rounding from delaying a step that is exactly due.
        while (time_.fixedTime_ + step <= time_.time_ + 1e-9) {
            time_.fixedTime_ += step;
            time_.inFixedStep_ = true;
            TickPass(TickHook::kPhysicsTick, [](Component& c) { c.OnPhysicsTick(); });
            RunSystems(FramePhase::kPhysicsStep, static_cast<float>(step));
            RunSystems(FramePhase::kPhysicsCallbacks, static_cast<float>(step));
            time_.inFixedStep_ = false;
        }
    }

    TickPass(TickHook::kFrame, [](Component& c) { c.OnFrame(); });
    // Timed calls and routines run after OnFrame and before animation, so OnLateFrame sees the
    // results of them all.
    scheduler_.Run(time_.time_);
    routines_.Run(time_);
    RunSystems(FramePhase::kAnimation, dt);
    TickPass(TickHook::kLateFrame, [](Component& c) { c.OnLateFrame(); });
    TickPass(TickHook::kGui, [](Component& c) { c.OnGui(); });
    RunSystems(FramePhase::kGui, dt);
    RunSystems(FramePhase::kRender, dt);

    FlushDestroys();
    if (reloadRequested_) {
        // Cleared before the rebuild, so a reload asked for by the builder itself is kept for the
        // next frame.
        reloadRequested_ = false;
        ClearEntities();
        if (builder_) Build([this] { builder_(*this); });
    }
}

void Scene::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) Frame(frameSeconds);
}

void Scene::Advance(float seconds, float frameSeconds) {
    // The last frame is cut to fit: 0.05 seconds in frames of 0.02 gives 0.02, 0.02 and 0.01.
    // Remainders up to 1e-7 are taken as rounding and dropped. frameSeconds must be above 0, or
    // the remainder would never shrink.
    double remaining = seconds;
    while (remaining > 1e-7) {
        float dt = static_cast<float>(std::min<double>(frameSeconds, remaining));
        Frame(dt);
        remaining -= dt;
    }
}

// --- Queries ----------------------------------------------------------------------------------

bool Scene::IsBeingDestroyed(const Entity& entity) {
    // A destroy request is noted on the entity it was made for, so a child learns of it only
    // through its parents.
    for (const Entity* e = &entity; e; e = e->parent()) {
        if (e->IsDestroyRequested()) return true;
    }
    return false;
}

bool Scene::IsBeingDestroyed(const Component& component) {
    return component.IsDestroyRequested() || IsBeingDestroyed(component.entity());
}

namespace {
// Searches depth first, testing a parent before its children. An inactive or doomed entity hides
// its whole subtree, and firstOnly ends the search at the first match.
template <typename Match>
void Collect(const Entity& entity, const Match& match, std::vector<Entity*>& out, bool firstOnly) {
    if (!entity.activeSelf() || entity.IsDestroyRequested()) return;
    if (match(entity)) {
        out.push_back(const_cast<Entity*>(&entity));
        if (firstOnly) return;
    }
    for (int i = 0; i < entity.childCount(); ++i) {
        if (firstOnly && !out.empty()) return;
        Collect(entity.GetChild(i), match, out, firstOnly);
    }
}
}  // namespace

Entity* Scene::FindWithTag(const std::string& tag) const {
    std::vector<Entity*> found;
    for (const auto& root : roots_) {
        Collect(*root, [&](const Entity& e) { return e.tag() == tag; }, found, true);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

std::vector<Entity*> Scene::FindEntitiesWithTag(const std::string& tag) const {
    std::vector<Entity*> found;
    for (const auto& root : roots_) {
        Collect(*root, [&](const Entity& e) { return e.tag() == tag; }, found, false);
    }
    return found;
}

Entity* Scene::Find(const std::string& nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    // For "Car/Wheel/Left" the root must be named "Car", and "Wheel/Left" is passed to its
    // FindChild. Roots sharing the name are tried in turn until one yields an active entity.
    if (slash != std::string::npos) {
        std::string rootName = nameOrPath.substr(0, slash);
        for (const auto& root : roots_) {
            if (root->name() != rootName) continue;
            Entity* found = root->FindChild(nameOrPath.substr(slash + 1));
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    std::vector<Entity*> found;
    for (const auto& root : roots_) {
        Collect(*root, [&](const Entity& e) { return e.name() == nameOrPath; }, found, true);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

}  // namespace fp
