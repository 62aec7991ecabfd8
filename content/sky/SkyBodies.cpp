/*
 * Builds the stars, the moon and the sun disc as glowing meshes that travel with the camera, so
 * walking never brings them nearer. BuildSkyBodies makes each through AddBody, then adds one
 * component that places it and one that shows it by day or by night. FollowView places the stars
 * and SkyBody the other two, once at start and again each late frame.
 */
#include "content/sky/SkyBodies.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/sky/FollowView.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sky/SkyClock.h"
#include "game/environment/RenderAdapters.h"

namespace fp::content {

// With no sky or no camera the body stays where it was.
void SkyBody::Place() {
    const Camera* camera = Camera::Main(scene());
    if (!sky || camera == nullptr) return;
    const Vector3 towards = (moon ? sky->MoonDirection() : sky->SunDirection()).Normalized();
    transform().SetPosition(camera->transform().position() + towards * distance);
}

namespace {

constexpr int kStars = 360;
constexpr float kStarDome = 420;  // world units round the camera

std::shared_ptr<Material> Glow(const char* name, Color color) {
    auto material = std::make_shared<Material>(name, ShaderKind::kUnlit);
    // Added to the sky behind, so dark parts vanish instead of showing as black.
    material->blendMode = BlendMode::kAdditive;
    material->color = color;
    material->doubleSided = true;
    return material;
}

// Small squares scattered over the upper half of a sphere, each facing its centre; a fixed
// seed, so the same stars every night.
std::shared_ptr<Mesh> StarDome() {
    Random random;
    random.Seed(20261226);
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < kStars; ++i) {
        Vector3 d = random.OnUnitSphere();
        // Folds the lower half up; y runs from 0.08 to 0.98 before normalizing, so the vector is
        // never zero.
        d.y = std::fabs(d.y) * 0.9f + 0.08f;  // above the hills
        d = d.Normalized();
        const Vector3 centre = d * kStarDome;
        const Vector3 a = Vector3::AnyPerpendicular(d);
        // The corners lie at plus and minus `size` along a and b, so `size` is half a side of the
        // star.
        const Vector3 b = Vector3::Cross(d, a);
        const float size = random.Range(0.5f, 1.3f);
        const float brightness = random.Range(0.35f, 1.0f);
        const auto base = static_cast<std::uint32_t>(positions.size());
        for (const Vector3& corner : {-a - b, a - b, a + b, -a + b}) {
            positions.push_back(centre + corner * size);
        }
        colors.insert(colors.end(), 4, Color{brightness, brightness, brightness * 1.05f, 1});
        // Two triangles per star sharing corners 0 and 2: the second star, base 4, gives 4, 5, 6
        // and 4, 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<Mesh>("StarDome");
    mesh->SetPositions(std::move(positions));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

Entity& AddBody(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh,
                std::shared_ptr<Material> material) {
    Entity& e = scene.CreateEntity(name);
    e.AddComponent<MeshFilter>().mesh = std::move(mesh);
    auto& renderer = e.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    // These are lights in the sky, not bodies in the world, so they take no part in shadows.
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    return e;
}

}  // namespace

void BuildSkyBodies(Scene& scene, SkyClock& sky) {
    Entity& stars = AddBody(scene, "Stars", StarDome(), Glow("Stars", Color::White()));
    // Left at its defaults, FollowView centres the dome on the camera; at 420 units the stars lie
    // behind the moon at 380.
    stars.AddComponent<FollowView>();
    stars.AddComponent<RenderAtNight>();

    Entity& moon =
        AddBody(scene, "Moon", Mesh::Sphere(9, 20, 12), Glow("Moon", {0.9f, 0.92f, 0.85f, 1}));
    auto& moonPlace = moon.AddComponent<SkyBody>();
    moonPlace.sky = sky;
    moonPlace.moon = true;
    moon.AddComponent<RenderAtNight>();

    Entity& sun = AddBody(scene, "SunDisc", Mesh::Sphere(11, 20, 12),
                          Glow("SunDisc", {1.0f, 0.93f, 0.75f, 1}));
    sun.AddComponent<SkyBody>().sky = sky;
    sun.AddComponent<RenderAtDay>();
}

}  // namespace fp::content
