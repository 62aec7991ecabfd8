#pragma once
// Engine modules (physics, animation, audio, rendering, input) plug into the frame loop as
// systems. The frame's phases are listed once, here, in the order the scene runs them.
namespace fp {

class Scene;

enum class FramePhase {
    kFrameBegin,        // input is read; before any component runs
    kStart,             // start hooks of components that became live
    kPhysicsTicks,      // per fixed step: components' physics ticks...
    kPhysicsStep,       // ...the physics step...
    kPhysicsCallbacks,  // ...then trigger and contact callbacks
    kFrameTicks,        // components' frame ticks
    kTimers,            // due delayed calls, then routines
    kAnimation,         // animators, tweens, particles, audio, sky
    kLateTicks,         // components' late frame ticks
    kGui,               // immediate GUI pass and widget routing
    kRender,            // drawing
    kEndOfFrame,        // pending destroys, then a requested reload
};

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Called for the system phases kFrameBegin, kPhysicsStep, kPhysicsCallbacks, kAnimation,
    // kGui and kRender. `deltaTime` is the fixed step in the physics phases and the frame's
    // scaled delta otherwise.
    virtual void Run(FramePhase phase, Scene& scene, float deltaTime) = 0;
    // The scene's entities are all gone (a reload or the scene's end): drop references to them.
    virtual void OnSceneCleared(Scene& /*scene*/) {}
};

}  // namespace fp
