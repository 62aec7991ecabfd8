#include <gtest/gtest.h>

#include "engine/render/SkinnedBodyRenderer.h"
#include "engine/render/QualitySettings.h"
#include "tests/engine/render/gl/GlFixture.h"
#include "tests/engine/render/gl/SceneBuilders.h"

namespace fp::gl {
namespace {

class BodyRender : public GlFixture {};

float LumaAt(const CapturedFrame& frame, const Camera& camera, Vector3 world) {
    const Vector3 p = camera.WorldToScreenPoint(world);
    return Luma(frame.Average(int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2));
}

// A body of two boxes on two bones (one a child of the other), with one material.
struct TwoPartBody {
    SkinnedBodyRenderer* renderer = nullptr;
    Transform* left = nullptr;
    Transform* right = nullptr;
};

TwoPartBody AddBody(Scene& scene, Vector3 position, Color color) {
    Entity& root = scene.CreateEntity("Body");
    root.transform().SetPosition(position);
    Entity& left = scene.CreateEntity("Left");
    left.transform().SetParent(&root.transform(), false);
    left.transform().SetLocalPosition({-1, 0, 0});
    Entity& right = scene.CreateEntity("Right");
    right.transform().SetParent(&left.transform(), false);
    right.transform().SetLocalPosition({2, 0, 0});
    auto& body = root.AddComponent<SkinnedBodyRenderer>();
    body.AddPart(left.transform(), Mesh::Box({0.6f, 0.6f, 0.6f}));
    body.AddPart(right.transform(), Mesh::Box({0.6f, 0.6f, 0.6f}));
    body.SetMaterials({MakeMaterial(color, ShaderKind::kUnlit)});
    return {&body, &left.transform(), &right.transform()};
}

// Each part shows where its bone is, frame after frame, and the body is one draw.
TEST_F(BodyRender, PartsFollowTheirBonesInOneDraw) {
    Scene scene;
    Camera& camera = AddCamera(scene, {0, 0, -6}, {0, 0, 0});
    TwoPartBody body = AddBody(scene, {}, Color::Red());
    struct Step {
        Vector3 leftAt;  // local to the body
        Vector3 rightFrom;  // local to the left bone
    };
    const Step steps[] = {{{-1, 0, 0}, {2, 0, 0}}, {{-1, 1, 0}, {2, 0, 0}}, {{-1, 1, 0}, {2, -2, 0}}};
    for (const Step& step : steps) {
        body.left->SetLocalPosition(step.leftAt);
        body.right->SetLocalPosition(step.rightFrom);
        const CapturedFrame frame = Draw(scene);
        EXPECT_EQ(renderer().stats().drawCalls, 1);
        for (const Transform* bone : {body.left, body.right}) {
            const Vector3 p = camera.WorldToScreenPoint(bone->position());
            EXPECT_EQ(frame.At(int(p.x), int(p.y)), (Rgba8{255, 0, 0, 255}));
        }
        // Where the left part was at first, once it moved up.
        if (step.leftAt.y > 0) {
            const Vector3 p = camera.WorldToScreenPoint({-1, 0, 0});
            EXPECT_EQ(frame.At(int(p.x), int(p.y)), (Rgba8{0, 0, 0, 255}));
        }
    }
}

// The sun is low behind the camera: a body behind it throws its shadow into the view, and the
// shadow shows though the body is out of view.
TEST_F(BodyRender, ABodyOutOfViewStillShadowsWhatIsInView) {
    QualitySettings::SetShadowCap(LightShadows::kSoft);
    QualitySettings::SetShadowDistance(50);
    Scene scene;
    Camera& camera = AddCamera(scene, {0, 3, -6}, {0, 0, 0});
    AddSun(scene, Vector3{0, -0.25f, 1}.Normalized()).shadows = LightShadows::kSoft;
    AddMesh(scene, Mesh::Box({60, 0.2f, 80}), MakeMaterial(Color::White()), {0, -0.1f, 0});
    const CapturedFrame lit = Draw(scene);
    // Six units above the ground, fourteen behind the camera: the shadow reaches past the origin.
    TwoPartBody body = AddBody(scene, {1, 2.5f, -20}, Color::White());
    body.left->SetLocalScale({3, 12, 3});
    body.right->SetLocalPosition({0, 0, 0});
    const CapturedFrame shadowed = Draw(scene);
    EXPECT_LT(LumaAt(shadowed, camera, {0, 0, 0}), LumaAt(lit, camera, {0, 0, 0}) - 0.2f);
}

}  // namespace
}  // namespace fp::gl
