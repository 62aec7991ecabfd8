/*
 * Copies a ParticleLook onto a new ParticleSystem, always in world space, and adds a helper
 * component when the look has a burst. The helper emits that burst whenever its entity is enabled,
 * which lets an effect be replayed by switching it off and on.
 */
#include "content/effects/ParticleLook.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/render/Material.h"

namespace fp::content {
namespace {

// Burst-only systems fire their burst from a one-shot play, so replaying restarts them.
class BurstOnEnable : public Component {
public:
    int count = 0;

protected:
    void OnEnable() override {
        if (auto* p = GetComponent<ParticleSystem>()) p->Emit(count);
    }
};

// One material shared by all the blended systems and built on first use: changing it for one
// system would change it for the rest.
std::shared_ptr<Material> BlendedParticles() {
    static const auto blended = [] {
        auto material = std::make_shared<Material>("BlendedParticles", ShaderKind::kParticle);
        material->blendMode = BlendMode::kTransparent;
        return material;
    }();
    return blended;
}

}  // namespace

ParticleSystem& AddParticles(Entity& e, const ParticleLook& look) {
    auto& p = e.AddComponent<ParticleSystem>();
    p.startColor = look.color;
    p.emissionRate = look.rate;
    p.startLifetime = look.lifetime;
    p.startSpeed = look.speed;
    p.startSize = look.size;
    p.gravityModifier = look.gravity;
    p.shape = look.shape;
    p.shapeRadius = look.radius;
    p.boxSize = look.box;
    p.coneAngle = look.coneAngle;
    p.looping = look.looping;
    p.duration = look.duration;
    p.maxParticles = look.maxParticles;
    p.velocityStretch = look.stretch;
    p.simulationSpace = ParticleSpace::kWorld;
    // Otherwise the system keeps its own default material.
    if (look.blended) p.material = BlendedParticles();
    if (look.burst > 0) e.AddComponent<BurstOnEnable>().count = look.burst;
    return p;
}

}  // namespace fp::content
