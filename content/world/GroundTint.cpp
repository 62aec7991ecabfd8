/*
 * Each ground vertex gets a colour that multiplies the texture. GroundTintAt starts from white,
 * which changes nothing, and lays needles, snow and ash over it in that order, so a later tint
 * covers an earlier one where they meet.
 */
#include "content/world/GroundTint.h"

#include "content/world/IslandRegions.h"
#include "engine/core/math/Math.h"

namespace fp::content {
namespace {

float SmoothStep(float from, float to, float x) {
    const float t = math::Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// What turns the grass and the rock textures into a colour: multipliers for each.
struct Tint {
    // The two textures differ, so each needs its own multiplier to reach one colour; values above
    // 1 brighten.
    Color onGrass, onRock;
};
// Towards (0.24, 0.25, 0.1): a brown floor of needles.
constexpr Tint kNeedles{{0.76f, 0.49f, 0.47f, 1}, {0.44f, 0.49f, 0.21f, 1}};
// Towards (0.9, 0.92, 0.95).
constexpr Tint kSnow{{2.86f, 1.8f, 4.2f, 1}, {1.7f, 1.78f, 1.84f, 1}};
// Towards (0.3, 0.24, 0.18): dark volcanic ash.
constexpr Tint kAsh{{0.95f, 0.47f, 0.84f, 1}, {0.56f, 0.47f, 0.37f, 1}};

Color Mix(Color base, const Tint& tint, float rockShare, float amount) {
    const Color target = Color::Lerp(tint.onGrass, tint.onRock, rockShare);
    const Color c = Color::Lerp(base, target, math::Clamp01(amount));
    return {c.r, c.g, c.b, 1};
}

}  // namespace

Color GroundTintAt(const IslandTerrain& terrain, GroundBlend blend, Vector3 world) {
    const IslandLayout& L = terrain.layout();
    const Vector2 p{world.x, world.z};
    const float rock = SmoothStep(blend.start, blend.end, world.y);
    Color c = Color::White();
    c = Mix(c, kNeedles, rock, PineForestDensity(L, p));
    // These distances match the highland's rise in IslandTerrain::Generate, so change them
    // together. At 160 units highland is 0.5, which gives 0.896 snow before the height factor.
    const float highland = 1 - SmoothStep(60, 260, Vector2::Distance(p, L.highlandCentre));
    c = Mix(c, kSnow, rock, SmoothStep(0.3f, 0.55f, highland) * SmoothStep(18, 28, world.y));
    const float ridge = 1 - SmoothStep(40, 240, Vector2::Distance(p, L.lavaCentre));
    c = Mix(c, kAsh, rock, SmoothStep(0.3f, 0.7f, ridge));
    return c;
}

void TintGround(std::vector<TerrainChunk>& chunks, const IslandTerrain& terrain,
                GroundBlend blend) {
    const float half = terrain.layout().HalfSize();
    for (TerrainChunk& chunk : chunks) {
        for (const std::shared_ptr<Mesh>& mesh : chunk.levels) {
            std::vector<Color> colours;
            colours.reserve(mesh->positions().size());
            for (const Vector3& v : mesh->positions())
                colours.push_back(GroundTintAt(terrain, blend, {v.x - half, v.y, v.z - half}));
            mesh->SetColors(std::move(colours));
        }
    }
}

}  // namespace fp::content
