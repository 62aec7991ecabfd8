/*
 * Draws a scene's frame: gathers light and sky settings, fills the sun's shadow map, then renders
 * the enabled cameras' views as opaque items, sky, transparent items and effects. Draw sets the
 * state the other methods read: time_ and renderers_ for the frame, and DrawCamera adds
 * viewProjection_ and cameraPosition_ for one view. The shadow map comes before the cameras, since
 * surfaces sample it through the matrix aimed there. Collect turns renderers into draw items and
 * DrawItems merges equal neighbours into instanced draws, so the sorting in between decides how
 * many draws result.
 */
#include "engine/render/gl/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/ChunkedTerrain.h"
#include "engine/render/gl/Frustum.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/SceneShaders.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/sky/SkyClock.h"

namespace fp::gl {
namespace {

// ApplyMaterial rebinds units 0 and 1 for each material; a unit of its own lets the shadow map
// stay bound through a whole DrawItems call.
constexpr int kShadowUnit = 2;

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// Clamped ease from 0 at edge0 to 1 at edge1, which must differ because their gap is the divisor.
// SmoothStep(0, 0.4, 0.1) has t = 0.25 and gives 0.0625 * 2.5, about 0.156.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Prefers the light set in the render settings while it is active, else takes the first enabled
// directional one found. Null when there is neither, so callers test the result.
Light* FindSun(Scene& scene) {
    RenderSettings& settings = RenderSettings::Of(scene);
    if (Light* sun = settings.sun.Get(); sun != nullptr && sun->isActiveAndEnabled()) return sun;
    for (Light* light : scene.FindObjectsOfType<Light>()) {
        if (light->enabled() && light->type == LightType::kDirectional) return light;
    }
    return nullptr;
}

// The layer number picks one bit: layer 3 passes when the mask contains 8. It must be smaller than
// the bit width of unsigned, or the shift is undefined.
bool InMask(unsigned mask, const Entity& entity) { return (mask >> entity.layer()) & 1u; }

// How far below a body the ground its shadow falls on may lie.
constexpr float kShadowDrop = 5;

// Where a caster's shadow can fall: its box drawn out away from the sun down to kShadowDrop
// under it, but no longer than `longest`.
Bounds ShadowSweep(const Bounds& caster, Vector3 towardsSun, float longest) {
    const float drop = caster.extents.y * 2 + kShadowDrop;
    // With extents.y of 1 and a sun height of 0.5, drop is 7 and the length 14, unless `longest`
    // is less. The floor of 0.02 keeps a sun on the horizon from dividing by zero.
    const float length = std::min(longest, drop / std::max(towardsSun.y, 0.02f));
    Bounds swept = caster;
    swept.Encapsulate(caster.center - towardsSun * length);
    swept.Expand(caster.extents * 2);
    return swept;
}

}  // namespace

// Needs a current GL context, as programs and a vertex array are created at once. Each of the
// three programs is tested with valid() before use, so its pass drops out when it is unusable.
WorldRenderer::WorldRenderer(MeshCache& meshes, TextureCache& textures)
    : meshes_(meshes), textures_(textures) {
    depth_.Build("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment);
    sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    billboard_.Build("billboard", shaders::kBillboardVertex, shaders::kBillboardFragment);
    // DrawSky binds this array without attributes, since its three vertices come from no buffer.
    glGenVertexArrays(1, &emptyVertexArray_);
}

// Lighting is gathered once, around the main camera or else the first enabled one, and shared by
// all views; the choice of point lights and the shadow area therefore suit that camera best.
// Counters in stats are added to, not reset.
void WorldRenderer::Draw(Scene& scene, int screenWidth, int screenHeight, RenderStats& stats) {
    time_ = static_cast<float>(scene.time().time());
    // One walk of the scene per frame; drawing changes no entity.
    renderers_ = scene.FindObjectsOfType<Renderer>();
    bodies_.BeginFrame();
    // Flags are only raised from here on, so a renderer seen by at least one camera ends the frame
    // marked.
    for (Renderer* renderer : renderers_) renderer->MarkVisible(false);
    const std::vector<Camera*> cameras = Camera::AllEnabled(scene);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    if (cameras.empty()) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        renderers_.clear();
        return;
    }
    Camera* reference = Camera::Main(scene);
    if (reference == nullptr) reference = cameras.front();
    // Not const, because DrawShadowMap turns shadows off in it when its program is unusable, and
    // the cameras must see that.
    Lighting lighting = GatherLighting(scene, reference);
    if (lighting.shadows != ShadowFilter::kNone) DrawShadowMap(*reference, lighting, stats);
    for (Camera* camera : cameras) {
        // Fog is distance from an eye; an orthographic view (a map from above) has none, and
        // its far corners would drown in it.
        if (camera->orthographic && lighting.fog != SurfaceFog::kOff) {
            Lighting clear = lighting;
            clear.fog = SurfaceFog::kOff;
            DrawCamera(scene, *camera, clear, stats);
        } else {
            DrawCamera(scene, *camera, lighting, stats);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderers_.clear();  // not kept past the frame: renderers may be destroyed before the next
}

// Builds the light state in layers: render settings, then sky material colours, then a sky clock
// that overrides ambient, sky and sun. Shadows are settled after that, since they depend on the
// final sun direction.
WorldRenderer::Lighting WorldRenderer::GatherLighting(Scene& scene, const Camera* reference) {
    RenderSettings& settings = RenderSettings::Of(scene);
    Lighting lighting;
    lighting.ambient = settings.ambientColor;
    lighting.fog = !settings.fog                                   ? SurfaceFog::kOff
                   : settings.fogMode == FogMode::kLinear      ? SurfaceFog::kLinear
                   : settings.fogMode == FogMode::kExponential ? SurfaceFog::kExponential
                                                               : SurfaceFog::kExponentialSquared;
    lighting.fogDensity = settings.fogDensity;
    lighting.fogStart = settings.fogStart;
    lighting.fogEnd = settings.fogEnd;
    lighting.fogColor = settings.fogColor;
    Light* sun = FindSun(scene);
    Color sunColor = sun ? sun->color * sun->intensity : Color::Black();
    if (sun) lighting.towardsSun = -sun->transform().forward();

    // Without a sky clock the sky material names its colours.
    const std::shared_ptr<Material>& skyMaterial = settings.skyMaterial;
    const Color fallbackTop = skyMaterial ? skyMaterial->color : Color{0.25f, 0.45f, 0.8f, 1};
    lighting.skyTop = skyMaterial ? skyMaterial->GetColor("topColor", fallbackTop) : fallbackTop;
    lighting.skyHorizon = skyMaterial ? skyMaterial->GetColor("horizonColor", {0.7f, 0.8f, 0.9f, 1})
                                      : Color{0.7f, 0.8f, 0.9f, 1};
    lighting.skyGround = skyMaterial ? skyMaterial->GetColor("groundColor", {0.35f, 0.33f, 0.3f, 1})
                                     : Color{0.35f, 0.33f, 0.3f, 1};

    // A clock takes over direction, ambient and sky colours. The scene's light still gives the
    // daytime colour and intensity and the shadow settings.
    if (const SkyClock* clock = SkyClock::Main(scene)) {
        const Vector3 towards = clock->SunDirection().Normalized();
        const float elevation = towards.y;
        // Elevation is the sine of the sun's height, being y of a unit vector. With the sun on the
        // horizon, t is 0.08 / 0.28 = 0.286 and day about 0.2, so light begins before sunrise.
        const float day = SmoothStep(-0.08f, 0.2f, elevation);
        // A rising step times a falling one: 0 up to -0.15, a peak of 1 at 0.05, 0 again from
        // 0.35. Only height counts, so sunset looks the same.
        const float dawn = SmoothStep(-0.15f, 0.05f, elevation) * (1 - SmoothStep(0.05f, 0.35f, elevation));
        const Color warm{1.0f, 0.55f, 0.3f, 1};
        const Color sunTint = Color::Lerp(warm, Color::White(), SmoothStep(0.0f, 0.4f, elevation));
        const float strength = sun ? sun->intensity : 1.0f;
        const Color baseSun = sun ? sun->color : Color::White();
        if (day > 0.01f) {
            lighting.towardsSun = towards;
            sunColor = baseSun * sunTint * (strength * day);
        } else {
            // The moon lights the night, faint and blue.
            lighting.towardsSun = clock->MoonDirection().Normalized();
            // The moon is dark until it rises and reaches full strength at height 0.2. At 0.1 the
            // step is 0.5 and the factor 0.175.
            sunColor = Color{0.25f, 0.3f, 0.45f, 1} * (0.35f * SmoothStep(0.0f, 0.2f, lighting.towardsSun.y));
        }
        lighting.ambient = settings.ambientColor * (0.35f + 0.65f * day);
        const Color dayTop{0.22f, 0.45f, 0.85f, 1}, dayHorizon{0.68f, 0.8f, 0.95f, 1};
        const Color nightTop{0.01f, 0.02f, 0.06f, 1}, nightHorizon{0.04f, 0.06f, 0.12f, 1};
        const Color dawnHorizon{0.95f, 0.5f, 0.3f, 1};
        lighting.skyTop = Color::Lerp(nightTop, dayTop, day);
        lighting.skyHorizon = Color::Lerp(Color::Lerp(nightHorizon, dayHorizon, day), dawnHorizon, dawn * 0.8f);
        lighting.skyGround = Color::Lerp(Color{0.02f, 0.02f, 0.03f, 1}, Color{0.35f, 0.33f, 0.3f, 1}, day);
        const float cloud = clock->cloudCoverage();
        const Color overcast = Color::Lerp(Color{0.05f, 0.05f, 0.06f, 1}, Color{0.6f, 0.62f, 0.65f, 1}, day);
        // The order counts, as gloom covers what overcast left. Cover 0.5 gives 40 percent
        // overcast and no gloom; cover 0.9 gives 72 percent, then 60 percent storm over it.
        lighting.skyTop = Color::Lerp(lighting.skyTop, overcast, cloud * 0.8f);
        // Heavy cloud (a storm) darkens the whole sky, the horizon too.
        const float gloom = SmoothStep(0.5f, 0.9f, cloud) * 0.6f;
        const Color storm = Color{0.2f, 0.22f, 0.26f, 1} * (0.3f + 0.7f * day);
        lighting.skyTop = Color::Lerp(lighting.skyTop, storm, gloom);
        lighting.skyHorizon = Color::Lerp(lighting.skyHorizon, storm * 1.4f, gloom);
        sunColor = sunColor * (1 - 0.6f * cloud);
    }
    lighting.sun = sunColor;

    // A clock alone casts no shadows: a scene light must supply the kind and strength. The source,
    // sun or moon, must stand above 0.02, since shadows lengthen without limit towards the
    // horizon.
    if (sun != nullptr && QualitySettings::ShadowDistance() > 0 &&
        lighting.towardsSun.y > 0.02f) {
        const LightShadows kind = sun->EffectiveShadows();
        lighting.shadows = kind == LightShadows::kSoft   ? ShadowFilter::kSoft
                           : kind == LightShadows::kHard ? ShadowFilter::kHard
                                                         : ShadowFilter::kNone;
        lighting.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
    }

    // The point and spot lights nearest the reference camera.
    std::vector<Light*> points;
    for (Light* light : scene.FindObjectsOfType<Light>()) {
        if (light->enabled() && light->type != LightType::kDirectional) points.push_back(light);
    }
    if (reference != nullptr) {
        const Vector3 eye = reference->transform().position();
        std::sort(points.begin(), points.end(), [&](const Light* a, const Light* b) {
            return (a->transform().position() - eye).SqrMagnitude() <
                   (b->transform().position() - eye).SqrMagnitude();
        });
    }
    for (Light* light : points) {
        // The shaders take a fixed number of lights, so after the sort it is the farthest that are
        // left out.
        if (static_cast<int>(lighting.pointPositions.size()) >= shaders::kMaxPointLights) break;
        lighting.pointPositions.push_back(Vector4{light->transform().position(), std::max(light->range, 0.01f)});
        lighting.pointColors.push_back(light->color * light->intensity);
    }
    return lighting;
}

// Aims the map at the stretch of the reference view within shadow distance, lists the casters
// there and has sunShadows_ draw them. Runs only when lighting asks for shadows, and before any
// camera is drawn.
void WorldRenderer::DrawShadowMap(const Camera& reference, Lighting& lighting,
                                  RenderStats& stats) {
    if (!depth_.valid()) {
        lighting.shadows = ShadowFilter::kNone;
        return;
    }
    const float distance = std::min(QualitySettings::ShadowDistance(), reference.farClip);
    const Vector3 eye = reference.transform().position();
    const Vector3 centre = eye + reference.transform().forward() * (distance * 0.5f);
    // Radius of a sphere about the midpoint of the view ray: with distance 60 and a 60 degree
    // field of view it is 30 / 0.866, about 34.6. The floor of 0.3 stops very wide views from
    // blowing it up.
    const float radius = distance * 0.5f /
                         std::max(0.3f, std::cos(reference.fieldOfView * 0.5f * 3.14159265f / 180.0f));
    const int resolution =
        lighting.shadows == ShadowFilter::kSoft ? kSoftShadowResolution : kHardShadowResolution;
    sunShadows_.Aim(resolution, lighting.towardsSun, centre, radius);
    const Bounds reach = sunShadows_.reach();
    // A body moves every frame, so it is drawn every frame: only where its shadow can be seen.
    const Frustum view(reference.projectionMatrix() * reference.worldToCameraMatrix());
    std::vector<SunShadows::Caster> casters;
    // Owner pose and model matrix are kept apart because a body part has its bone's matrix, while
    // for the other casters the two are the same.
    auto addCaster = [&](Renderer& owner, const Matrix4x4& pose, const std::shared_ptr<Mesh>& mesh,
                         const Matrix4x4& model, const Bounds& bounds, bool animated) {
        if (const GpuMesh* gpu = meshes_.Get(mesh)) {
            casters.push_back({mesh, gpu, model, bounds, &owner, pose, animated});
        }
    };
    for (Renderer* renderer : renderers_) {
        if (!renderer->enabled() || !renderer->castShadows || renderer->passCount() == 0) continue;
        // The first material speaks for the whole renderer: if it is transparent nothing casts,
        // whatever the later passes are. A null one does not prevent casting.
        const Material* first = renderer->sharedMaterial().get();
        if (first != nullptr && first->IsTransparent()) continue;
        const Bounds bounds = renderer->worldBounds();
        if (!reach.Intersects(bounds)) continue;
        const Matrix4x4 pose = renderer->transform().localToWorldMatrix();
        if (dynamic_cast<MeshRenderer*>(renderer) != nullptr) {
            if (auto* filter = renderer->GetComponent<MeshFilter>()) {
                addCaster(*renderer, pose, filter->mesh, pose, bounds, false);
            }
        } else if (auto* body = dynamic_cast<SkinnedBodyRenderer*>(renderer)) {
            // A body outside the view can still throw its shadow into it, so the swept box is
            // tested instead of the body's own.
            if (!view.Intersects(ShadowSweep(bounds, lighting.towardsSun, reach.extents.x))) {
                continue;
            }
            for (const auto& part : body->parts()) {
                if (part.bone) {
                    addCaster(*body, pose, part.mesh, part.bone->localToWorldMatrix(), bounds,
                              true);
                }
            }
        } else if (auto* terrain = dynamic_cast<ChunkedTerrain*>(renderer)) {
            for (const TerrainChunk& chunk : terrain->chunks()) {
                const Bounds world = TransformBounds(chunk.bounds, terrain->transform());
                if (reach.Intersects(world)) {
                    // The last level casts, whatever level a camera shows, so levels must not be
                    // empty. The chunk's own world box goes along instead of the terrain's.
                    addCaster(*terrain, pose, chunk.levels.back(), pose, world, false);
                }
            }
        }
    }
    const SunShadows::Result drawn = sunShadows_.Draw(casters, depth_, instances_);
    stats.drawCalls += drawn.drawCalls;
    stats.triangles += drawn.triangles;
    stats.settledShadowsRedrawn = drawn.settledRedrawn;
    stats.shadows = true;
}

// The order of steps matters: opaque items fill the depth buffer, the sky takes the pixels left
// over, and transparent items and effects blend over both.
void WorldRenderer::DrawCamera(Scene& scene, Camera& camera, const Lighting& lighting,
                               RenderStats& stats) {
    GLuint framebuffer = 0;
    if (camera.targetTexture) framebuffer = textures_.Framebuffer(camera.targetTexture);
    const Rect rect = camera.pixelRect();
    if (rect.width < 1 || rect.height < 1) return;
    ++stats.cameras;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLint x = static_cast<GLint>(std::lround(rect.x)), y = static_cast<GLint>(std::lround(rect.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(rect.width));
    const GLsizei h = static_cast<GLsizei>(std::lround(rect.height));
    glViewport(x, y, w, h);
    // The viewport does not limit glClear; the scissor does, so a camera with part of the screen
    // clears only its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    const Color bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    // The sky is drawn wherever nothing opaque is, so every pixel gets its colour without the
    // rasterizer filling the screen once more first.
    const bool skyFills = camera.clear == CameraClear::kSky &&
                          RenderSettings::Of(scene).skyMaterial != nullptr && sky_.valid();
    // A sky camera without a sky material or usable program clears to its background colour
    // instead.
    glClear(camera.clear == CameraClear::kDepthOnly || skyFills
                ? GL_DEPTH_BUFFER_BIT
                : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    viewProjection_ = viewProjection;
    cameraPosition_ = camera.transform().position();

    std::vector<DrawItem> opaque, transparent;
    Collect(camera, viewProjection, lighting, opaque, transparent, stats);
    SortOpaque(opaque, lighting);
    // Far to near, as blending needs. Passes of one renderer's mesh share a distance, and the pass
    // number then keeps them in sequence.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.pass < b.pass;
    });

    glEnable(GL_DEPTH_TEST);
    // Later passes over the same geometry must pass the depth test of the first.
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise here, the reverse of GL's default; with the default, back-face
    // culling would drop the visible sides.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    DrawItems(opaque, lighting, stats);
    // A software rasterizer starts on what was issued only at a flush: it draws the opaque pass
    // while the sky, the transparent things and the interface are issued.
    glFlush();
    // The sky only where nothing opaque was drawn, instead of under all of it.
    if (skyFills) DrawSky(viewProjection, cameraPosition_, lighting);
    DrawItems(transparent, lighting, stats);
    DrawEffects(scene, camera, viewProjection, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Emits one item per non-null material of each renderer in view, so two materials draw the mesh
// twice, as passes 0 and 1. Items hold raw pointers and last no longer than the view being drawn.
void WorldRenderer::Collect(const Camera& camera, const Matrix4x4& viewProjection,
                            const Lighting& lighting, std::vector<DrawItem>& opaque,
                            std::vector<DrawItem>& transparent, RenderStats& stats) {
    const Frustum frustum(viewProjection);
    const Frustum shadowVolume(sunShadows_.lightViewProjection());
    const bool shadows = lighting.shadows != ShadowFilter::kNone;
    const Vector3 eye = camera.transform().position();
    auto add = [&](Renderer& renderer, const GpuMesh* mesh, const Matrix4x4& model, float distance,
                   const Bounds& bounds) {
        if (mesh == nullptr) return;
        // A little slack: water waves lift vertices above the mesh's bounds.
        Bounds padded = bounds;
        padded.Expand(2.0f);
        const bool inShadowVolume = shadows && shadowVolume.Intersects(padded);
        const auto& passes = renderer.sharedMaterials();
        for (std::size_t i = 0; i < passes.size(); ++i) {
            if (!passes[i]) continue;
            DrawItem item{mesh,     model,          passes[i].get(),  &renderer,
                          static_cast<int>(i), distance, inShadowVolume, bounds.Max().y};
            (passes[i]->IsTransparent() ? transparent : opaque).push_back(item);
        }
        renderer.MarkVisible(true);
    };
    for (Renderer* renderer : renderers_) {
        if (!renderer->enabled() || !InMask(camera.cullingMask, renderer->entity())) continue;
        if (renderer->passCount() == 0) continue;
        if (auto* terrain = dynamic_cast<ChunkedTerrain*>(renderer)) {
            const Matrix4x4 model = terrain->transform().localToWorldMatrix();
            for (const TerrainChunk& chunk : terrain->chunks()) {
                const Bounds world = TransformBounds(chunk.bounds, terrain->transform());
                if (!frustum.Intersects(world)) {
                    ++stats.culled;
                    continue;
                }
                // Measured to the nearest point of the box, which is 0 inside it, so a chunk whose
                // box holds the eye gets the level for distance 0; a centre would misjudge large
                // chunks.
                const float distance = Vector3::Distance(world.ClosestPoint(eye), eye);
                const int level = terrain->LevelFor(chunk, distance);
                const auto& mesh = chunk.levels[static_cast<std::size_t>(level)];
                add(*terrain, meshes_.Get(mesh), model, distance, world);
            }
            continue;
        }
        if (dynamic_cast<TrailRenderer*>(renderer) != nullptr) continue;  // drawn as effects
        const Bounds bounds = renderer->worldBounds();
        if (!frustum.Intersects(bounds)) {
            ++stats.culled;
            continue;
        }
        const float distance = Vector3::Distance(bounds.center, eye);
        if (auto* body = dynamic_cast<SkinnedBodyRenderer*>(renderer)) {
            // The identity matrix means the merged vertices must already be in world space.
            add(*body, bodies_.Merge(*body), Matrix4x4::Identity(), distance, bounds);
        } else if (auto* filter = renderer->GetComponent<MeshFilter>()) {
            add(*renderer, meshes_.Get(filter->mesh), renderer->transform().localToWorldMatrix(),
                distance, bounds);
        }
    }
}

void WorldRenderer::DrawSky(const Matrix4x4& viewProjection, Vector3 cameraPosition,
                            const Lighting& lighting) {
    // At the far plane, where the cleared depth still is.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the cleared one, so GL_LESS would reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    sky_.Set("uInverseViewProj", viewProjection.Inverse());
    sky_.Set("uCameraPos", cameraPosition);
    sky_.Set("uTop", Rgb(lighting.skyTop));
    sky_.Set("uHorizon", Rgb(lighting.skyHorizon));
    sky_.Set("uGround", Rgb(lighting.skyGround));
    sky_.Set("uSunDir", lighting.towardsSun);
    sky_.Set("uSunColor", Rgb(lighting.sun));
    sky_.Set("uSunSize", std::cos(1.5f * 3.14159265f / 180.0f));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Sets blend, depth-write and cull state as well as uniforms; the program must already be in use.
void WorldRenderer::ApplyMaterial(ShaderProgram& program, const Material& material) {
    switch (material.blendMode) {
        case BlendMode::kOpaque:
        case BlendMode::kCutout:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::kTransparent:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Depth is still tested, so solid things hide these surfaces, but writing it would
            // hide blended ones drawn after them.
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::kAdditive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
    if (material.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    program.Set("uColor", material.color);
    program.Set("uCutoff", material.alphaCutoff);
    program.Set("uUvTransform", Vector4{material.mainTextureScale.x, material.mainTextureScale.y,
                                         material.mainTextureOffset.x, material.mainTextureOffset.y});
    program.Set("uWave", Vector3{material.GetFloat("waveSpeed", 1.0f), material.GetFloat("waveHeight", 0.1f),
                                  material.GetFloat("waveLength", 6.0f)});
    // Without the settings the blend starts a million units up, out of reach in practice.
    // ReachesHighTexture has to use the same default.
    program.Set("uTerrainBlend", Vector2{material.GetFloat("blendStart", 1e6f), material.GetFloat("blendEnd", 1e6f + 1)});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(material.mainTexture));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(material.GetTexture("highTexture")));
}

// The answer feeds the variant, the sort key and the run test alike; if they differed, one draw
// would mix items that need different programs.
ShadowFilter WorldRenderer::ShadowsOf(const DrawItem& item, const Lighting& lighting) {
    if (lighting.shadows == ShadowFilter::kNone || !item.inShadowVolume ||
        !item.renderer->receiveShadows || item.material->shader == ShaderKind::kUnlit) {
        return ShadowFilter::kNone;
    }
    // Farther off a soft edge is narrower than a pixel or two, and the soft filter's four taps
    // are most of what a shadowed pixel costs the rasterizer.
    if (lighting.shadows == ShadowFilter::kSoft && item.distance > kSoftShadowReach) {
        return ShadowFilter::kHard;
    }
    return lighting.shadows;
}

// With blendStart 40, a chunk topping out at 39 gets the variant without the second texture and
// one at 40 gets the other.
bool WorldRenderer::ReachesHighTexture(const DrawItem& item) {
    return item.material->shader == ShaderKind::kTerrain &&
           item.top >= item.material->GetFloat("blendStart", 1e6f);
}

SurfaceVariant WorldRenderer::VariantOf(const DrawItem& item, const Lighting& lighting) {
    SurfaceVariant variant;
    variant.kind = item.material->shader;
    variant.shadows = ShadowsOf(item, lighting);
    variant.cutout = item.material->blendMode == BlendMode::kCutout;
    variant.fog = lighting.fog;
    variant.pointLights = !lighting.pointPositions.empty();
    variant.highTexture = ReachesHighTexture(item);
    return variant;
}

// A run is drawn with its first item's program and material, so whatever VariantOf takes from an
// item must be compared here. Fog and point lights come from lighting, which is the same for the
// whole call.
bool WorldRenderer::SameRun(const DrawItem& a, const DrawItem& b, const Lighting& lighting) {
    return a.mesh == b.mesh && a.material == b.material &&
           ShadowsOf(a, lighting) == ShadowsOf(b, lighting) &&
           ReachesHighTexture(a) == ReachesHighTexture(b);
}

// Items of one pass and material with mesh A at 1, B at 2 and A at 3 come out as A1, A3, B2, so A
// takes one draw instead of two.
void WorldRenderer::SortOpaque(std::vector<DrawItem>& items, const Lighting& lighting) {
    // Passes of one renderer stay in order; within a pass, near first saves shading hidden parts.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.pass != b.pass ? a.pass < b.pass : a.distance < b.distance;
    });
    // Then each run of one mesh and material gathers behind its nearest member: fewer, larger
    // draws, still roughly near first. Opaque results do not depend on the order.
    std::map<std::tuple<int, const GpuMesh*, const Material*, ShadowFilter>, int> firstOfRun;
    std::vector<std::pair<int, int>> keys;  // pass, rank of the run
    keys.reserve(items.size());
    for (const DrawItem& item : items) {
        const auto key =
            std::make_tuple(item.pass, item.mesh, item.material, ShadowsOf(item, lighting));
        // emplace leaves a known key alone, so a run keeps the rank of its nearest member; ranks
        // count up from 0.
        const int rank = firstOfRun.emplace(key, static_cast<int>(firstOfRun.size())).first->second;
        keys.emplace_back(item.pass, rank);
    }
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Indices are sorted because keys lie in a parallel array; stability keeps the members of a
    // run near first.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    for (std::size_t i : order) sorted.push_back(items[i]);
    items = std::move(sorted);
}

void WorldRenderer::SetFrameUniforms(ShaderProgram& program, const Lighting& lighting) {
    program.Set("uViewProj", viewProjection_);
    program.Set("uCameraPos", cameraPosition_);
    program.Set("uTime", time_);
    program.Set("uAmbient", Rgb(lighting.ambient));
    program.Set("uSunDir", lighting.towardsSun);
    program.Set("uSunColor", Rgb(lighting.sun));
    program.Set("uMainTex", 0);
    program.Set("uHighTex", 1);
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uShadowStrength", lighting.shadowStrength);
    program.Set("uShadowMatrix", sunShadows_.lightViewProjection());
    program.Set("uShadowTexel",
                sunShadows_.resolution() > 0 ? 1.0f / sunShadows_.resolution() : 0.0f);
    const int points = static_cast<int>(lighting.pointPositions.size());
    program.Set("uPointCount", points);
    if (points > 0) {
        glUniform4fv(program.Location("uPointPos"), points, &lighting.pointPositions[0].x);
        // Colours hold four floats and the uniform takes three, so they are repacked without
        // alpha.
        std::vector<float> colors;
        for (const Color& c : lighting.pointColors) colors.insert(colors.end(), {c.r, c.g, c.b});
        glUniform3fv(program.Location("uPointColor"), points, colors.data());
    }
    program.Set("uFog", Vector4{0, lighting.fogDensity, lighting.fogStart, lighting.fogEnd});
    program.Set("uFogColor", Rgb(lighting.fogColor));
}

// Draws items in the order given, joining neighbours that SameRun accepts. Transparent items
// therefore share a draw only where the back-to-front order happens to put equal ones side by
// side.
void WorldRenderer::DrawItems(const std::vector<DrawItem>& items, const Lighting& lighting,
                              RenderStats& stats) {
    if (items.empty()) return;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D,
                  lighting.shadows != ShadowFilter::kNone ? sunShadows_.depthTexture() : 0);
    instances_.Clear();
    // Matrices go up once in item order, so an item's index is also its instance number: a run of
    // items 4 to 6 attaches at 4 and draws 3.
    for (const DrawItem& item : items) instances_.Add(item.model);
    instances_.Upload();

    std::vector<ShaderProgram*> prepared;  // programs given this call's frame uniforms
    ShaderProgram* program = nullptr;
    const Material* material = nullptr;
    for (std::size_t i = 0; i < items.size();) {
        const DrawItem& item = items[i];
        std::size_t end = i + 1;
        while (end < items.size() && SameRun(item, items[end], lighting)) ++end;
        ShaderProgram* wanted = surfaces_.For(VariantOf(item, lighting));
        if (wanted == nullptr) {
            i = end;
            continue;
        }
        if (wanted != program) {
            program = wanted;
            program->Use();
            // Uniforms stay with a program, so coming back to one needs only Use.
            if (std::find(prepared.begin(), prepared.end(), program) == prepared.end()) {
                SetFrameUniforms(*program, lighting);
                prepared.push_back(program);
            }
            material = nullptr;  // material uniforms belong to each program
        }
        if (item.material != material) {
            ApplyMaterial(*program, *item.material);
            material = item.material;
        }
        const auto count = static_cast<GLsizei>(end - i);
        glBindVertexArray(item.mesh->vertexArray);
        instances_.Attach(static_cast<int>(i));
        glDrawElementsInstanced(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                count);
        ++stats.drawCalls;
        stats.triangles += item.mesh->indexCount / 3 * count;
        i = end;
    }
    glBindVertexArray(0);
}

// Particles and trails are built on the CPU for each camera, as they turn to face it, with one
// draw per system or trail. Systems come first and trails after; they are not sorted against each
// other.
void WorldRenderer::DrawEffects(Scene& scene, const Camera& camera, const Matrix4x4& viewProjection,
                                RenderStats& stats) {
    if (!billboard_.valid()) return;
    billboard_.Use();
    billboard_.Set("uViewProj", viewProjection);
    billboard_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    const Vector3 eye = camera.transform().position();
    auto useMaterial = [&](const Material* material, bool roundByDefault) {
        // Without a material an effect is white and additive. The lambda relies on billboard_
        // being in use and unit 0 active.
        const bool additive = material == nullptr || material->blendMode == BlendMode::kAdditive;
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        billboard_.Set("uColor", material ? material->color : Color::White());
        const bool textured = material != nullptr && material->mainTexture != nullptr;
        billboard_.Set("uRound", roundByDefault && !textured ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(textured ? material->mainTexture : nullptr));
    };

    const auto* simulation = scene.GetSystem<ParticleSimulation>();
    for (ParticleSystem* system : simulation ? simulation->Live() : std::vector<ParticleSystem*>{}) {
        if (system->particleCount() == 0) continue;
        if (!InMask(camera.cullingMask, system->entity())) continue;
        // Far particles first so soft edges blend over nearer ones correctly enough.
        std::vector<std::pair<float, const Particle*>> order;
        for (const Particle& p : system->particles()) {
            order.push_back({(system->WorldPosition(p) - eye).SqrMagnitude(), &p});
        }
        std::sort(order.begin(), order.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        const float stretch = system->velocityStretch;
        for (const auto& [d, p] : order) {
            const Vector3 at = system->WorldPosition(*p);
            // Half the stretch to either side: speed 10 and stretch 0.1 give a streak 1 long,
            // centred on the particle.
            const Vector3 travel = system->WorldVelocity(*p) * (stretch * 0.5f);
            // Square to both travel and line of sight, so the streak faces the eye. It shrinks to
            // nothing for a particle at rest or flying straight at the eye, which is then drawn as
            // a sprite.
            const Vector3 side = Vector3::Cross(travel, at - eye);
            if (stretch > 0 && side.SqrMagnitude() > 1e-12f) {
                batch_.Streak(at - travel, at + travel, side.Normalized() * (p->size * 0.5f), p->color);
            } else {
                batch_.Sprite(at, right, up, p->size * 0.5f, p->color);
            }
        }
        useMaterial(system->material.get(), true);
        stats.triangles += batch_.Draw();
        ++stats.drawCalls;
    }

    for (Renderer* renderer : renderers_) {
        auto* trail = dynamic_cast<TrailRenderer*>(renderer);
        // Two points make the shortest segment, and n - 1 is a divisor below.
        if (trail == nullptr || !trail->enabled() || trail->points().size() < 2) continue;
        if (!InMask(camera.cullingMask, trail->entity())) continue;
        const auto& points = trail->points();
        const std::size_t n = points.size();
        std::vector<std::pair<Vector3, Vector3>> edges;  // left and right of each point
        std::vector<Color> colors;
        for (std::size_t i = 0; i < n; ++i) {
            const Vector3 p = points[i].position;
            // Taken between the neighbours on both sides; at the ends the point itself stands in
            // for the missing one.
            const Vector3 tangent =
                (points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position).Normalized();
            Vector3 side = Vector3::Cross(tangent, (eye - p).Normalized()).Normalized();
            // Runs from 1 at the first point to 0 at the last: of 5 points, index 1 gives 0.75.
            const float along = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
            side = side * (trail->WidthAt(along) * 0.5f);
            edges.push_back({p - side, p + side});
            colors.push_back(trail->ColorAt(along));
        }
        // Two triangles per segment; their winding is free, since culling is off.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const float v0 = static_cast<float>(i) / (n - 1), v1 = static_cast<float>(i + 1) / (n - 1);
            batch_.Add(edges[i].first, {0, v0}, colors[i]);
            batch_.Add(edges[i + 1].first, {0, v1}, colors[i + 1]);
            batch_.Add(edges[i + 1].second, {1, v1}, colors[i + 1]);
            batch_.Add(edges[i].first, {0, v0}, colors[i]);
            batch_.Add(edges[i + 1].second, {1, v1}, colors[i + 1]);
            batch_.Add(edges[i].second, {1, v0}, colors[i]);
        }
        const Material* material = trail->sharedMaterial().get();
        useMaterial(material, false);
        // Has to follow useMaterial, which makes a null material additive; such a trail blends by
        // alpha.
        if (material == nullptr) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        stats.triangles += batch_.Draw();
        ++stats.drawCalls;
        // Collect passes over trails, so they are marked here, without a frustum test.
        trail->MarkVisible(true);
    }
}

}  // namespace fp::gl
