#pragma once
// The authored state machine behind animators: declared parameters with defaults, layers of
// states (each playing a clip), and the transitions between them with their conditions, exit
// times and crossfade durations. Built once by content and shared by every animator using it.
//
// Layer 0 ("Base") always exists. A layer's first state is its default state unless another is
// named. States are referred to by name within their layer.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace fp {

enum class AnimatorParameterType { kFloat, kInteger, kBool, kTrigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
    float defaultFloat = 0;
    int defaultInteger = 0;
    bool defaultBool = false;
};

enum class ConditionMode {
    kTrigger,   // the trigger is set (the transition taken consumes it)
    kTrue,      // bool parameter is true
    kFalse,     // bool parameter is false
    kGreater,   // float or integer parameter > threshold
    kLess,      // float or integer parameter < threshold
    kEquals,    // integer parameter == threshold
    kNotEqual,  // integer parameter != threshold
};

struct AnimatorCondition {
    ConditionMode mode;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // With an exit time the transition waits for the source state's normalised time to reach
    // exitTime: on each loop at that fraction when the clip loops and exitTime < 1, otherwise
    // once exitTime has been reached (and any time after). Without one it is taken as soon as
    // its conditions hold.
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // crossfade, seconds
    // Any-state transitions only: whether they may restart the state they lead to.
    bool canTransitionToSelf = false;

    AnimatorTransition& WhenTrigger(std::string parameter);
    AnimatorTransition& WhenBool(std::string parameter, bool value);
    AnimatorTransition& WhenGreater(std::string parameter, float threshold);
    AnimatorTransition& WhenLess(std::string parameter, float threshold);
    AnimatorTransition& WhenInteger(std::string parameter, int value);
    AnimatorTransition& WhenIntegerNot(std::string parameter, int value);
    AnimatorTransition& AfterExitTime(float normalizedTime);
    AnimatorTransition& Crossfade(float seconds);
    AnimatorTransition& CanTransitionToSelf(bool can = true);
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: an empty state
    float speed = 1;
    // A float parameter that multiplies `speed`; empty for none.
    std::string speedParameter;
    std::deque<AnimatorTransition> transitions;

    AnimatorTransition& AddTransition(std::string destination);
};

struct AnimatorLayer {
    std::string name;
    // How much this layer's pose replaces the layers below it (layer 0 always applies fully).
    float weight = 1;
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> anyStateTransitions;  // checked before the state's own
    int defaultState = 0;

    // -1 when the layer has no such state.
    int FindState(const std::string& name) const;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller");

    const std::string& name() const { return name_; }

    // Declaring a name twice replaces the first declaration (with an error in the log).
    void AddFloat(const std::string& name, float defaultValue = 0);
    void AddInteger(const std::string& name, int defaultValue = 0);
    void AddBool(const std::string& name, bool defaultValue = false);
    void AddTrigger(const std::string& name);
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const AnimatorParameter* FindParameter(const std::string& name) const;

    int AddLayer(std::string name, float weight = 1);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorLayer& layer(int index) { return layers_.at(static_cast<std::size_t>(index)); }
    const AnimatorLayer& layer(int index) const { return layers_.at(static_cast<std::size_t>(index)); }

    // A name already used in the layer answers the existing state (with an error in the log).
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, int layer = 0);
    void SetDefaultState(const std::string& name, int layer = 0);
    // From a named state; an unknown source is reported and the transition is never taken.
    AnimatorTransition& AddTransition(const std::string& from, std::string to, int layer = 0);
    AnimatorTransition& AddAnyStateTransition(std::string to, int layer = 0);

private:
    void Declare(AnimatorParameter parameter);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorLayer> layers_;  // deques keep references to states and transitions valid
    std::deque<AnimatorTransition> orphans_;
};

}  // namespace fp
