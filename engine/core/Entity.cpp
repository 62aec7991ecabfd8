/*
 * Builds entities, keeps their cached active state in step with their ancestors, and finds or
 * messages what hangs on them. Changes are made in the entity first and then reported to the
 * scene, which reacts to the finished state.
 */
#include "engine/core/Entity.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace fp {

Entity::Entity(Scene& scene, std::string name) : Object(std::move(name)), scene_(&scene) {
    // The transform is wired by hand and never passes through Attach, so it is not registered with
    // the scene. It must go in first, since SendMessage starts at index 1 to leave it out.
    auto transform = std::make_unique<Transform>();
    transform->entity_ = this;
    transform->transform_ = transform.get();
    transform->scene_ = &scene;
    transform->created_ = true;
    transform->SetName(this->name());
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

Entity::~Entity() = default;

void Entity::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error("layer ", layer, " out of range on ", name());
        return;
    }
    layer_ = layer;
}

void Entity::RefreshActiveInHierarchy() {
    const bool active = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // nothing below changes either
    // Set before the recursion, because the children read it through parent_.
    activeInHierarchy_ = active;
    for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void Entity::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    scene_->RefreshHierarchy(*this);
}

void Entity::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.entity_ = this;
    ref.transform_ = transform_;
    ref.scene_ = scene_;
    components_.push_back(std::move(component));
    // Comes last: hooks may run in here, and they need the pointers set and the component in the
    // list.
    scene_->RegisterComponent(ref);
}

bool Entity::SendMessage(const std::string& message) {
    // Handlers may add or destroy components, so the walk uses checked handles: a destroyed one is
    // skipped, a new one is not reached.
    std::vector<Ref<Component>> snapshot;
    for (std::size_t i = 1; i < components_.size(); ++i) snapshot.emplace_back(components_[i].get());
    bool handled = false;
    for (const auto& ref : snapshot) {
        if (Component* component = ref.Get()) handled |= component->HandleMessage(message);
    }
    return handled;
}

Entity* Entity::FindChild(const std::string& path) const {
    std::size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name() != head) continue;
        if (slash == std::string::npos) return child.get();
        // Siblings may share a name: for "Model/Head", a Model without a Head passes the search to
        // the next Model.
        if (Entity* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Entity::Path() const {
    std::string path = name();
    for (const Entity* e = parent_; e; e = e->parent_) path = e->name() + "/" + path;
    return path;
}

}  // namespace fp
