#pragma once
// Emits and moves small camera-facing sprites (rain, snow, sparks, glows). Simulated on scaled
// time by the scene's particle simulation (animation phase), so a time scale of 0 freezes it.
// Runs replay exactly: each system draws from its own generator, seeded from its instance id
// unless SetRandomSeed says otherwise.
//
// A cycle lasts `duration`; a looping system starts the next one at once, a non-looping one
// stops emitting and finishes when its last particle dies. With playOnStart it plays when it
// starts and each time it is enabled afterwards; disabling stops and clears it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class Material;

enum class ParticleShape {
    kSphere,  // from inside a sphere of shapeRadius, outwards
    kCone,    // from a disc of shapeRadius facing the entity's forward, within coneAngle of it
    kBox,     // from inside boxSize, along the entity's forward
};
enum class ParticleSpace {
    kLocal,  // particles move with the entity
    kWorld,  // particles stay where they were emitted
};

// A value drawn uniformly from [min, max] for each particle; one number means a constant.
struct ParticleRange {
    ParticleRange(float value = 0) : min(value), max(value) {}
    ParticleRange(float min, float max) : min(min), max(max) {}
    float min;
    float max;
};

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    Color color;
    float size = 1;
    float age = 0;  // seconds
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    ParticleSystem();

    // Starts a cycle from time 0 unless already playing; live particles stay.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes the live particles.
    void Clear();
    // Emits `count` particles at once, playing or not.
    void Emit(int count);

    // From Play until Stop, or until a finished non-looping system has no particles left.
    bool isPlaying() const { return playing_; }
    // Playing and inside a cycle.
    bool isEmitting() const { return playing_ && emitting_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& particle) const;
    Vector3 WorldVelocity(const Particle& particle) const;
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }

    void SetRandomSeed(std::uint64_t seed) { random_.Seed(seed); }
    // Moves the system on by `seconds` of scaled time (the simulation calls it every frame).
    void Simulate(float seconds);

    float duration = 5;
    bool looping = true;
    bool playOnStart = true;
    float emissionRate = 10;  // particles per second while emitting
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    Color startColor = Color::White();
    float gravityModifier = 0;  // multiples of the world's gravity
    ParticleShape shape = ParticleShape::kCone;
    float shapeRadius = 1;
    float coneAngle = 25;  // degrees
    Vector3 boxSize{1, 1, 1};
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::kLocal;
    // Seconds of travel each sprite spans along its motion, as a streak (rain); 0 draws
    // camera-facing squares.
    float velocityStretch = 0;
    std::shared_ptr<Material> material;  // how the sprites are drawn

    static constexpr float kGravity = 9.81f;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EmitOne();

    std::vector<Particle> particles_;
    Random random_;
    double time_ = 0;
    double emissionDebt_ = 0;  // fractional particles owed to the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool started_ = false;
};

}  // namespace fp
