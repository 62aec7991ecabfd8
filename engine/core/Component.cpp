/*
 * Passes a component's requests on to its scene: timed calls go to the scheduler, routines to the
 * routine runner, and a changed enabled flag to RefreshComponent. Message handlers stay in the
 * component's own map instead. Apart from those, the calls go through the scene and entity
 * pointers, so Entity::Attach must have set them first.
 */
#include "engine/core/Component.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace fp {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    scene().RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && entity_->activeInHierarchy(); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    double due = scene().time().time() + (delay > 0 ? delay : 0);
    // The period of -1 sets a single call apart, as InvokeRepeating turns away periods of zero or
    // less. A negative delay counts as none.
    scene().scheduler().Add(*this, name, due, -1, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float period,
                                std::function<void()> call) {
    if (period <= 0) {
        Log::Error("InvokeRepeating '", name, "' on ", entity_->name(),
                   ": period must be positive; called once instead");
        Invoke(name, firstDelay, std::move(call));
        return;
    }
    double due = scene().time().time() + (firstDelay > 0 ? firstDelay : 0);
    scene().scheduler().Add(*this, name, due, period, std::move(call));
}

void Component::CancelInvoke(const std::string& name) { scene().scheduler().Cancel(*this, name); }
void Component::CancelInvoke() { scene().scheduler().CancelAll(*this); }
bool Component::IsInvoking(const std::string& name) const {
    return scene().scheduler().IsPending(*this, name);
}
bool Component::IsInvoking() const { return scene().scheduler().IsPending(*this); }

RoutineId Component::StartRoutine(Routine routine) {
    // The test leaves `enabled` out, so a disabled component on an active entity can still start
    // routines. A refused routine answers 0.
    if (!entity_->activeInHierarchy() || IsDestroyRequested()) {
        Log::Warning("routine not started: ", entity_->name(), " is inactive");
        return 0;
    }
    return scene().routines().Start(*this, std::move(routine), scene().time());
}

void Component::StopRoutine(RoutineId id) { scene().routines().Stop(id); }
void Component::StopAllRoutines() { scene().routines().StopAll(*this); }

void Component::SetMessageHandler(const std::string& message, std::function<void()> handler) {
    // An empty function unregisters the name; stored, it would make HandleMessage throw when
    // called.
    if (handler) {
        messageHandlers_[message] = std::move(handler);
    } else {
        messageHandlers_.erase(message);
    }
}

bool Component::HandleMessage(const std::string& message) {
    auto it = messageHandlers_.find(message);
    if (it == messageHandlers_.end()) return false;
    auto handler = it->second;  // the handler may replace itself
    handler();
    return true;
}

}  // namespace fp
