#include "content/effects/ArcBolt.h"

#include <algorithm>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/LightningStrike.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/effects/Propeller.h"

namespace fp::content {

void ArcBolt::OnStart() {
    if (ribbons) {
        mesh_ = std::make_shared<Mesh>("ArcBolt");
        ribbons->mesh = mesh_;
    }
}

void ArcBolt::OnFrame() {
    if (!strike) return;
    sinceStrike_ += scene().time().deltaTime();
    if (sinceStrike_ >= strikeInterval) {
        sinceStrike_ = 0;
        Random& random = Random::Shared();
        const Vector2 d = random.InsideUnitCircle() * reach;
        // The bolt itself is made without a turn: the heading is the caster's.
        const auto* propeller = GetComponent<Propeller>();
        const Vector3 heading = propeller && propeller->playerTransform
                                    ? propeller->playerTransform->forward()
                                    : transform().forward();
        const Vector3 ahead = transform().position() + heading * reach;
        strike->StrikeAt(ahead + Vector3{d.x, -1.2f, d.y}, random.Range(0.7f, 1.0f));
    }
    RebuildMesh();
}

void ArcBolt::RebuildMesh() {
    if (!mesh_ || !ribbons) return;
    const Transform& space = ribbons->transform();
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    // Two ribbons at right angles per segment, so the bolt reads from any side.
    const Vector3 sides[] = {{ribbonWidth, 0, 0}, {0, 0, ribbonWidth}};
    for (const LightningStrike::Bolt& bolt : strike->bolts()) {
        // Full strength for most of its life, then a quick fade.
        const Color color{0.65f, 0.8f, 1.0f, std::min(1.0f, 2 * bolt.alpha()) * bolt.intensity};
        for (std::size_t i = 0; i + 1 < bolt.points.size(); ++i) {
            const Vector3 a = space.InverseTransformPoint(bolt.points[i]);
            const Vector3 b = space.InverseTransformPoint(bolt.points[i + 1]);
            for (const Vector3& side : sides) {
                const auto base = static_cast<std::uint32_t>(positions.size());
                positions.insert(positions.end(), {a - side, a + side, b + side, b - side});
                colors.insert(colors.end(), 4, color);
                indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        }
    }
    mesh_->SetTriangles({});
    mesh_->SetPositions(std::move(positions));
    mesh_->SetColors(std::move(colors));
    mesh_->SetTriangles(std::move(indices));
}

}  // namespace fp::content
