/*
 * Plays a controller by keeping one LayerPlayback per controller layer, all sharing one parameter
 * set. SetController ends in Rebind, which rebuilds that state; from then on each Advance steps
 * the layers, writes the blended pose unless culled, and finally sends the collected events. Layer
 * work goes through ContextOf, which dereferences the controller, so callers first check the
 * controller or the layer index.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace fp {

namespace {
// CurrentStateName returns a reference, so its "no state" answer needs a string that outlives the
// call.
const std::string kNoState;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    overrides_.reset();
    Rebind();
}

void Animator::SetController(std::shared_ptr<const AnimatorOverrideController> controller) {
    controller_ = controller ? controller->base() : nullptr;
    // Depends on controller_ having been set just above: an override controller without a base is
    // dropped too, leaving both pointers null. That is also why the first line reads the argument
    // without moving it.
    overrides_ = controller_ ? std::move(controller) : nullptr;
    Rebind();
}

LayerPlayback::Context Animator::ContextOf(int layer) const {
    return LayerPlayback::Context{controller_->layer(layer), parameters_, overrides_.get()};
}

void Animator::Rebind() {
    // Emptying the layers first makes layerCount() 0 when there is no controller, so the index
    // checks in the query methods reject every layer before ContextOf can touch a null pointer.
    layers_.clear();
    binding_.Forget();
    if (!controller_) {
        parameters_.Reset({}, entity().Path());
        return;
    }
    parameters_.Reset(controller_->parameters(), entity().Path());
    // The layers must exist before the loop, because layerCount() reads the size of layers_ and
    // not the controller's count.
    layers_.resize(static_cast<std::size_t>(controller_->layerCount()));
    for (int i = 0; i < layerCount(); ++i) {
        LayerPlayback::Context context = ContextOf(i);
        layers_[static_cast<std::size_t>(i)].Enter(context, context.layer.defaultState, 0);
    }
}

const std::string& Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return kNoState;
    int state = layers_[static_cast<std::size_t>(layer)].state();
    if (state < 0) return kNoState;
    return controller_->layer(layer).states[static_cast<std::size_t>(state)].name;
}

bool Animator::IsInState(const std::string& stateName, int layer) const {
    const std::string& current = CurrentStateName(layer);
    // Without the empty test, asking for an empty name would match a layer that has no state.
    return !current.empty() && current == stateName;
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return layers_[static_cast<std::size_t>(layer)].NormalizedTime(ContextOf(layer));
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return layers_[static_cast<std::size_t>(layer)].InTransition();
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!controller_ || layer < 0 || layer >= layerCount()) {
        Log::Warning("Animator on '", entity().Path(), "': no layer ", layer, " to play '", stateName, "' on");
        return;
    }
    LayerPlayback::Context context = ContextOf(layer);
    int state = context.layer.FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on '", entity().Path(), "': no state '", stateName, "' to play");
        return;
    }
    layers_[static_cast<std::size_t>(layer)].Enter(context, state, normalizedTime);
}

void Animator::Advance(float deltaSeconds) {
    if (!controller_) return;
    // Neither factor can be negative, so time never runs backwards: -0.1 s counts as 0, and 0.02 s
    // at speed 1.5 plays 0.03 s.
    const float delta = (deltaSeconds > 0 ? deltaSeconds : 0) * speed_;
    fired_.clear();
    for (int i = 0; i < layerCount(); ++i) {
        layers_[static_cast<std::size_t>(i)].Advance(ContextOf(i), delta, fired_);
    }
    if (!IsCulled()) ApplyPose();
    SendEvents();
}

void Animator::ApplyPose() {
    pose_.Clear();
    for (int i = 0; i < layerCount(); ++i) {
        LayerPlayback::Context context = ContextOf(i);
        // Layer 0 is sampled straight into pose_, so its weight is not used. Higher layers go
        // through the layerPose_ scratch and blend over the result so far, which makes their index
        // order matter.
        if (i == 0) {
            layers_[0].Sample(context, pose_);
            continue;
        }
        layers_[static_cast<std::size_t>(i)].Sample(context, layerPose_);
        pose_.BlendIn(layerPose_, context.layer.weight);
    }
    if (!pose_.Empty()) binding_.Apply(entity(), pose_);
}

void Animator::SendEvents() {
    if (fired_.empty()) return;
    // Handlers may change this animator (Play, SetController); send from a copy.
    std::vector<LayerPlayback::FiredEvent> events;
    events.swap(fired_);
    // Layers are advanced one after another, so their events must be merged by offset. Offsets
    // 0.01 and 0.03 from one layer and 0.02 from the next go out as 0.01, 0.02, 0.03; equal
    // offsets keep their order in fired_.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.offset < b.offset; });
    for (const auto& event : events) {
        // Tested before each message, since the previous handler may have disabled or destroyed
        // this animator; the remaining events are then discarded.
        if (!isActiveAndEnabled() || IsDestroyRequested()) break;
        entity().SendMessage(event.name);
    }
}

void Animator::OnEnable() { scene().EnsureSystem<AnimationSystem>().Register(*this); }

void Animator::OnDisable() {
    // Uses GetSystem, unlike OnEnable, so disabling does not create a system just to leave it.
    if (auto* system = scene().GetSystem<AnimationSystem>()) system->Unregister(*this);
}

}  // namespace fp
