/*
 * Checks how the global texture limit shrinks textures, how reduced pixels are averaged, and how
 * edits move the version number. The limit is a count of halvings held in QualitySettings rather
 * than in a texture, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"

namespace fp {
namespace {

class TextureTest : public ::testing::Test {
protected:
    // The limit outlives a test, so without this reset a later test would see shrunken sizes.
    ~TextureTest() override { QualitySettings::Reset(); }
};

// Each side halves on its own and stops at one pixel: 4x2 with a limit of 2 goes to 2x1 and then
// 1x1.
TEST_F(TextureTest, TextureLimitHalvesEachSideDownToOnePixel) {
    struct Case {
        int width, height, limit;
        TextureSize effective;
    };
    for (const Case& c :
         {Case{256, 128, 0, {256, 128}}, Case{256, 128, 1, {128, 64}}, Case{256, 128, 2, {64, 32}},
          Case{256, 128, 3, {32, 16}}, Case{4, 2, 2, {1, 1}}, Case{2, 2, 3, {1, 1}},
          Case{256, 256, 7, {32, 32}} /* clamped to 3 halvings */}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " limit " << c.limit);
        QualitySettings::SetTextureLimit(c.limit);
        Texture texture("t", c.width, c.height);
        EXPECT_EQ(texture.EffectiveSize(), c.effective);
    }
}

TEST_F(TextureTest, RenderTargetsIgnoreTheTextureLimit) {
    QualitySettings::SetTextureLimit(2);
    RenderTexture target("map", 256, 256);
    EXPECT_EQ(target.EffectiveSize(), (TextureSize{256, 256}));
}

TEST_F(TextureTest, ReducedPixelsAverageTheirBlock) {
    Texture texture("t", 4, 2, Color::Black());
    // Left 2x2 block: two white, two black pixels; right block all white.
    texture.SetPixel(0, 0, Color::White());
    texture.SetPixel(1, 1, Color::White());
    for (int x = 2; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) texture.SetPixel(x, y, Color::White());
    }
    // One halving turns 4x2 into two pixels. The left one averages two values of 255 and two of 0,
    // and 127.5 is rounded up to 128.
    const std::vector<Rgba8> reduced = texture.PixelsAfter(1);
    ASSERT_EQ(reduced.size(), 2u);
    EXPECT_EQ(reduced[0].r, 128);
    EXPECT_EQ(reduced[1].r, 255);
    EXPECT_EQ(texture.PixelsAfter(5).size(), 1u);
}

TEST_F(TextureTest, ChangesBumpTheVersionAndWrongSizesAreRefused) {
    Texture texture("t", 2, 2);
    const auto before = texture.version();
    texture.SetPixel(1, 1, Color::Red());
    EXPECT_GT(texture.version(), before);
    EXPECT_EQ(texture.GetPixel(1, 1), (Rgba8{255, 0, 0, 255}));

    LogCapture log;
    const auto kept = texture.version();
    // Three pixels cannot fill a 2x2 texture, so the call logs an error and the version stays put.
    texture.SetPixels(std::vector<Rgba8>(3));
    EXPECT_EQ(texture.version(), kept);
    EXPECT_EQ(log.Count(LogLevel::kError), 1);
}

}  // namespace
}  // namespace fp
