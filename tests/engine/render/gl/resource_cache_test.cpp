/*
 * Checks that GPU copies of meshes and textures are made once, renewed when their source or the
 * texture limit changes, and dropped with their owner. It also covers how a failed shader build
 * and a failed screenshot are reported. Errors are read through a LogCapture that has to exist
 * before the failing call.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/core/Log.h"
#include "tests/engine/render/gl/GlFixture.h"

namespace fp::gl {
namespace {

class ResourceCache : public GlFixture {};

TEST_F(ResourceCache, AMeshUploadsOnceAndAgainOnlyWhenItChanges) {
    MeshCache cache;
    auto mesh = Mesh::Box({1, 1, 1});
    const GpuMesh* first = cache.Get(mesh);
    ASSERT_NE(first, nullptr);
    // Six faces of two triangles with three indices each make 36.
    EXPECT_EQ(first->indexCount, 36);
    cache.Get(mesh);
    EXPECT_EQ(cache.uploads(), 1);
    mesh->SetTriangles({0, 1, 2});
    EXPECT_EQ(cache.Get(mesh)->indexCount, 3);
    EXPECT_EQ(cache.uploads(), 2);
    // A mesh without geometry yields null, so callers must check the result before drawing.
    EXPECT_EQ(cache.Get(std::make_shared<Mesh>()), nullptr);
}

TEST_F(ResourceCache, CopiesOfDroppedMeshesAreFreed) {
    MeshCache cache;
    auto kept = Mesh::Box({1, 1, 1});
    cache.Get(kept);
    cache.Get(Mesh::Sphere(1));  // nobody holds it after this line
    // The cache must not keep meshes alive itself: the sphere's last owner is gone, so only the
    // box survives.
    cache.Collect();
    EXPECT_EQ(cache.size(), 1);
}

TEST_F(ResourceCache, ATextureUploadsAgainWhenItOrTheLimitChanges) {
    TextureCache cache;
    auto texture = std::make_shared<Texture>("t", 16, 8);
    cache.Get(texture);
    EXPECT_EQ(cache.UploadedSize(texture.get()), (TextureSize{16, 8}));
    // Each step of the limit halves both sides, so 2 turns 16x8 into 4x2. The setting is global;
    // the fixture's TearDown resets it.
    QualitySettings::SetTextureLimit(2);
    cache.Get(texture);
    EXPECT_EQ(cache.UploadedSize(texture.get()), (TextureSize{4, 2}));
    // Render targets keep their size whatever the limit.
    auto target = std::make_shared<RenderTexture>("map", 64, 32);
    // 0 names the window's own framebuffer in GL, so a real target needs another number.
    EXPECT_NE(cache.Framebuffer(target), 0u);
    EXPECT_EQ(cache.UploadedSize(target.get()), (TextureSize{64, 32}));
}

TEST_F(ResourceCache, AShaderThatDoesNotCompileIsReportedWithItsName) {
    LogCapture log;
    ShaderProgram program;
    std::string error;
    EXPECT_FALSE(program.Build("broken", "#version 300 es\nvoid main() { oops; }",
                               "#version 300 es\nvoid main() {}", &error));
    EXPECT_FALSE(program.valid());
    EXPECT_TRUE(log.Contains("shader broken: vertex stage does not compile"));
    EXPECT_FALSE(error.empty());
}

TEST_F(ResourceCache, AScreenshotIsAPngOfTheFrame) {
    Scene scene;
    Draw(scene);
    const CapturedFrame frame = CaptureFrame(kWidth, kHeight);
    const std::string path = ::testing::TempDir() + "frostpaw_shot.png";
    ASSERT_TRUE(SavePng(frame, path));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char magic[8] = {};
    EXPECT_EQ(std::fread(magic, 1, 8, file), 8u);
    std::fclose(file);
    // A PNG file opens with a non-ASCII byte followed by the letters PNG, hence the check from
    // index 1.
    EXPECT_EQ(magic[1], 'P');
    EXPECT_EQ(magic[2], 'N');
    EXPECT_EQ(magic[3], 'G');
    // Capturing starts after the successful save, so the count covers the failing one alone.
    LogCapture log;
    EXPECT_FALSE(SavePng(frame, "/nonexistent-folder/shot.png"));
    EXPECT_EQ(log.Count(LogLevel::kError), 1);
}

}  // namespace
}  // namespace fp::gl
