#include "content/effects/ArcBolt.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/LightningStrike.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/effects/Propeller.h"

namespace fp::content {
namespace {

constexpr int kForks = 2;
constexpr float kGroundSearch = 6;  // how far below the arc's far end the ground is looked for

// A jagged path from a to b: random sideways steps, bent back so it ends exactly on b, widest
// in the middle.
std::vector<Vector3> Jagged(Vector3 a, Vector3 b, int segments, float jitter, Random& random) {
    std::vector<Vector3> path;
    const Vector3 along = b - a;
    const Vector3 side = Vector3::AnyPerpendicular(along);
    const Vector3 other = Vector3::Cross(along.Normalized(), side);
    Vector3 walk = Vector3::Zero();
    std::vector<Vector3> steps{walk};
    for (int k = 1; k <= segments; ++k) {
        walk += side * random.Range(-jitter, jitter) + other * random.Range(-jitter, jitter);
        steps.push_back(walk);
    }
    for (int k = 0; k <= segments; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(segments);
        path.push_back(Vector3::Lerp(a, b, t) + steps[static_cast<std::size_t>(k)] -
                       steps.back() * t);
    }
    return path;
}

}  // namespace

void ArcBolt::OnStart() {
    if (ribbons) {
        mesh_ = std::make_shared<Mesh>("ArcBolt");
        ribbons->mesh = mesh_;
    }
}

void ArcBolt::OnFrame() {
    const float dt = scene().time().deltaTime();
    Place();
    sinceRedraw_ += dt;
    if (sinceRedraw_ >= redrawInterval) {
        sinceRedraw_ = 0;
        Redraw();
    }
    sinceStrike_ += dt;
    if (strike && sinceStrike_ >= strikeInterval) {
        sinceStrike_ = 0;
        strike->StrikeAt(finish_, Random::Shared().Range(0.7f, 1.0f));
    }
    RebuildMesh();
}

void ArcBolt::Place() {
    const auto* propeller = GetComponent<Propeller>();
    const Transform* caster = propeller ? propeller->playerTransform.Get() : nullptr;
    const Vector3 heading = caster ? caster->forward() : transform().forward();
    float length = reach;
    if (caster) {
        // The arc keeps to the caster's hand as it moves; the spell itself flies on ahead.
        const float travelled = propeller->age() * Propeller::kSpeed;
        if (!hasOffset_) {
            offset_ = caster->InverseTransformPoint(transform().position() - heading * travelled);
            hasOffset_ = true;
        }
        start_ = caster->TransformPoint(offset_);
        length = std::min(reach, std::max(travelled, 0.5f));
    } else {
        start_ = transform().position();
    }

    // It stops on the first thing it meets that is not the caster, or comes down to the ground.
    PhysicsWorld& physics = PhysicsWorld::Of(scene());
    finish_ = start_ + heading * length;
    bool blocked = false;
    for (const RaycastHit& hit : physics.RaycastAll(start_, heading, length)) {
        if (caster && hit.entity && hit.entity->transform().IsChildOf(*caster)) continue;
        finish_ = hit.point;
        blocked = true;
        break;
    }
    if (!blocked) {
        RaycastHit ground;
        if (physics.Raycast(finish_, Vector3::Down(), ground, kGroundSearch))
            finish_ = ground.point;
    }
    if (end) end->SetPosition(finish_);
}

void ArcBolt::Redraw() {
    Random& random = Random::Shared();
    paths_.clear();
    strengths_.clear();
    paths_.push_back(Jagged(start_, finish_, segments, jitter, random));
    strengths_.push_back(random.Range(0.75f, 1.0f));
    // Forks leave the main bolt part way and wander off.
    for (int f = 0; f < kForks; ++f) {
        const auto& main = paths_.front();
        const std::size_t from = static_cast<std::size_t>(
            random.Range(1, std::max(2, static_cast<int>(main.size()) - 2)));
        const Vector3 at = main[std::min(from, main.size() - 1)];
        const Vector3 to = at + (finish_ - start_).Normalized() * random.Range(0.8f, 2.0f) +
                           random.InsideUnitSphere() * 1.2f;
        paths_.push_back(Jagged(at, to, 5, jitter * 0.6f, random));
        strengths_.push_back(random.Range(0.35f, 0.7f));
    }
}

void ArcBolt::RebuildMesh() {
    if (!mesh_ || !ribbons) return;
    const Transform& space = ribbons->transform();
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    auto ribbon = [&](Vector3 a, Vector3 b, Vector3 side, Color color) {
        const auto base = static_cast<std::uint32_t>(positions.size());
        for (const Vector3& p : {a - side, a + side, b + side, b - side})
            positions.push_back(space.InverseTransformPoint(p));
        colors.insert(colors.end(), 4, color);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    for (std::size_t p = 0; p < paths_.size(); ++p) {
        const std::vector<Vector3>& path = paths_[p];
        const float strength = strengths_[p];
        const float scale = p == 0 ? 1.0f : 0.6f;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Vector3 along = path[i + 1] - path[i];
            const Vector3 flat = Vector3::AnyPerpendicular(along);  // as upright as it gets
            const Vector3 across = Vector3::Cross(along.Normalized(), flat);
            // A wide blue glow under a thin white-hot core, each as two crossed ribbons so
            // the bolt reads from above, behind and the side.
            for (const Vector3& side : {flat, across}) {
                ribbon(path[i], path[i + 1], side * (glowWidth * scale),
                       {0.35f, 0.55f, 1.0f, 0.45f * strength});
            }
            for (const Vector3& side : {flat, across}) {
                ribbon(path[i], path[i + 1], side * (coreWidth * scale),
                       {0.9f, 0.96f, 1.0f, strength});
            }
        }
    }
    mesh_->SetTriangles({});
    mesh_->SetPositions(std::move(positions));
    mesh_->SetColors(std::move(colors));
    mesh_->SetTriangles(std::move(indices));
}

}  // namespace fp::content
