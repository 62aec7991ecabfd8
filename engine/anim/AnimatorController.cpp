/*
 * Builds the state machine that animators later read. Content adds states to a layer by name, then
 * links them with transitions whose builder methods return the transition itself, so conditions,
 * exit time and crossfade can be chained. Source states and default states are looked up when the
 * call is made and must already exist, while a destination is stored as a bare name and not
 * checked here. Mistakes in names are logged, and the caller still gets a usable reference where
 * one is returned.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace fp {

// Like the other When methods, this appends a condition and replaces none, so chained calls narrow
// the transition. The threshold of 0 is a filler that the trigger mode does not read.
AnimatorTransition& AnimatorTransition::WhenTrigger(std::string parameter) {
    conditions.push_back({ConditionMode::kTrigger, std::move(parameter), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
    // The wanted value is encoded in the mode, so the threshold stays unused here as well.
    conditions.push_back({value ? ConditionMode::kTrue : ConditionMode::kFalse, std::move(parameter), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenGreater(std::string parameter, float threshold) {
    conditions.push_back({ConditionMode::kGreater, std::move(parameter), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenLess(std::string parameter, float threshold) {
    conditions.push_back({ConditionMode::kLess, std::move(parameter), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenInteger(std::string parameter, int value) {
    // Conditions have a single float threshold, so the integer is stored as a float;
    // AnimatorParameters::Holds rounds it back before comparing.
    conditions.push_back({ConditionMode::kEquals, std::move(parameter), static_cast<float>(value)});
    return *this;
}
AnimatorTransition& AnimatorTransition::WhenIntegerNot(std::string parameter, int value) {
    conditions.push_back({ConditionMode::kNotEqual, std::move(parameter), static_cast<float>(value)});
    return *this;
}
AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
    hasExitTime = true;
    // Exit time is a fraction of the state's length, so 0.75 means three quarters through.
    // Negative values become 0.
    exitTime = normalizedTime > 0 ? normalizedTime : 0;
    return *this;
}
AnimatorTransition& AnimatorTransition::Crossfade(float seconds) {
    duration = seconds > 0 ? seconds : 0;
    return *this;
}
AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool can) {
    canTransitionToSelf = can;
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.push_back(AnimatorTransition{});
    // The reference stays valid while more transitions are added, because appending to a deque
    // does not move its elements; a vector could reallocate under a caller that is still chaining.
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

int AnimatorLayer::FindState(const std::string& stateName) const {
    // Linear search that returns the first match. The index stays correct as states are added,
    // since AddState only appends.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    // Creating the base layer here lets AddState and the transition methods work with their
    // default layer index of 0 straight away.
    layers_.push_back(AnimatorLayer{});
    layers_.back().name = "Base";
}

void AnimatorController::Declare(AnimatorParameter parameter) {
    for (AnimatorParameter& existing : parameters_) {
        if (existing.name == parameter.name) {
            Log::Error("AnimatorController '", name_, "': parameter '", parameter.name,
                       "' declared twice; the later declaration wins");
            // Overwrites in place, so the parameter keeps its position but takes the new type and
            // default. The log call comes first because the move empties the name it prints.
            existing = std::move(parameter);
            return;
        }
    }
    parameters_.push_back(std::move(parameter));
}

void AnimatorController::AddFloat(const std::string& name, float defaultValue) {
    AnimatorParameter p{name, AnimatorParameterType::kFloat};
    p.defaultFloat = defaultValue;
    Declare(std::move(p));
}
void AnimatorController::AddInteger(const std::string& name, int defaultValue) {
    AnimatorParameter p{name, AnimatorParameterType::kInteger};
    p.defaultInteger = defaultValue;
    Declare(std::move(p));
}
void AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    AnimatorParameter p{name, AnimatorParameterType::kBool};
    p.defaultBool = defaultValue;
    Declare(std::move(p));
}
void AnimatorController::AddTrigger(const std::string& name) {
    Declare(AnimatorParameter{name, AnimatorParameterType::kTrigger});
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const AnimatorParameter& p : parameters_) {
        // Points into a vector: a later declaration may reallocate it and leave the pointer
        // dangling, so it should not be kept while parameters are still being added.
        if (p.name == name) return &p;
    }
    return nullptr;
}

int AnimatorController::AddLayer(std::string name, float weight) {
    layers_.push_back(AnimatorLayer{});
    layers_.back().name = std::move(name);
    layers_.back().weight = weight;
    // The base layer holds index 0, so the first added layer gets 1. Layer names are not checked
    // for duplicates and the weight is stored as given.
    return layerCount() - 1;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                            int layerIndex) {
    // layer() uses at(), so an index out of range, including a negative one, throws
    // std::out_of_range here and in the methods below.
    AnimatorLayer& target = layer(layerIndex);
    if (int existing = target.FindState(name); existing >= 0) {
        Log::Error("AnimatorController '", name_, "': state '", name, "' added twice to layer ",
                   layerIndex);
        // The existing state keeps its own clip; the one passed in is ignored.
        return target.states[static_cast<std::size_t>(existing)];
    }
    target.states.push_back(AnimatorState{});
    target.states.back().name = std::move(name);
    target.states.back().clip = std::move(clip);
    return target.states.back();
}

void AnimatorController::SetDefaultState(const std::string& name, int layerIndex) {
    AnimatorLayer& target = layer(layerIndex);
    int index = target.FindState(name);
    if (index < 0) {
        Log::Error("AnimatorController '", name_, "': no state '", name, "' to be the default");
        // The previous default stays in force, so the state has to be added before it is named
        // here.
        return;
    }
    target.defaultState = index;
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, std::string to,
                                                      int layerIndex) {
    AnimatorLayer& target = layer(layerIndex);
    int index = target.FindState(from);
    if (index < 0) {
        Log::Error("AnimatorController '", name_, "': no state '", from, "' for a transition to '",
                   to, "'");
        // The caller will chain onto the result, so it needs a real object. This one belongs to no
        // state, and keeping it in orphans_ keeps the reference valid.
        orphans_.push_back(AnimatorTransition{});
        orphans_.back().destination = std::move(to);
        return orphans_.back();
    }
    return target.states[static_cast<std::size_t>(index)].AddTransition(std::move(to));
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to, int layerIndex) {
    AnimatorLayer& target = layer(layerIndex);
    target.anyStateTransitions.push_back(AnimatorTransition{});
    target.anyStateTransitions.back().destination = std::move(to);
    return target.anyStateTransitions.back();
}

}  // namespace fp
