// Frame time of the GL renderer at 1280x720 for each quality level, on a scene like the game's:
// a 257x257 terrain in chunks, water, about 50 props, a few animals, a fire, a HUD canvas.
// Needs a display: run it as
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_render
// FP_BENCH_SCREENSHOT_DIR=folder also saves one frame per level there as PNG.
#include <benchmark/benchmark.h>

#include "bench/DrawingBench.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/ChunkedTerrain.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/sky/SkyClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/GlfwWindow.h"

namespace {

using namespace fp;

struct Quality {
    const char* name;
    int textureLimit;
    LightShadows shadows;
    float shadowDistance;
};
// A row's position is the benchmark's argument: DenseRange(0, 2) below runs rows 0, 1 and 2, so a
// row added here is not measured until that range grows with it.
constexpr Quality kLevels[] = {{"low", 2, LightShadows::kNone, 0},
                               {"medium", 1, LightShadows::kNone, 0},
                               {"high", 0, LightShadows::kSoft, 60}};

// Benchmark functions receive nothing but a State, so main lends them its objects through these
// three pointers. They own nothing and point at main's locals, which outlive the run.
GlfwWindow* window = nullptr;
gl::GlRenderer* renderer = nullptr;
Scene* scene = nullptr;

// Ground height at a world position. The terrain grid samples it, and props, animals, fire and
// camera ask it again, which keeps them matched to the ground. The waves add at most 9.3 either
// way around 3; at (0, 0) every sine is 0, so the result is 3.
float Height(float x, float z) {
    return 6 * std::sin(x * 0.021f) * std::cos(z * 0.017f) + 2.5f * std::sin(x * 0.07f + z * 0.05f) +
           0.8f * std::sin(x * 0.23f) * std::sin(z * 0.19f) + 3;
}

// Each texel gets its own random mix of the two colours. The fixed seed repeats the same pixels in
// every run.
std::shared_ptr<Texture> Noise(const char* name, Color a, Color b, std::uint64_t seed) {
    Random random(seed);
    auto texture = std::make_shared<Texture>(name, 64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) texture->SetPixel(x, y, Color::Lerp(a, b, random.Range(0.0f, 1.0f)));
    }
    return texture;
}

std::shared_ptr<Material> Lit(const char* name, Color color) {
    auto material = std::make_shared<Material>(name, ShaderKind::kLit);
    material->color = color;
    return material;
}

Entity& Prop(Scene& s, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
             Vector3 position, Transform* parent = nullptr) {
    Entity& e = s.CreateEntity(name, parent);
    e.transform().SetPosition(position);
    e.AddComponent<MeshFilter>().mesh = std::move(mesh);
    e.AddComponent<MeshRenderer>().SetMaterials({std::move(material)});
    return e;
}

// Seven parts share one SkinnedBodyRenderer on the root, each with a child entity as its bone. The
// heading follows from the position: x = -6 turns the animal by -42 degrees, x = 6 by 42.
void AddAnimal(Scene& s, Vector3 at, Color fur) {
    Entity& root = s.CreateEntity("Animal");
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0, at.x * 7, 0});
    SkinnedBodyRenderer& skin = root.AddComponent<SkinnedBodyRenderer>();
    skin.SetMaterials({Lit("Fur", fur)});
    auto part = [&](const char* name, Vector3 local, std::shared_ptr<Mesh> mesh) {
        Entity& bone = s.CreateEntity(name, &root.transform());
        bone.transform().SetLocalPosition(local);
        skin.AddPart(bone.transform(), std::move(mesh));
    };
    part("Torso", {0, 0.9f, 0}, Mesh::Capsule(0.35f, 1.6f, 12, 6));
    // Lays the torso along z, between the head at 0.9 and the tail at -0.9. The other parts hang
    // from the root, not from the torso, so this turn leaves them alone.
    root.FindChild("Torso")->transform().SetLocalEulerAngles({90, 0, 0});
    part("Head", {0, 1.2f, 0.9f}, Mesh::Sphere(0.3f, 12, 8));
    for (float x : {-0.2f, 0.2f}) {
        for (float z : {-0.5f, 0.5f}) part("Leg", {x, 0.35f, z}, Mesh::Box({0.15f, 0.7f, 0.15f}));
    }
    part("Tail", {0, 1.0f, -0.9f}, Mesh::Box({0.1f, 0.1f, 0.6f}));
}

// The anchor doubles as the pivot, so the offset runs from a canvas corner to the same corner of
// the box. With anchor (0, 1), offset (20, -20) and size (300, 28), the box covers 20 to 320 from
// the left edge and 20 to 48 below the top.
void UiBox(Scene& s, Entity& canvas, Vector2 anchor, Vector2 offset, Vector2 size, Color color,
           float fill = 1) {
    Entity& e = CreateUiEntity(s, "Widget", &canvas);
    RectTransform* rect = e.GetComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->pivot = anchor;
    rect->anchoredPosition = offset;
    rect->sizeDelta = size;
    Image& image = e.AddComponent<Image>();
    image.color = color;
    if (fill < 1) {
        image.type = Image::Type::kFilled;
        image.SetFillAmount(fill);
    }
}

void BuildScene(Scene& s) {
    // Terrain.
    std::vector<float> heights;
    // Stored row by row with x running fastest: 257 samples 2 apart span 512 units. Subtracting
    // 256 samples the world from -256 to 256, so the entity has to sit at (-256, 0, -256) for the
    // mesh to line up with Height.
    for (int z = 0; z < 257; ++z) {
        for (int x = 0; x < 257; ++x) heights.push_back(Height(x * 2.0f - 256, z * 2.0f - 256));
    }
    HeightGrid grid(257, 2, std::move(heights));
    Entity& ground = s.CreateEntity("Terrain");
    ground.transform().SetPosition({-256, 0, -256});
    ChunkedTerrain& terrain = ground.AddComponent<ChunkedTerrain>();
    terrain.SetChunks(BuildTerrainChunks(grid, {32, 3, 2, 8}));
    auto soil = std::make_shared<Material>("Terrain", ShaderKind::kTerrain);
    soil->mainTexture = Noise("grass", {0.25f, 0.45f, 0.18f, 1}, {0.35f, 0.55f, 0.22f, 1}, 1);
    soil->SetTexture("highTexture", Noise("rock", {0.45f, 0.42f, 0.4f, 1}, {0.6f, 0.58f, 0.55f, 1}, 2));
    soil->SetFloat("blendStart", 7);
    soil->SetFloat("blendEnd", 10);
    terrain.SetMaterials({soil});

    // Water.
    auto water = std::make_shared<Material>("Water", ShaderKind::kWater);
    water->color = {0.15f, 0.35f, 0.55f, 0.75f};
    water->blendMode = BlendMode::kTransparent;
    water->SetFloat("waveHeight", 0.08f);
    // Height swings around 3, so water at 1.8 shows roughly where the waves dip more than 1.2
    // below that.
    Prop(s, "Lake", Mesh::PlaneGrid(300, 300, 30, 30), water, {0, 1.8f, 0});

    // Props.
    Random random(7);
    auto trunk = Mesh::Cylinder(0.25f, 3, 8);
    auto crown = Mesh::Sphere(1.4f, 10, 6);
    auto rock = Mesh::Box({1.5f, 1, 1.2f});
    auto bark = Lit("Bark", {0.4f, 0.28f, 0.18f, 1});
    auto leaves = Lit("Leaves", {0.2f, 0.5f, 0.2f, 1});
    auto stone = Lit("Stone", {0.55f, 0.55f, 0.55f, 1});
    // i % 3 gives 17 rocks and 33 trees; a tree is two entities, trunk and crown, which makes 83
    // in all. The fixed seed repeats the layout only while x is drawn before z.
    for (int i = 0; i < 50; ++i) {
        const float x = random.Range(-60.0f, 60.0f), z = random.Range(-20.0f, 90.0f);
        const float y = Height(x, z);
        if (i % 3 == 0) {
            Prop(s, "Rock", rock, stone, {x, y + 0.3f, z});
        } else {
            Prop(s, "Tree", trunk, bark, {x, y + 1.5f, z});
            Prop(s, "Crown", crown, leaves, {x, y + 3.6f, z});
        }
    }
    for (int i = 0; i < 4; ++i) {
        const float x = -6.0f + i * 4, z = 12.0f + (i % 2) * 3;
        AddAnimal(s, {x, Height(x, z), z}, i % 2 ? Color{0.6f, 0.45f, 0.3f, 1} : Color{0.85f, 0.85f, 0.8f, 1});
    }

    // A campfire.
    Entity& fire = s.CreateEntity("Fire");
    fire.transform().SetPosition({3, Height(3, 8) + 0.2f, 8});
    fire.transform().SetEulerAngles({-90, 0, 0});
    ParticleSystem& flames = fire.AddComponent<ParticleSystem>();
    flames.startColor = {1, 0.5f, 0.15f, 0.8f};
    flames.startSize = ParticleRange(0.3f, 0.7f);
    flames.startSpeed = ParticleRange(1, 2);
    flames.startLifetime = ParticleRange(0.6f, 1.2f);
    flames.emissionRate = 60;
    flames.shapeRadius = 0.3f;

    // Light, sky, fog, camera.
    Entity& sunEntity = s.CreateEntity("Sun");
    sunEntity.transform().SetEulerAngles({45, -30, 0});
    Light& sun = sunEntity.AddComponent<Light>();
    // The sun asks for soft shadows at every level; the scene is built once, and the cap set in
    // BM_RenderFrame is what differs between levels.
    sun.shadows = LightShadows::kSoft;
    sun.intensity = 1.1f;
    sun.color = {1, 0.96f, 0.88f, 1};
    RenderSettings& settings = RenderSettings::Of(s);
    settings.sun = &sun;
    settings.skyMaterial = std::make_shared<Material>("Sky", ShaderKind::kSky);
    settings.fog = true;
    settings.fogColor = {0.68f, 0.78f, 0.9f, 1};
    settings.fogDensity = 0.006f;
    settings.ambientColor = {0.35f, 0.38f, 0.45f, 1};
    s.CreateEntity("Sky").AddComponent<SkyClock>().SetHour(10);
    Entity& eye = s.CreateEntity("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, Height(0, 0) + 6, 0});
    // Has to follow SetPosition, because the direction depends on where the camera stands. The eye
    // is at y = 9 and the target at about 6.1, 20 units ahead, so the view tilts slightly down.
    eye.transform().LookAt({0, Height(0, 20) + 1, 20});
    Camera& camera = eye.AddComponent<Camera>();
    // Reaches past the terrain's corners, which lie about 362 units from the camera.
    camera.farClip = 400;

    // HUD.
    Entity& canvas = CreateUiEntity(s, "Canvas");
    canvas.AddComponent<Canvas>();
    UiBox(s, canvas, {0, 1}, {20, -20}, {300, 28}, {0.1f, 0.1f, 0.1f, 0.6f});
    UiBox(s, canvas, {0, 1}, {24, -24}, {292, 20}, {0.85f, 0.2f, 0.2f, 1}, 0.7f);
    UiBox(s, canvas, {0, 0}, {60, 60}, {220, 220}, {1, 1, 1, 0.25f});
    // Centred on the box before it: 60 + 110 and 135 + 35 are both 170.
    UiBox(s, canvas, {0, 0}, {135, 135}, {70, 70}, {1, 1, 1, 0.6f});
    for (int i = 0; i < 3; ++i) UiBox(s, canvas, {1, 0}, {-40.0f - i * 140, 50}, {120, 120}, {0.95f, 0.8f, 0.3f, 0.8f});
    Entity& label = CreateUiEntity(s, "Hint", &canvas);
    label.GetComponent<RectTransform>()->sizeDelta = {500, 120};
    Text& text = label.AddComponent<Text>();
    text.text = "Energy Low,\nHunt Now!";
    text.fontSize = 40;
    text.alignment = Text::Alignment::kMiddleCenter;
}

// The level's settings go in first, so the warm-up already draws with them. The optional
// screenshot comes before MeasureFrames, which keeps capturing and writing the PNG out of the
// measured frames.
void BM_RenderFrame(benchmark::State& state) {
    const Quality& q = kLevels[state.range(0)];
    // These settings are shared by the whole program, so each level sets all three and inherits
    // nothing from the one before.
    QualitySettings::SetTextureLimit(q.textureLimit);
    QualitySettings::SetShadowCap(q.shadows);
    QualitySettings::SetShadowDistance(q.shadowDistance);
    const int w = window->framebufferWidth(), h = window->framebufferHeight();
    bench::WarmUp(*scene, *renderer, *window);
    if (const char* dir = std::getenv("FP_BENCH_SCREENSHOT_DIR")) {
        gl::SavePng(gl::CaptureFrame(w, h), std::string(dir) + "/bench_" + q.name + ".png");
    }
    bench::MeasureFrames(state, *scene, *renderer, *window);
    state.SetLabel(q.name);
}
BENCHMARK(BM_RenderFrame)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// The order of the locals matters: the window comes first because the renderer needs its GL
// context, and destruction runs backwards, so scene and renderer are gone before the window
// closes.
int main(int argc, char** argv) {
    auto opened = bench::OpenBenchWindow("bench_render");
    // Exit code 0 keeps a machine that cannot open the window from counting as a failed run.
    if (!opened) return 0;
    window = opened.get();
    gl::GlRenderer glRenderer;
    renderer = &glRenderer;
    Scene world;
    scene = &world;
    BuildScene(world);
    std::printf("renderer: %s\n", gl::GlRenderer::DeviceName().c_str());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
