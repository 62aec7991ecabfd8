#pragma once
// The live parameter values of one animator, reset from the controller's declarations. A name
// the controller does not declare (or declares with another type) is reported once per name in
// the log and otherwise ignored: setting does nothing, reading answers 0 / false.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace fp {

class AnimatorParameters {
public:
    // `owner` names the animator in warnings.
    void Reset(const std::vector<AnimatorParameter>& declared, std::string owner);

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    // Triggers stay set until a transition consumes them or they are reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name);
    bool Has(const std::string& name) const { return values_.count(name) != 0; }

    // Whether a transition condition holds; a condition on an unknown parameter never holds.
    bool Holds(const AnimatorCondition& condition);
    // Resets the triggers the conditions name: the transition that was taken used them up.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);

private:
    struct Value {
        AnimatorParameterType type;
        float number = 0;
        int integer = 0;
        bool flag = false;  // bools and triggers
    };
    Value* Find(const std::string& name, AnimatorParameterType type);
    Value* FindAny(const std::string& name);
    void WarnOnce(const std::string& name, const std::string& message);

    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> warned_;
    std::string owner_;
};

}  // namespace fp
