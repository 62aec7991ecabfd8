/*
 * Checks text handling from bytes to placed glyphs: UTF-8 decoding, line layout, size fitting and
 * a failed font load. Only the layout tests use the GL fixture.
 */
#include "engine/render/gl/FontAtlas.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/gl/GlRenderer.h"
#include "tests/engine/render/gl/GlFixture.h"

namespace fp::gl {
namespace {

TEST(Utf8Decoding, GivesCodePointsAndReplacesBrokenBytes) {
    // 0xC3 0xA9 carries the bits 3 and 0x29, so the code point is 3 * 64 + 41 = 0xE9.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9"), U"a\u00E9");
    EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC!"), U"\u20AC!");
    EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");      // cut short
    EXPECT_EQ(DecodeUtf8("\x80x"), U"\uFFFDx");    // stray continuation byte
}

class FontLayout : public GlFixture {
protected:
    // Loaded while the test object is constructed, which is after SetUpTestSuite has run and
    // before SetUp.
    std::unique_ptr<FontAtlas> font = FontAtlas::Load(GlRenderer::kDefaultFont);
};

TEST_F(FontLayout, WrapsAtWordsAndAlignsEachLine) {
    ASSERT_NE(font, nullptr);
    const Rect rect(0, 0, 120, 200);
    const TextBlock one = font->Layout("Energy Low,", 20, rect, HorizontalAlign::kLeft, VerticalAlign::kTop);
    const TextBlock two = font->Layout("Energy Low, Hunt Now!", 20, rect, HorizontalAlign::kLeft, VerticalAlign::kTop);
    EXPECT_LE(two.size.x, 120.5f);
    EXPECT_NEAR(two.size.y, one.size.y * 2, 0.01f);
    const TextBlock right = font->Layout("Hi", 20, rect, HorizontalAlign::kRight, VerticalAlign::kBottom);
    ASSERT_FALSE(right.glyphs.empty());
    EXPECT_NEAR(right.glyphs.back().quad.xMax(), 120, 3);
    // y grows upwards, so bottom alignment puts the glyphs near 0, not near 200.
    EXPECT_LT(right.glyphs.front().quad.yMin(), 10);
}

TEST_F(FontLayout, BestFitPicksTheLargestSizeThatFits) {
    ASSERT_NE(font, nullptr);
    const Rect rect(0, 0, 300, 40);
    const int size = font->BestFit("Score", 8, 100, rect);
    const TextBlock fits = font->Layout("Score", size, rect, HorizontalAlign::kLeft, VerticalAlign::kTop);
    const TextBlock bigger = font->Layout("Score", size + 1, rect, HorizontalAlign::kLeft, VerticalAlign::kTop);
    EXPECT_LE(fits.size.y, 40.5f);
    // One size larger must overflow the height, which proves that the result is the largest fit
    // and not just a fitting one.
    EXPECT_GT(bigger.size.y, 40.0f);
    EXPECT_EQ(font->BestFit("Score", 30, 100, Rect(0, 0, 10, 10)), 30);  // nothing fits: the minimum
}

TEST(FontLoading, AMissingFileIsAnErrorNotACrash) {
    LogCapture log;
    EXPECT_EQ(FontAtlas::Load("/no/such/font.ttf"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::kError), 1);
}

}  // namespace
}  // namespace fp::gl
