/*
 * Stores an animator's parameters by name, each with a type tag and one field in use for that
 * type. Reset fills the map from the declarations; after that the typed setters and getters go
 * through Find, which rejects unknown names and wrong types. Transition checks use Holds, which
 * accepts several types per condition and so goes through FindAny, and ConsumeTriggers clears the
 * flags once a transition is taken. Even the getters are non-const, because a failed lookup
 * records a warning.
 */
#include "engine/anim/AnimatorParameters.h"

#include <cmath>

#include "engine/core/Log.h"

namespace fp {

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::kFloat: return "float";
        case AnimatorParameterType::kInteger: return "integer";
        case AnimatorParameterType::kBool: return "bool";
        case AnimatorParameterType::kTrigger: return "trigger";
    }
    return "?";
}

}  // namespace

void AnimatorParameters::Reset(const std::vector<AnimatorParameter>& declared, std::string owner) {
    // Values set by the game are lost here, but warned_ is kept, so a name already reported stays
    // quiet after a rebind.
    values_.clear();
    owner_ = std::move(owner);
    for (const AnimatorParameter& p : declared) {
        // The other fields start at 0 or false, which is why triggers need no line of their own:
        // they begin unset.
        Value value{p.type};
        if (p.type == AnimatorParameterType::kFloat) value.number = p.defaultFloat;
        if (p.type == AnimatorParameterType::kInteger) value.integer = p.defaultInteger;
        if (p.type == AnimatorParameterType::kBool) value.flag = p.defaultBool;
        values_[p.name] = value;
    }
}

void AnimatorParameters::WarnOnce(const std::string& name, const std::string& message) {
    // insert() reports whether the name was new. Missing names and type mismatches share this set,
    // so a name gets one warning in total, whichever problem comes first.
    if (!warned_.insert(name).second) return;
    Log::Warning("Animator '", owner_, "': ", message);
}

AnimatorParameters::Value* AnimatorParameters::FindAny(const std::string& name) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        WarnOnce(name, "parameter '" + name + "' does not exist");
        return nullptr;
    }
    // Points into the map, so it is for immediate use: the next Reset destroys the value.
    return &it->second;
}

AnimatorParameters::Value* AnimatorParameters::Find(const std::string& name, AnimatorParameterType type) {
    Value* value = FindAny(name);
    // Types must match exactly. GetFloat on an integer parameter warns and returns 0 and does not
    // convert; a bool and a trigger are also distinct here, although both use flag.
    if (value && value->type != type) {
        WarnOnce(name, std::string("parameter '") + name + "' is a " + TypeName(value->type) +
                           ", not a " + TypeName(type));
        return nullptr;
    }
    return value;
}

void AnimatorParameters::SetFloat(const std::string& name, float value) {
    if (Value* v = Find(name, AnimatorParameterType::kFloat)) v->number = value;
}
float AnimatorParameters::GetFloat(const std::string& name) {
    Value* v = Find(name, AnimatorParameterType::kFloat);
    return v ? v->number : 0.0f;
}
void AnimatorParameters::SetInteger(const std::string& name, int value) {
    if (Value* v = Find(name, AnimatorParameterType::kInteger)) v->integer = value;
}
int AnimatorParameters::GetInteger(const std::string& name) {
    Value* v = Find(name, AnimatorParameterType::kInteger);
    return v ? v->integer : 0;
}
void AnimatorParameters::SetBool(const std::string& name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::kBool)) v->flag = value;
}
bool AnimatorParameters::GetBool(const std::string& name) {
    Value* v = Find(name, AnimatorParameterType::kBool);
    return v && v->flag;
}
void AnimatorParameters::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::kTrigger)) v->flag = true;
}
void AnimatorParameters::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::kTrigger)) v->flag = false;
}
bool AnimatorParameters::IsTriggerSet(const std::string& name) {
    Value* v = Find(name, AnimatorParameterType::kTrigger);
    return v && v->flag;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) {
    // Only reads the value: a set trigger stays set while several transitions are tested, until
    // ConsumeTriggers clears it. A mode that does not suit the parameter's type gives false
    // without a warning.
    Value* v = FindAny(condition.parameter);
    if (!v) return false;
    bool isFlag = v->type == AnimatorParameterType::kBool || v->type == AnimatorParameterType::kTrigger;
    bool isInteger = v->type == AnimatorParameterType::kInteger;
    // Double holds every 32-bit integer and every float exactly, so both types can share the
    // comparisons below. Integer 3 is greater than a threshold of 2.5, while float 2.5 is not, as
    // the test is strict.
    double number = isInteger ? static_cast<double>(v->integer) : static_cast<double>(v->number);
    switch (condition.mode) {
        case ConditionMode::kTrigger:
        case ConditionMode::kTrue: return isFlag && v->flag;
        case ConditionMode::kFalse: return isFlag && !v->flag;
        case ConditionMode::kGreater: return !isFlag && number > condition.threshold;
        case ConditionMode::kLess: return !isFlag && number < condition.threshold;
        // Rounding turns the stored float back into an integer, so 3.0 matches 3. Float parameters
        // fail both this mode and kNotEqual, so the two are not opposites for them.
        case ConditionMode::kEquals: return isInteger && v->integer == std::lround(condition.threshold);
        case ConditionMode::kNotEqual: return isInteger && v->integer != std::lround(condition.threshold);
    }
    return false;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& c : conditions) {
        // Looks in the map directly, so unknown names are skipped without a warning. The type test
        // protects bools, which share the flag field and must keep their value after a transition.
        auto it = values_.find(c.parameter);
        if (it != values_.end() && it->second.type == AnimatorParameterType::kTrigger) it->second.flag = false;
    }
}

}  // namespace fp
