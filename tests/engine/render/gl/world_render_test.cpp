#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/SurfacePrograms.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/sky/SkyClock.h"
#include "tests/engine/render/gl/GlFixture.h"
#include "tests/engine/render/gl/SceneBuilders.h"

namespace fp::gl {
namespace {

constexpr int kCx = GlFixture::kWidth / 2, kCy = GlFixture::kHeight / 2;

class WorldRender : public GlFixture {};

// The brightness of the frame around where a world point is seen.
float LumaAt(const CapturedFrame& frame, const Camera& camera, Vector3 world) {
    const Vector3 p = camera.WorldToScreenPoint(world);
    return Luma(frame.Average(int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2));
}

// A cube turned 45 degrees shows two faces; the sun comes from the right.
TEST_F(WorldRender, TheSunLitSideOfACubeIsBrighterThanTheOther) {
    Scene scene;
    AddCamera(scene, {0, 0, -4}, {0, 0, 0});
    AddSun(scene, {-1, 0, 0.3f});
    AddMesh(scene, Mesh::Box({1.5f, 1.5f, 1.5f}), MakeMaterial(Color::White()), {},
            Quaternion::Euler({0, 45, 0}));
    const CapturedFrame frame = Draw(scene);
    const float left = Luma(frame.Average(kCx - 30, kCy - 10, kCx - 10, kCy + 10));
    const float right = Luma(frame.Average(kCx + 10, kCy - 10, kCx + 30, kCy + 10));
    EXPECT_GT(right, left + 0.3f);
    EXPECT_GT(left, 0.1f);  // the ambient light still shows the shaded side
    EXPECT_LT(Luma(frame.Average(0, 0, 10, 10)), 0.01f);  // background stays black
}

TEST_F(WorldRender, ADisabledRendererOrInactiveEntityDrawsNothing) {
    for (int variant = 0; variant < 3; ++variant) {
        Scene scene;
        AddCamera(scene, {0, 0, -4}, {0, 0, 0});
        MeshRenderer& cube =
            AddMesh(scene, Mesh::Box({2, 2, 2}), MakeMaterial(Color::Red(), ShaderKind::kUnlit));
        if (variant == 1) cube.SetEnabled(false);
        if (variant == 2) cube.entity().SetActive(false);
        const Rgba8 centre = Draw(scene).At(kCx, kCy);
        if (variant == 0) {
            EXPECT_EQ(centre, (Rgba8{255, 0, 0, 255}));
            EXPECT_TRUE(cube.isVisible());
        } else {
            EXPECT_EQ(centre, (Rgba8{0, 0, 0, 255})) << "variant " << variant;
            EXPECT_FALSE(cube.isVisible());
        }
    }
}

TEST_F(WorldRender, AnAppendedTransparentPassBlendsOverTheBody) {
    Scene scene;
    AddCamera(scene, {0, 0, -4}, {0, 0, 0});
    MeshRenderer& body =
        AddMesh(scene, Mesh::Sphere(1.2f), MakeMaterial(Color::Red(), ShaderKind::kUnlit));
    const Rgba8 plain = Draw(scene).At(kCx, kCy);
    auto tattoo = MakeMaterial(Color{0, 0, 1, 0.5f}, ShaderKind::kUnlit, BlendMode::kTransparent);
    body.SetMaterials({body.sharedMaterial(), tattoo});
    const Rgba8 tattooed = Draw(scene).At(kCx, kCy);
    EXPECT_EQ(plain.b, 0);
    EXPECT_NEAR(tattooed.r, 128, 3);
    EXPECT_NEAR(tattooed.b, 127, 3);
}

// A one-pixel checker on a quad that fills the view: the limit averages it away.
TEST_F(WorldRender, TheTextureLimitHalvesTheSampledDetail) {
    auto checker = std::make_shared<Texture>("checker", 8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            checker->SetPixel(x, y, (x + y) % 2 ? Color::White() : Color::Black());
    }
    checker->filter = TextureFilter::kPoint;
    Scene scene;
    Camera& camera = AddCamera(scene, {0, 0, -1}, {0, 0, 0});
    camera.orthographic = true;
    camera.orthographicSize = 0.5f;
    auto material = MakeMaterial(Color::White(), ShaderKind::kUnlit);
    material->mainTexture = checker;
    AddMesh(scene, Mesh::Box({1, 1, 0.01f}), material);
    struct Case {
        int limit;
        int uploadedSide;
        bool detailed;
    };
    for (const Case c : {Case{0, 8, true}, Case{1, 4, false}, Case{3, 1, false}}) {
        QualitySettings::SetTextureLimit(c.limit);
        const CapturedFrame frame = Draw(scene);
        EXPECT_EQ(renderer().textures().UploadedSize(checker.get()).width, c.uploadedSide);
        int lo = 255, hi = 0;
        for (int x = kCx - 60; x < kCx + 60; ++x) {
            lo = std::min<int>(lo, frame.At(x, kCy).r);
            hi = std::max<int>(hi, frame.At(x, kCy).r);
        }
        if (c.detailed) {
            EXPECT_LT(lo, 10) << "limit " << c.limit;
            EXPECT_GT(hi, 245) << "limit " << c.limit;
        } else {
            EXPECT_LT(hi - lo, 10) << "limit " << c.limit;
            EXPECT_NEAR(lo, 128, 10) << "limit " << c.limit;
        }
    }
}

// A box hovering over a floor, the sun almost overhead: its shadow darkens the floor below.
TEST_F(WorldRender, ShadowsFollowTheQualityCapAndDistance) {
    struct Case {
        LightShadows cap;
        float distance;
        bool shadowed;
    };
    const Case cases[] = {{LightShadows::kSoft, 50, true},
                          {LightShadows::kHard, 50, true},
                          {LightShadows::kNone, 50, false},
                          {LightShadows::kSoft, 0, false}};
    for (const Case& c : cases) {
        QualitySettings::SetShadowCap(c.cap);
        QualitySettings::SetShadowDistance(c.distance);
        Scene scene;
        AddCamera(scene, {0, 6, -6}, {0, 0, 0});
        AddSun(scene, {0.1f, -1, 0.05f}).shadows = LightShadows::kSoft;
        AddMesh(scene, Mesh::Box({20, 0.2f, 20}), MakeMaterial(Color::White()), {0, -0.1f, 0});
        AddMesh(scene, Mesh::Box({1.5f, 1.5f, 1.5f}), MakeMaterial(Color::White()),
                {2.5f, 1.5f, 0});
        const CapturedFrame frame = Draw(scene);
        EXPECT_EQ(renderer().stats().shadows, c.shadowed);
        // The floor point under the box and one as far from the camera beside it.
        Camera* camera = Camera::Main(scene);
        const Vector3 under = camera->WorldToScreenPoint({2.3f, 0, -0.1f});
        const Vector3 open = camera->WorldToScreenPoint({-2.5f, 0, 0});
        const float dark = Luma(
            frame.Average(int(under.x) - 2, int(under.y) - 2, int(under.x) + 2, int(under.y) + 2));
        const float lit =
            Luma(frame.Average(int(open.x) - 2, int(open.y) - 2, int(open.x) + 2, int(open.y) + 2));
        if (c.shadowed) {
            EXPECT_LT(dark, lit - 0.3f) << int(c.cap) << " at " << c.distance;
        } else {
            EXPECT_NEAR(dark, lit, 0.03f) << int(c.cap) << " at " << c.distance;
        }
    }
}

// The box of the test above moves over the floor, stops, then the camera and the sun move: its
// shadow is always under it and never left where it was, and the cached shadows of what stays
// put are redrawn only when something they show changed.
TEST_F(WorldRender, ShadowsFollowWhatMovesAndTheCacheOnlyRedrawsForChanges) {
    QualitySettings::SetShadowCap(LightShadows::kSoft);
    QualitySettings::SetShadowDistance(50);
    const Vector3 spots[] = {{2.5f, 0, 0}, {-2.5f, 0, 0}, {0, 0, 2.5f}};
    struct Step {
        int boxAt;  // index into spots
        Vector3 cameraNudge;
        Vector3 sun;
        bool redrawn;
    };
    const Vector3 sun{0.1f, -1, 0.05f}, turnedSun{0.3f, -1, 0.05f};
    const Step steps[] = {
        {0, {}, sun, true},                // first frame of the scene
        {1, {}, sun, true},                // the box leaves the settled casters, drawn as it moves
        {2, {}, sun, false},               // still moving: only the moving layer changes
        {2, {}, sun, true},                // it stopped: settled again where it stands
        {2, {0.2f, 0, 0.1f}, sun, false},  // a small camera move stays inside the cached volume
        {2, {0.2f, 0, 0.1f}, turnedSun, true},
    };
    Scene scene;
    Camera& camera = AddCamera(scene, {0, 6, -6}, {0, 0, 0});
    Light& light = AddSun(scene, sun);
    light.shadows = LightShadows::kSoft;
    AddMesh(scene, Mesh::Box({20, 0.2f, 20}), MakeMaterial(Color::White()), {0, -0.1f, 0});
    MeshRenderer& box = AddMesh(scene, Mesh::Box({1.5f, 1.5f, 1.5f}), MakeMaterial(Color::White()));
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        box.transform().SetPosition(spots[step.boxAt] + Vector3{0, 1.5f, 0});
        camera.transform().SetPosition(Vector3{0, 6, -6} + step.cameraNudge);
        light.transform().SetRotation(Quaternion::LookRotation(step.sun));
        const CapturedFrame frame = Draw(scene);
        EXPECT_EQ(renderer().stats().settledShadowsRedrawn, step.redrawn);
        const float lit = LumaAt(frame, camera, {0, 0, -2.5f});
        for (int spot = 0; spot < 3; ++spot) {
            const float luma = LumaAt(frame, camera, spots[spot]);
            if (spot == step.boxAt) {
                EXPECT_LT(luma, lit - 0.3f) << "no shadow under the box at spot " << spot;
            } else {
                EXPECT_NEAR(luma, lit, 0.03f) << "a shadow left at spot " << spot;
            }
        }
    }
}

// A new scene reuses nothing of the last one's cached shadows, even at the same addresses.
TEST_F(WorldRender, ANewSceneCastsItsOwnShadows) {
    QualitySettings::SetShadowCap(LightShadows::kSoft);
    QualitySettings::SetShadowDistance(50);
    for (const float x : {2.5f, -2.5f}) {
        Scene scene;
        Camera& camera = AddCamera(scene, {0, 6, -6}, {0, 0, 0});
        AddSun(scene, {0.1f, -1, 0.05f}).shadows = LightShadows::kSoft;
        AddMesh(scene, Mesh::Box({20, 0.2f, 20}), MakeMaterial(Color::White()), {0, -0.1f, 0});
        AddMesh(scene, Mesh::Box({1.5f, 1.5f, 1.5f}), MakeMaterial(Color::White()), {x, 1.5f, 0});
        const CapturedFrame frame = Draw(scene);
        EXPECT_LT(LumaAt(frame, camera, {x, 0, 0}), LumaAt(frame, camera, {-x, 0, 0}) - 0.3f)
            << "box at " << x;
    }
}

TEST_F(WorldRender, FogTurnsFarSurfacesToTheFogColour) {
    Scene scene;
    AddCamera(scene, {0, 0, 0}, {0, 0, 1});
    AddMesh(scene, Mesh::Box({1, 1, 1}), MakeMaterial(Color::Red(), ShaderKind::kUnlit),
            {-0.6f, 0, 3});
    AddMesh(scene, Mesh::Box({40, 40, 1}), MakeMaterial(Color::Red(), ShaderKind::kUnlit),
            {0, 0, 200});
    RenderSettings& settings = RenderSettings::Of(scene);
    settings.fog = true;
    settings.fogMode = FogMode::kLinear;
    settings.fogStart = 10;
    settings.fogEnd = 100;
    settings.fogColor = Color::Green();
    const CapturedFrame frame = Draw(scene);
    Camera* camera = Camera::Main(scene);
    const Vector3 near = camera->WorldToScreenPoint({-0.6f, 0, 2.5f});
    EXPECT_EQ(frame.At(int(near.x), int(near.y)), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(kCx + 10, kCy), (Rgba8{0, 255, 0, 255}));
}

TEST_F(WorldRender, WhatIsOutOfViewIsCulledAndDrawsNoTriangles) {
    Scene scene;
    AddCamera(scene, {0, 0, 0}, {0, 0, 1});
    AddMesh(scene, Mesh::Sphere(1), MakeMaterial(Color::White()), {0, 0, 5});
    Draw(scene);
    const int visibleOnly = renderer().stats().triangles;
    MeshRenderer& behind =
        AddMesh(scene, Mesh::Sphere(1), MakeMaterial(Color::White()), {0, 0, -5});
    Draw(scene);
    EXPECT_EQ(renderer().stats().triangles, visibleOnly);
    EXPECT_EQ(renderer().stats().culled, 1);
    EXPECT_FALSE(behind.isVisible());
}

// Copies of one mesh and material are one draw, yet each stands where its transform puts it
// and is lit by its own turn, and one out of view is still culled.
TEST_F(WorldRender, CopiesOfOneMeshAndMaterialAreOneDrawEachInItsPlace) {
    Scene scene;
    AddCamera(scene, {0, 0, -6}, {0, 0, 0});
    AddSun(scene, {1, 0, 0});  // from the left: faces towards the camera get ambient light only
    auto cube = Mesh::Box({1, 1, 1});
    auto red = MakeMaterial(Color::Red());
    AddMesh(scene, cube, red, {-2, 0, 0});
    AddMesh(scene, cube, red, {2, 0, 0}, Quaternion::Euler({0, 45, 0}));
    AddMesh(scene, cube, red, {0, 0, -20});  // behind the camera
    AddMesh(scene, Mesh::Box({1, 1, 1}), MakeMaterial(Color::Blue(), ShaderKind::kUnlit),
            {0, 1.5f, 0});
    const CapturedFrame frame = Draw(scene);
    EXPECT_EQ(renderer().stats().drawCalls, 2);
    EXPECT_EQ(renderer().stats().triangles, 3 * cube->triangleCount());
    EXPECT_EQ(renderer().stats().culled, 1);
    Camera* camera = Camera::Main(scene);
    auto at = [&](Vector3 world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return frame.At(int(p.x), int(p.y));
    };
    const Rgba8 straight = at({-2, 0, 0}), turnedLeftFace = at({1.75f, 0, 0});
    EXPECT_GT(straight.r, 30);
    EXPECT_LT(straight.r, 90);
    EXPECT_GT(turnedLeftFace.r, 180);
    EXPECT_EQ(at({0, 1.5f, 0}), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(frame.At(kCx, kCy), (Rgba8{0, 0, 0, 255}));  // nothing between them
}

// Each variant is its own program; one that does not compile would draw nothing unnoticed.
// Unlit kinds share theirs whatever the shadows and point lights, and none compiles twice.
TEST_F(WorldRender, EverySurfaceVariantBuildsOnce) {
    const ShaderKind kinds[] = {ShaderKind::kLit, ShaderKind::kUnlit, ShaderKind::kWater,
                                ShaderKind::kTerrain};
    const ShadowFilter filters[] = {ShadowFilter::kNone, ShadowFilter::kHard, ShadowFilter::kSoft};
    const SurfaceFog fogs[] = {SurfaceFog::kOff, SurfaceFog::kLinear, SurfaceFog::kExponential,
                               SurfaceFog::kExponentialSquared};
    SurfacePrograms programs;
    for (int round = 0; round < 2; ++round) {
        for (ShaderKind kind : kinds) {
            for (ShadowFilter shadows : filters) {
                for (SurfaceFog fog : fogs) {
                    for (int flags = 0; flags < 8; ++flags) {
                        const SurfaceVariant variant{kind, shadows, (flags & 1) != 0, fog,
                                                     (flags & 2) != 0, (flags & 4) != 0};
                        EXPECT_NE(programs.For(variant), nullptr)
                            << SurfacePrograms::Defines(variant);
                    }
                }
            }
        }
        // Lit and water: 3 filters x 2 cutouts x 4 fogs x 2 point lights each; terrain that
        // again with and without its high texture; unlit 2 cutouts x 4 fogs.
        EXPECT_EQ(programs.compiled(), (2 + 2) * 3 * 2 * 4 * 2 + 2 * 4);
    }
}

TEST_F(WorldRender, ACameraWithATargetTextureDrawsIntoItNotTheScreen) {
    Scene scene;
    AddCamera(scene, {0, 0, -4}, {0, 0, 0}, Color::Blue());
    auto map = std::make_shared<RenderTexture>("map", 64, 64);
    Camera& mapCamera = AddCamera(scene, {0, 10, 0}, {0, 0, 0}, Color::Green());
    mapCamera.entity().SetTag("Untagged");
    mapCamera.targetTexture = map;
    mapCamera.depth = -1;
    // The main camera looks at a quad that shows the map.
    auto shows = MakeMaterial(Color::White(), ShaderKind::kUnlit);
    shows->mainTexture = map;
    AddMesh(scene, Mesh::Box({2, 2, 0.01f}), shows);
    const CapturedFrame frame = Draw(scene);
    EXPECT_EQ(frame.At(kCx, kCy), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(5, 5), (Rgba8{0, 0, 255, 255}));
}

TEST_F(WorldRender, ParticlesDrawAsCameraFacingSprites) {
    Scene scene;
    AddCamera(scene, {0, 0, -6}, {0, 0, 0});
    Entity& emitter = scene.CreateEntity("Sparks");
    ParticleSystem& sparks = emitter.AddComponent<ParticleSystem>();
    sparks.playOnStart = false;
    sparks.startSpeed = ParticleRange(0);
    sparks.startSize = ParticleRange(1.5f);
    sparks.shapeRadius = 0.01f;
    sparks.startColor = Color::Yellow();
    sparks.Emit(3);
    const CapturedFrame frame = Draw(scene);
    EXPECT_GT(frame.At(kCx, kCy).r, 150);
    EXPECT_GT(frame.At(kCx, kCy).g, 150);
    EXPECT_LT(frame.At(kCx + 80, kCy).r, 5);
}

TEST_F(WorldRender, StretchedParticlesDrawAsStreaksAlongTheirMotion) {
    for (float stretch : {0.0f, 0.5f}) {
        Scene scene;
        Camera& camera = AddCamera(scene, {0, 0, -6}, {0, 0, 0});
        Entity& cloud = scene.CreateEntity("Rain");
        cloud.transform().SetRotation(Quaternion::Euler({90, 0, 0}));  // emits straight down
        ParticleSystem& rain = cloud.AddComponent<ParticleSystem>();
        rain.playOnStart = false;
        rain.coneAngle = 0;
        rain.shapeRadius = 0.01f;
        rain.startSpeed = ParticleRange(4);
        rain.startSize = ParticleRange(0.3f);
        rain.startColor = Color::White();
        rain.velocityStretch = stretch;  // 4 units/s over 0.5 s: from 1 above to 1 below
        rain.Emit(1);
        const CapturedFrame frame = Draw(scene);
        EXPECT_GT(LumaAt(frame, camera, {0, 0, 0}), 0.5f) << stretch;
        // Round-ended, so narrower towards its ends.
        EXPECT_EQ(LumaAt(frame, camera, {0, 0.5f, 0}) > 0.25f, stretch > 0) << stretch;
        EXPECT_EQ(LumaAt(frame, camera, {0, -0.5f, 0}) > 0.25f, stretch > 0) << stretch;
        EXPECT_LT(LumaAt(frame, camera, {0.7f, 0, 0}), 0.05f) << "a thin streak: " << stretch;
    }
}

TEST_F(WorldRender, TheSkyFollowsTheClockFromDayToNight) {
    auto skyAt = [&](float hour) {
        Scene scene;
        Camera& camera = AddCamera(scene, {0, 0, 0}, {0, 0.5f, 1});
        camera.clear = CameraClear::kSky;
        RenderSettings::Of(scene).skyMaterial = std::make_shared<Material>("Sky", ShaderKind::kSky);
        scene.CreateEntity("Sky").AddComponent<SkyClock>().SetHour(hour);
        return Luma(Draw(scene).Average(0, kHeight - 20, kWidth, kHeight));
    };
    const float noon = skyAt(12), midnight = skyAt(0);
    EXPECT_GT(noon, 0.3f);
    EXPECT_LT(midnight, 0.1f);
}

TEST_F(WorldRender, HeavyCloudDarkensTheDaySky) {
    auto skyAt = [&](float clouds) {
        Scene scene;
        Camera& camera = AddCamera(scene, {0, 0, 0}, {0, 0.3f, 1});
        camera.clear = CameraClear::kSky;
        RenderSettings::Of(scene).skyMaterial = std::make_shared<Material>("Sky", ShaderKind::kSky);
        auto& sky = scene.CreateEntity("Sky").AddComponent<SkyClock>();
        sky.SetHour(12);
        sky.SetCloudCoverage(clouds);
        return Luma(Draw(scene).Average(0, 0, kWidth, kHeight));
    };
    const float fair = skyAt(0.2f), storm = skyAt(0.9f);
    EXPECT_LT(storm, fair * 0.75f);
    EXPECT_GT(storm, 0.1f) << "dark, not black";
}

// Terrain takes its high texture above the blend height, wherever its other parts are.
TEST_F(WorldRender, TerrainBlendsInItsHighTextureAboveTheBlendHeight) {
    auto plain = [](Color c) {
        auto texture = std::make_shared<Texture>("plain", 1, 1);
        texture->SetPixel(0, 0, c);
        return texture;
    };
    auto ground = MakeMaterial(Color::White(), ShaderKind::kTerrain);
    ground->mainTexture = plain(Color::Green());
    ground->SetTexture("highTexture", plain(Color::Red()));
    ground->SetFloat("blendStart", 2);
    ground->SetFloat("blendEnd", 3);
    Scene scene;
    Camera& camera = AddCamera(scene, {0, 2, -12}, {0, 2, 0});
    AddSun(scene, {0, -0.5f, 1});
    AddMesh(scene, Mesh::Box({2, 1, 1}), ground, {-2, 0.5f, 0});  // wholly below the blend
    AddMesh(scene, Mesh::Box({2, 5, 1}), ground, {2, 2.5f, 0});   // from the ground to above it
    const CapturedFrame frame = Draw(scene);
    struct Case {
        Vector3 at;
        bool high;
    };
    for (const Case c : {Case{{-2, 0.5f, -0.5f}, false}, Case{{2, 0.5f, -0.5f}, false},
                         Case{{2, 4.5f, -0.5f}, true}}) {
        const Vector3 p = camera.WorldToScreenPoint(c.at);
        const Rgba8 seen = frame.At(int(p.x), int(p.y));
        EXPECT_EQ(seen.r > seen.g, c.high) << "at " << c.at.x << ", " << c.at.y;
        EXPECT_GT(std::max(seen.r, seen.g), 40) << "lit at " << c.at.x << ", " << c.at.y;
    }
}

// The sky alone gives the background its colour: where a box stood the frame before, the sky
// shows, never the box.
TEST_F(WorldRender, TheSkyLeavesNothingOfTheLastFrame) {
    Scene scene;
    Camera& camera = AddCamera(scene, {0, 0, -4}, {0, 0, 0});
    camera.clear = CameraClear::kSky;
    RenderSettings::Of(scene).skyMaterial = std::make_shared<Material>("Sky", ShaderKind::kSky);
    MeshRenderer& box =
        AddMesh(scene, Mesh::Box({2, 2, 2}), MakeMaterial(Color::Red(), ShaderKind::kUnlit));
    ASSERT_EQ(Draw(scene).At(kCx, kCy), (Rgba8{255, 0, 0, 255}));
    box.SetEnabled(false);
    const CapturedFrame after = Draw(scene);
    int red = 0;
    for (const Rgba8& p : after.pixels) red += p.r > 200 && p.g < 60 && p.b < 60;
    EXPECT_EQ(red, 0);
    EXPECT_GT(after.At(kCx, kCy).b, 100) << "the sky's blue where the box was";
}

}  // namespace
}  // namespace fp::gl
