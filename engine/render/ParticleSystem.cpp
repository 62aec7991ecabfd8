/*
 * Runs the life cycle of a set of particles. Enabling registers the system with the scene's
 * ParticleSimulation, which calls Simulate; that step ages and removes particles, moves the
 * survivors, emits new ones through EmitOne and then advances the cycle clock. playing_ outlasts
 * emitting_ when a non-looping cycle runs out, until the last particle is gone. Particles are
 * stored in simulationSpace, so readers convert with WorldPosition and WorldVelocity.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/render/ParticleSimulation.h"

namespace fp {

namespace {
// A constant range takes nothing from the generator, so turning a constant into a real range
// shifts every later draw of a replayed run.
float Draw(Random& random, const ParticleRange& range) {
    return range.min == range.max ? range.min : random.Range(range.min, range.max);
}
}  // namespace

ParticleSystem::ParticleSystem() {
    random_.Seed(Random::kDefaultSeed ^ InstanceId());
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    // A fraction left over from an earlier run would bring the first particle early.
    emissionDebt_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return simulationSpace == ParticleSpace::kWorld ? particle.position
                                                    : transform().TransformPoint(particle.position);
}

Vector3 ParticleSystem::WorldVelocity(const Particle& particle) const {
    return simulationSpace == ParticleSpace::kWorld ? particle.velocity
                                                    : transform().TransformVector(particle.velocity);
}

void ParticleSystem::EmitOne() {
    // Particles refused at the cap are lost, not postponed: Simulate takes them off the debt
    // either way.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Vector3 position, direction;
    switch (shape) {
        case ParticleShape::kSphere: {
            position = random_.InsideUnitSphere();
            // A point almost at the centre has no usable direction, so a random one is drawn
            // instead.
            direction =
                position.SqrMagnitude() > 1e-8f ? position.Normalized() : random_.OnUnitSphere();
            // Scaled only after the direction is taken, so a shapeRadius of 0 still sends
            // particles out all ways.
            position *= shapeRadius;
            break;
        }
        case ParticleShape::kCone: {
            const Vector2 disc = random_.InsideUnitCircle();
            // The disc point sets both start and tilt: the centre goes straight ahead and the rim
            // leans by the full coneAngle. The clamp stays short of 90 degrees, where the tangent
            // blows up.
            const float spread = std::tan(math::Clamp(coneAngle, 0.0f, 89.0f) * math::kDeg2Rad);
            position = Vector3{disc.x, disc.y, 0} * shapeRadius;
            direction = Vector3{disc.x * spread, disc.y * spread, 1}.Normalized();
            break;
        }
        case ParticleShape::kBox:
            position =
                Vector3::Scale(boxSize, {random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f),
                                         random_.Range(-0.5f, 0.5f)});
            direction = Vector3::Forward();
            break;
    }
    Particle p;
    p.velocity = direction * Draw(random_, startSpeed);
    p.position = position;
    // The shape is worked out in the entity's space; converting here, once, leaves the particle
    // independent of later entity movement.
    if (simulationSpace == ParticleSpace::kWorld) {
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.color = startColor;
    p.size = Draw(random_, startSize);
    p.lifetime = std::max(Draw(random_, startLifetime), 1e-4f);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0)) return;
    for (Particle& p : particles_) p.age += seconds;
    // Removal comes before movement and emission, so new particles are neither aged nor moved
    // until the next step.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    Vector3 gravity = Vector3::Down() * (kGravity * gravityModifier);
    // Local particles need gravity turned into the entity's space, or it would tilt with the
    // entity.
    if (simulationSpace == ParticleSpace::kLocal)
        gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        // Velocity changes first and the new value moves the particle: from rest, with
        // gravityModifier 1 and a 0.1 s step, it falls 0.0981.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }

    if (isEmitting()) {
        // Only the part of the step inside the cycle emits, for a non-looping system.
        const double emittingSeconds =
            looping ? seconds : std::max(0.0, std::min<double>(seconds, duration - time_));
        // At 10 per second a 0.25 s step adds 2.5: two are emitted and 0.5 waits, so the next such
        // step emits three.
        emissionDebt_ += emittingSeconds * std::max(emissionRate, 0.0f);
        // Float rates and steps sum a hair short of whole numbers: do not lose a particle.
        const int due = static_cast<int>(std::floor(emissionDebt_ + 1e-6));
        // May leave the debt a hair below zero after the tolerance rounded up; the next step
        // absorbs it.
        emissionDebt_ -= due;
        Emit(due);
    }

    if (playing_) {
        time_ += seconds;
        if (time_ >= duration) {
            if (looping && duration > 0) {
                // Keeps the overshoot, so the rhythm holds: 5.25 s into a 5 s cycle becomes 0.25
                // s.
                time_ = std::fmod(time_, static_cast<double>(duration));
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
        if (!emitting_ && particles_.empty()) playing_ = false;
    }
}

void ParticleSystem::OnStart() {
    started_ = true;
    if (playOnStart) Play();
}

void ParticleSystem::OnEnable() {
    scene().EnsureSystem<ParticleSimulation>().Register(*this);
    // The first enable, before OnStart has run, leaves playing to OnStart.
    if (started_ && playOnStart) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    if (auto* simulation = scene().GetSystem<ParticleSimulation>()) simulation->Unregister(*this);
}

void ParticleSystem::OnDestroy() {
    if (auto* simulation = scene().GetSystem<ParticleSimulation>()) simulation->Unregister(*this);
}

}  // namespace fp
