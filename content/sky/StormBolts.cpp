/*
 * Late in each frame this rebuilds one mesh from the strike's current bolts. Each segment of a
 * bolt adds four quads to shared position, colour and index arrays, which then replace the mesh's
 * contents.
 */
#include "content/sky/StormBolts.h"

#include <cstdint>
#include <vector>

#include "engine/fx/LightningStrike.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace fp::content {

void StormBolts::OnLateFrame() {
    if (!lightning || !ribbons) return;
    const auto& bolts = lightning->bolts();
    // With no bolts left, one more pass runs while drawn_ is set, so that the last ribbons are
    // replaced by an empty mesh.
    if (bolts.empty() && !drawn_) return;
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>("StormBolts");
        ribbons->mesh = mesh_;
    }
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    auto ribbon = [&](Vector3 a, Vector3 b, Vector3 side, Color color) {
        // The corners go round the quad, so a second quad has base 4 and the triangles 4, 5, 6 and
        // 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(positions.size());
        for (const Vector3& p : {a - side, a + side, b + side, b - side}) positions.push_back(p);
        colors.insert(colors.end(), 4, color);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    for (const LightningStrike::Bolt& bolt : bolts) {
        // Intensity above 1 adds no opacity: alpha 0.5 at intensity 3 still gives 0.5.
        const float strength = bolt.alpha() * std::min(bolt.intensity, 1.0f);
        for (std::size_t i = 0; i + 1 < bolt.points.size(); ++i) {
            const Vector3 along = bolt.points[i + 1] - bolt.points[i];
            const Vector3 flat = Vector3::AnyPerpendicular(along);
            const Vector3 across = Vector3::Cross(along.Normalized(), flat);
            for (const Vector3& side : {flat, across}) {
                ribbon(bolt.points[i], bolt.points[i + 1], side * glowWidth,
                       {0.45f, 0.6f, 1.0f, 0.5f * strength});
            }
            for (const Vector3& side : {flat, across}) {
                ribbon(bolt.points[i], bolt.points[i + 1], side * coreWidth,
                       {0.95f, 0.97f, 1.0f, strength});
            }
        }
    }
    drawn_ = !indices.empty();
    // The old indices go first, as they could point past the end of a shorter position array.
    mesh_->SetTriangles({});
    mesh_->SetPositions(std::move(positions));
    mesh_->SetColors(std::move(colors));
    mesh_->SetTriangles(std::move(indices));
}

}  // namespace fp::content
