#pragma once
// The forward renderer for what the cameras see: per camera (lowest depth first, each into its
// viewport of the screen or its target texture) the clear or the sky, the opaque and cutout
// passes front to back, then the transparent and additive passes back to front, particles and
// trails. Every material of a renderer is one pass over its geometry, in order, so an appended
// pass (a tattoo) blends over the body. Lighting: ambient, the sun (following the sky clock when
// the scene has one, with dawn, day and night colours), up to four point or spot lights as point
// lights, fog, and the sun's shadow map when the quality settings allow it. Runs of the same
// mesh and material (props placed many times) are one instanced draw each, and each animated
// body is one mesh.
#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/gl/BillboardBatch.h"
#include "engine/render/gl/BodyMeshes.h"
#include "engine/render/gl/InstanceBuffer.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/SunShadows.h"
#include "engine/render/gl/SurfacePrograms.h"

namespace fp {
class Camera;
class Material;
class Renderer;
class Scene;
}  // namespace fp

namespace fp::gl {

class MeshCache;
class TextureCache;
struct GpuMesh;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;      // an instanced run of one mesh counts once
    int triangles = 0;
    int culled = 0;         // renderers or terrain chunks skipped as out of view
    bool shadows = false;   // a shadow map was drawn this frame
    bool settledShadowsRedrawn = false;  // the cached shadows of casters that stay put
};

class WorldRenderer {
public:
    WorldRenderer(MeshCache& meshes, TextureCache& textures);

    // Draws every enabled camera; with none, clears the screen to black.
    void Draw(Scene& scene, int screenWidth, int screenHeight, RenderStats& stats);

    static constexpr int kHardShadowResolution = 1024;
    // Soft shadows take four filtered taps of the finer map; a coarser map loses thin casters.
    static constexpr int kSoftShadowResolution = 2048;
    // Items farther from the eye take soft shadows through the hard filter.
    static constexpr float kSoftShadowReach = 20;

private:
    struct Lighting {
        Color ambient;
        Vector3 towardsSun{0, 1, 0};
        Color sun = Color::Black();
        ShadowFilter shadows = ShadowFilter::kNone;
        float shadowStrength = 1;
        Color skyTop, skyHorizon, skyGround;
        std::vector<Vector4> pointPositions;
        std::vector<Color> pointColors;
        SurfaceFog fog = SurfaceFog::kOff;
        float fogDensity = 0, fogStart = 0, fogEnd = 0;
        Color fogColor;
    };
    struct DrawItem {
        const GpuMesh* mesh = nullptr;
        Matrix4x4 model;
        Material* material = nullptr;
        Renderer* renderer = nullptr;
        int pass = 0;
        float distance = 0;
        // Within the shadow map's volume; outside it no shadow can fall, so the item takes the
        // cheaper unshadowed program.
        bool inShadowVolume = false;
        float top = 0;  // the highest point of its world bounds
    };

    Lighting GatherLighting(Scene& scene, const Camera* reference);
    void DrawShadowMap(const Camera& reference, Lighting& lighting, RenderStats& stats);
    void DrawCamera(Scene& scene, Camera& camera, const Lighting& lighting, RenderStats& stats);
    void Collect(const Camera& camera, const Matrix4x4& viewProjection,
                 const Lighting& lighting, std::vector<DrawItem>& opaque,
                 std::vector<DrawItem>& transparent, RenderStats& stats);
    void DrawSky(const Matrix4x4& viewProjection, Vector3 cameraPosition, const Lighting& lighting);
    void DrawItems(const std::vector<DrawItem>& items, const Lighting& lighting,
                   RenderStats& stats);
    // How the item takes the sun's shadow, which picks its program.
    static ShadowFilter ShadowsOf(const DrawItem& item, const Lighting& lighting);
    // Whether terrain reaches the height where its high texture blends in.
    static bool ReachesHighTexture(const DrawItem& item);
    static SurfaceVariant VariantOf(const DrawItem& item, const Lighting& lighting);
    // Same mesh, material and program: drawn in one instanced call.
    static bool SameRun(const DrawItem& a, const DrawItem& b, const Lighting& lighting);
    // Near first, and the members of each run next to each other from the nearest one on.
    static void SortOpaque(std::vector<DrawItem>& items, const Lighting& lighting);
    void SetFrameUniforms(ShaderProgram& program, const Lighting& lighting);
    void ApplyMaterial(ShaderProgram& program, const Material& material);
    void DrawEffects(Scene& scene, const Camera& camera, const Matrix4x4& viewProjection,
                     RenderStats& stats);

    MeshCache& meshes_;
    TextureCache& textures_;
    SurfacePrograms surfaces_;
    ShaderProgram depth_;
    ShaderProgram sky_;
    ShaderProgram billboard_;
    GLuint emptyVertexArray_ = 0;
    SunShadows sunShadows_;
    BillboardBatch batch_;
    InstanceBuffer instances_;
    BodyMeshes bodies_;
    std::vector<Renderer*> renderers_;  // this frame's
    float time_ = 0;
    Vector3 cameraPosition_;
    Matrix4x4 viewProjection_;
};

}  // namespace fp::gl
