#pragma once
// Plays a controller's state machine on an entity: parameters set by the game, the current state
// of each layer, clip events sent as messages to the components of this entity
// (Entity::SendMessage), and the clips' poses written onto the child transforms.
//
// The AnimationSystem advances every enabled animator once per frame in the animation phase, on
// scaled time or, in kUnscaledTime mode, on real time. A disabled animator does not advance and
// fires nothing. Events are sent after all layers have advanced, in the order they were crossed.
// A culled animator (kCullCompletely while not visible) still advances, takes transitions and
// fires events, since game logic depends on them; only the pose is not written.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/LayerPlayback.h"
#include "engine/anim/PoseBinding.h"
#include "engine/core/Component.h"

namespace fp {

enum class AnimatorUpdateMode { kNormal, kUnscaledTime };
enum class AnimatorCullingMode { kAlwaysAnimate, kCullCompletely };

class Animator : public Component {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::kNormal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::kAlwaysAnimate;

    // Either kind of controller; both rebind (parameters to defaults, default states).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetController(std::shared_ptr<const AnimatorOverrideController> controller);
    // The state machine in use (the base of an override controller); null when none.
    const AnimatorController* controller() const { return controller_.get(); }
    // The same, shared: what a new override controller is built on.
    const std::shared_ptr<const AnimatorController>& sharedController() const { return controller_; }

    // Multiplies the time every state plays; negative values count as 0.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }

    void SetTrigger(const std::string& name) { parameters_.SetTrigger(name); }
    void ResetTrigger(const std::string& name) { parameters_.ResetTrigger(name); }
    void SetBool(const std::string& name, bool value) { parameters_.SetBool(name, value); }
    bool GetBool(const std::string& name) { return parameters_.GetBool(name); }
    void SetFloat(const std::string& name, float value) { parameters_.SetFloat(name, value); }
    float GetFloat(const std::string& name) { return parameters_.GetFloat(name); }
    void SetInteger(const std::string& name, int value) { parameters_.SetInteger(name, value); }
    int GetInteger(const std::string& name) { return parameters_.GetInteger(name); }
    bool HasParameter(const std::string& name) const { return parameters_.Has(name); }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Empty when the layer has no state (no controller, no such layer).
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(const std::string& stateName, int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // Jumps to a state with no crossfade; its events from that point fire on the next update.
    // An unknown state is reported and nothing changes.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
    // Parameters back to their defaults, every layer to its default state, parts found again.
    void Rebind();

    // The renderer reports whether the model was seen this frame.
    void SetVisible(bool visible) { visible_ = visible; }
    bool visible() const { return visible_; }
    bool IsCulled() const { return cullingMode == AnimatorCullingMode::kCullCompletely && !visible_; }

    // Plays `deltaSeconds` of animation (before `speed`) and sends the events crossed. The
    // AnimationSystem calls this each frame.
    void Advance(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LayerPlayback::Context ContextOf(int layer) const;
    void ApplyPose();
    void SendEvents();

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const AnimatorOverrideController> overrides_;
    mutable AnimatorParameters parameters_;
    std::vector<LayerPlayback> layers_;
    float speed_ = 1;
    bool visible_ = true;
    PoseBinding binding_;
    Pose pose_;
    Pose layerPose_;
    std::vector<LayerPlayback::FiredEvent> fired_;
};

}  // namespace fp
