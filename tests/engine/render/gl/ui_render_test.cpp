/*
 * Draws small canvases into the fixture's window and reads pixels back to check images, fills,
 * sprites, text and the input caret. Each test adds widgets to a canvas where one unit is one
 * pixel, calls Draw and probes the captured frame. The frame is 320 by 180 with y upwards, so a
 * centred widget has its middle at (160, 90).
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/render/gl/GlFixture.h"

namespace fp::gl {
namespace {

class UiRender : public GlFixture {
protected:
    // A canvas at one pixel per unit; no camera, so the world clears to black.
    Entity& MakeCanvas(Scene& scene) {
        // The constant pixel size mode is what lets the tests turn widget sizes directly into
        // frame coordinates, with no scaling by the window's size.
        Entity& root = CreateUiEntity(scene, "Canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.scaleMode = Canvas::ScaleMode::kConstantPixelSize;
        return root;
    }
    // Centred on the screen at `offset`, `size` pixels.
    template <typename G>
    G& Add(Scene& scene, Entity& parent, Vector2 offset, Vector2 size) {
        // The offset counts from the parent's centre, so a widget nested in another one moves
        // along with it.
        Entity& entity = CreateUiEntity(scene, "Widget", &parent);
        RectTransform* rect = entity.GetComponent<RectTransform>();
        rect->anchoredPosition = offset;
        rect->sizeDelta = size;
        return entity.AddComponent<G>();
    }
    // Leaves some margin for rounding and blending, so it suits probes that need no exact colour.
    static bool IsRed(Rgba8 p) { return p.r > 200 && p.g < 30 && p.b < 30; }
};

TEST_F(UiRender, AnImageCoversExactlyItsRectInItsTintedColour) {
    Scene scene;
    Entity& canvas = MakeCanvas(scene);
    Image& image = Add<Image>(scene, canvas, {0, 0}, {100, 50});
    image.color = Color::Red();
    CapturedFrame frame = Draw(scene);
    // The rect spans x 110..210, y 65..115.
    EXPECT_TRUE(IsRed(frame.At(111, 66)));
    // The probes sit just inside opposite corners and then a few pixels outside the left, right
    // and top edges, so a rect that is shifted or too large fails.
    EXPECT_TRUE(IsRed(frame.At(209, 114)));
    EXPECT_FALSE(IsRed(frame.At(108, 90)));
    EXPECT_FALSE(IsRed(frame.At(212, 90)));
    EXPECT_FALSE(IsRed(frame.At(160, 117)));

    // The tint multiplies the red already set. Half alpha over the black background gives 255 *
    // 0.5, about 128.
    image.SetTint(Color{1, 1, 1, 0.5f});
    frame = Draw(scene);
    EXPECT_NEAR(frame.At(160, 90).r, 128, 2);
    image.entity().SetActive(false);
    frame = Draw(scene);
    EXPECT_EQ(frame.At(160, 90), (Rgba8{0, 0, 0, 255}));
}

TEST_F(UiRender, LaterSiblingsDrawOnTop) {
    Scene scene;
    Entity& canvas = MakeCanvas(scene);
    Add<Image>(scene, canvas, {0, 0}, {100, 100}).color = Color::Red();
    // Its centre is at x 160 + 25 = 185, so it covers 160..210, inside the red image's 110..210.
    // Pixel 140 stays red and 185 must be blue.
    Add<Image>(scene, canvas, {25, 0}, {50, 50}).color = Color::Blue();
    const CapturedFrame frame = Draw(scene);
    EXPECT_TRUE(IsRed(frame.At(140, 90)));
    EXPECT_EQ(frame.At(185, 90), (Rgba8{0, 0, 255, 255}));
}

TEST_F(UiRender, FilledImagesShowOnlyTheirFillAmount) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Vector2 filledProbe, emptyProbe;  // offsets from the image's centre
    };
    // The image reaches 50 pixels to each side of its centre. Filling 0.3 from the right covers
    // offsets 20..50, so 35 is filled and 0 is empty.
    const Case cases[] = {
        {Image::FillMethod::kHorizontal, Image::kOriginLeft, 0.5f, {-20, 0}, {20, 0}},
        {Image::FillMethod::kHorizontal, Image::kOriginRight, 0.3f, {35, 0}, {0, 0}},
        {Image::FillMethod::kVertical, Image::kOriginBottom, 0.25f, {0, -35}, {0, 0}},
        {Image::FillMethod::kVertical, Image::kOriginTop, 0.5f, {0, 20}, {0, -20}},
        // Clockwise from the top: the first quarter is the top-right corner.
        {Image::FillMethod::kRadial360, Image::kRadialTop, 0.25f, {20, 20}, {-20, 20}},
        {Image::FillMethod::kRadial360, Image::kRadialTop, 0.75f, {-20, -20}, {-20, 20}},
        {Image::FillMethod::kRadial360, Image::kRadialBottom, 0.5f, {-20, 0}, {20, 0}},
    };
    for (const Case& c : cases) {
        Scene scene;
        Entity& canvas = MakeCanvas(scene);
        Image& image = Add<Image>(scene, canvas, {0, 0}, {100, 100});
        image.color = Color::Red();
        image.type = Image::Type::kFilled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(c.amount);
        const CapturedFrame frame = Draw(scene);
        // Turns an offset from the image's centre into a frame pixel.
        const auto at = [&](Vector2 o) { return frame.At(kWidth / 2 + int(o.x), kHeight / 2 + int(o.y)); };
        EXPECT_TRUE(IsRed(at(c.filledProbe))) << int(c.method) << "/" << c.origin << "/" << c.amount;
        EXPECT_FALSE(IsRed(at(c.emptyProbe))) << int(c.method) << "/" << c.origin << "/" << c.amount;
    }
}

TEST_F(UiRender, ASpriteIsDrawnFromTheTextureOfItsName) {
    Scene scene;
    auto texture = std::make_shared<Texture>("icon", 2, 1);
    texture->SetPixel(0, 0, Color::Green());
    texture->SetPixel(1, 0, Color::Blue());
    // Without point filtering the two texels would blend across the image, and the exact colours
    // expected below would not hold.
    texture->filter = TextureFilter::kPoint;
    // The sprite carries just a name, so the texture has to be registered under that same name
    // before the scene is drawn.
    scene.resources().Add<Texture>("icon", texture);
    Entity& canvas = MakeCanvas(scene);
    Image& image = Add<Image>(scene, canvas, {0, 0}, {100, 50});
    image.sprite = Sprite{"icon", {2, 1}};
    const CapturedFrame frame = Draw(scene);
    EXPECT_EQ(frame.At(130, 90), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(190, 90), (Rgba8{0, 0, 255, 255}));
}

TEST_F(UiRender, TextIsDrawnInsideItsRectAndBestFitGrowsIt) {
    // Draws the text in a scene of its own and returns the lit pixels inside its rect; those
    // beyond it go to `outside`. Both runs differ only in bestFit.
    auto litPixels = [&](bool bestFit, int* outside) {
        Scene scene;
        Entity& canvas = MakeCanvas(scene);
        Text& text = Add<Text>(scene, canvas, {0, 0}, {200, 60});
        text.text = "Hunt Now!";
        text.fontSize = 12;
        text.bestFit = bestFit;
        text.minSize = 8;
        text.maxSize = 60;
        text.alignment = Text::Alignment::kMiddleCenter;
        const CapturedFrame frame = Draw(scene);
        int inside = 0;
        *outside = 0;
        // The 200 by 60 text centred on (160, 90) spans x 60..260 and y 60..120.
        const Rect rect(60, 60, 200, 60);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Skips the background and the faint, smoothed edges of glyphs.
                if (frame.At(x, y).r < 128) continue;
                (rect.Contains({x + 0.5f, y + 0.5f}) ? inside : *outside)++;
            }
        }
        return inside;
    };
    int outsideSmall = 0, outsideFit = 0;
    const int small = litPixels(false, &outsideSmall);
    const int fitted = litPixels(true, &outsideFit);
    EXPECT_GT(small, 30);
    // Lit area grows with the square of the font size, so a factor of four means the size has at
    // least roughly doubled from 12.
    EXPECT_GT(fitted, small * 4);
    EXPECT_EQ(outsideSmall, 0);
    EXPECT_EQ(outsideFit, 0);
}

// A focused field blinks its caret on its entry text only: a label nested under the field (an
// on-screen key) draws the same focused or not.
TEST_F(UiRender, TheCaretShowsOnTheFieldsEntryTextOnly) {
    // Counts the lit pixels within `area` for a fresh scene, so no focus carries over from one
    // call to the next.
    auto lit = [&](bool focused, const Rect& area) {
        Scene scene;
        UiEventSystem::Of(scene);
        Entity& canvas = MakeCanvas(scene);
        // The field's centre is at x 160 - 60 = 100, so the entry spans 40..160. The key label is
        // centred 120 further right, at 220, clear of the entry.
        InputField& field = Add<InputField>(scene, canvas, {-60, 0}, {120, 40});
        Text& entry = Add<Text>(scene, field.entity(), {0, 0}, {120, 40});
        entry.fontSize = 20;
        field.SetTextComponent(&entry);
        Text& key = Add<Text>(scene, field.entity(), {120, 0}, {80, 40});
        key.text.assign(1, 'a');  // not = "a": GCC 12 at -O3 warns falsely (-Wrestrict)
        key.fontSize = 20;
        key.alignment = Text::Alignment::kMiddleCenter;
        if (focused) field.Focus();
        const CapturedFrame frame = Draw(scene);
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                count += frame.At(x, y).r >= 128 && area.Contains({x + 0.5f, y + 0.5f});
            }
        }
        return count;
    };
    const Rect entryArea(40, 70, 120, 40), keyArea(160, 70, 80, 40);
    // The entry holds no text, so unfocused it draws nothing, and any lit pixel in the focused run
    // must come from the caret.
    EXPECT_EQ(lit(false, entryArea), 0);
    EXPECT_GT(lit(true, entryArea), 0) << "the caret of the empty entry";
    EXPECT_GT(lit(false, keyArea), 0);
    // The label itself is lit in both runs; a caret drawn after it would add pixels and break the
    // equality.
    EXPECT_EQ(lit(true, keyArea), lit(false, keyArea)) << "no caret after the nested label";
}

// The first frame bakes the glyph size and uploads the sprites while quads of other textures
// are queued; it must look like every later frame (not glyphs as solid boxes).
TEST_F(UiRender, TheFirstFrameOfNewTextAndSpritesLooksLikeTheNext) {
    Scene scene;
    auto sprite = [&](const char* name, Color color) {
        auto texture = std::make_shared<Texture>(name, 1, 1);
        texture->SetPixel(0, 0, color);
        scene.resources().Add<Texture>(name, texture);
        return Sprite{name, {1, 1}};
    };
    Entity& canvas = MakeCanvas(scene);
    // The sprites stand on both sides of the text and are added before and after it, so the queue
    // has to switch textures around the glyphs.
    Add<Image>(scene, canvas, {-110, 0}, {60, 60}).sprite =
        sprite("first-frame-left", Color::Green());
    Text& text = Add<Text>(scene, canvas, {0, 0}, {150, 60});
    text.text = "Frostpaw";
    text.fontSize = 29;  // a size no other test bakes
    text.alignment = Text::Alignment::kMiddleCenter;
    Add<Image>(scene, canvas, {110, 0}, {60, 60}).sprite =
        sprite("first-frame-right", Color::Blue());

    // Nothing in the scene changes between the two draws, so any difference comes from work done
    // only in the first.
    const CapturedFrame first = Draw(scene);
    const CapturedFrame next = Draw(scene);
    int differing = 0;
    for (std::size_t i = 0; i < first.pixels.size(); ++i)
        differing += first.pixels[i] != next.pixels[i];
    EXPECT_EQ(differing, 0);
    // And the later frame does show the text as glyphs: lit pixels, but far from its whole box.
    int lit = 0;
    // This is the text's own box, 150 by 60 around (160, 90). The sprites end at x 80 and begin
    // again at 240, so they add nothing to the count.
    for (int y = 60; y < 120; ++y) {
        for (int x = 85; x < 235; ++x) lit += next.At(x, y).r > 128;
    }
    EXPECT_GT(lit, 100);
    // A third of the box is 3000 of 9000 pixels. Glyphs drawn as solid boxes would light far more,
    // while the lower bound catches text that is missing altogether.
    EXPECT_LT(lit, 150 * 60 / 3);
}

}  // namespace
}  // namespace fp::gl
