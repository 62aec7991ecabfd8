/*
 * Checks how a renderer holds its list of materials and when it swaps a shared one for a private
 * copy. Tests build renderers in the fixture's scene from its shared materials, change the list or
 * a copy, then read both sides back to see what moved and what stayed. Comparing materials
 * compares shared pointers, so equality means the same object, not equal contents. The last two
 * tests cover a material's named values and a renderer's world bounds.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace fp {
namespace {

// GoogleTest builds a new fixture for each test, so a material changed in one test starts afresh
// in the next.
class MaterialTest : public ::testing::Test {
protected:
    MeshRenderer& MakeRenderer(Renderer::MaterialList materials) {
        Entity& e = scene.CreateEntity("Body");
        auto& renderer = e.AddComponent<MeshRenderer>();
        renderer.SetMaterials(std::move(materials));
        return renderer;
    }

    Scene scene;
    std::shared_ptr<Material> fur = std::make_shared<Material>("Fur");
    std::shared_ptr<Material> tattoo = std::make_shared<Material>("Tattoo", ShaderKind::kUnlit);
    std::shared_ptr<Material> glow = std::make_shared<Material>("Glow");
};

TEST_F(MaterialTest, AppendingAMaterialAddsAPassAndSwappingReplacesOne) {
    MeshRenderer& renderer = MakeRenderer({fur});
    Renderer::MaterialList list = renderer.sharedMaterials();
    list.push_back(tattoo);
    renderer.SetMaterials(list);
    EXPECT_EQ(renderer.sharedMaterials(), (Renderer::MaterialList{fur, tattoo}));

    // Only slot 0 is replaced: {fur, tattoo} becomes {glow, tattoo}.
    renderer.SetSharedMaterial(glow);
    EXPECT_EQ(renderer.sharedMaterials(), (Renderer::MaterialList{glow, tattoo}))
        << "the first pass swaps, the overlay stays";
    renderer.SetSharedMaterial(fur);
    EXPECT_EQ(renderer.sharedMaterials(), (Renderer::MaterialList{fur, tattoo}));
}

TEST_F(MaterialTest, InstanceIsCopiedOnceAndLeavesTheSharedOneAlone) {
    MeshRenderer& a = MakeRenderer({fur});
    // Shares fur with the first renderer, to show that a copy made for one does not reach the
    // other.
    MeshRenderer& b = MakeRenderer({fur});
    std::shared_ptr<Material> own = a.material();
    ASSERT_NE(own, fur);
    own->mainTextureOffset = {0.5f, 0.25f};
    own->color = Color::Red();

    EXPECT_EQ(a.material(), own) << "later calls give the same instance";
    EXPECT_EQ(a.sharedMaterial(), own) << "the instance takes the shared one's place";
    EXPECT_EQ(fur->mainTextureOffset, (Vector2{0, 0}));
    EXPECT_EQ(fur->color, Color::White());
    EXPECT_EQ(b.sharedMaterial(), fur);
    EXPECT_EQ(own->name, "Fur (Instance)");
}

TEST_F(MaterialTest, MaterialsGivesOwnInstancesOfEveryPass) {
    MeshRenderer& renderer = MakeRenderer({fur, tattoo});
    const Renderer::MaterialList own = renderer.materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], fur);
    EXPECT_NE(own[1], tattoo);
    EXPECT_EQ(own[1]->shader, ShaderKind::kUnlit);
    // Equal pointers here mean the second call made no further copies.
    EXPECT_EQ(renderer.materials(), own);

    // A shared material assigned afresh is copied again on the next request.
    renderer.SetSharedMaterial(fur);
    EXPECT_NE(renderer.material(), fur);
}

TEST_F(MaterialTest, NamedValuesFallBackWhenMissingAndCopyWithTheInstance) {
    Material water("Water", ShaderKind::kWater);
    water.SetFloat("waveSpeed", 2);
    EXPECT_EQ(water.GetFloat("waveSpeed"), 2);
    EXPECT_EQ(water.GetFloat("missing", 7), 7);
    // The copy needs its own store of named values; with a shared one, writing 3 here would also
    // change the 2 in the source.
    Material copy(water);
    copy.SetFloat("waveSpeed", 3);
    EXPECT_EQ(water.GetFloat("waveSpeed"), 2);
    EXPECT_EQ(copy.GetFloat("waveSpeed"), 3);
}

TEST_F(MaterialTest, RendererBoundsFollowTheMeshAndTransform) {
    MeshRenderer& renderer = MakeRenderer({fur});
    renderer.entity().AddComponent<MeshFilter>().mesh = Mesh::Box({2, 2, 2});
    renderer.transform().SetPosition({10, 0, 0});
    renderer.transform().SetLocalScale({3, 1, 1});
    renderer.transform().SetEulerAngles({0, 90, 0});
    // The box has half-extents (1, 1, 1), which the scale makes (3, 1, 1); the quarter turn about
    // y then swaps x and z, giving (1, 1, 3). Rotation is inexact in floats, hence the tolerance
    // on the extents.
    const Bounds b = renderer.worldBounds();
    EXPECT_EQ(b.center, (Vector3{10, 0, 0}));
    EXPECT_NEAR(b.extents.x, 1, 1e-4f);
    EXPECT_NEAR(b.extents.z, 3, 1e-4f);
}

}  // namespace
}  // namespace fp
