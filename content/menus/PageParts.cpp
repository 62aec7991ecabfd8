/*
 * Builds the basic pieces of the shop pages and paints their icons in code. Label, Card and Icon
 * each make a child through Child and put one graphic on it; WordButton and PageFrame are put
 * together from those. The icons come from functions that give a colour for a point in a square
 * from -1 to 1. Paint samples them pixel by pixel, Soft turns their signed distances (negative
 * inside) into alpha, and RegisterMenuIcons stores the results in the scene's resources.
 */
#include "content/menus/PageParts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "content/Sprites.h"
#include "content/hud/HudIcons.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fp::content::menus {

// The entity must already have a RectTransform, as the pointer is used unchecked.
RectTransform& Place(Entity& e, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = e.GetComponent<RectTransform>();
    rect->PlaceAt(anchor, position, size);
    return *rect;
}

Entity& Child(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position,
              Vector2 size) {
    return CreateUiEntity(parent, name, anchor, position, size);
}

// An align of 0 is left and 2 is right; every other value centres, the default 1 included.
Text& Label(Entity& parent, const std::string& name, const std::string& words, int fontSize,
            Color colour, Vector2 anchor, Vector2 position, Vector2 size, int align) {
    auto& text = Child(parent, name, anchor, position, size).AddComponent<Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.color = colour;
    text.alignment = align == 0   ? Text::Alignment::kMiddleLeft
                     : align == 2 ? Text::Alignment::kMiddleRight
                                  : Text::Alignment::kMiddleCenter;
    return text;
}

Image& Card(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
            Color colour) {
    auto& face = Child(parent, name, anchor, position, size).AddComponent<Image>();
    face.color = colour;
    // The rounded box stretches its corners with its size: large panels stay square.
    if (size.x <= 600 && size.y <= 150) face.sprite = {kRoundedBoxSprite, {128, 128}};
    return face;
}

// The words are a child named "Words", not "Text" as on LabelledButton, so code that looks them up
// must know which kind of button it has.
Button& WordButton(Entity& parent, const std::string& name, const std::string& words,
                   Vector2 anchor, Vector2 position, Vector2 size, Color colour, int fontSize) {
    Image& face = Card(parent, name, anchor, position, size, colour);
    Entity& e = face.entity();
    Label(e, "Words", words, fontSize, Color::White(), {0.5f, 0.5f}, {0, 0}, size);
    return e.AddComponent<Button>();
}

Image& Icon(Entity& parent, const std::string& name, const std::string& sprite, Vector2 anchor,
            Vector2 position, float size, Color colour) {
    auto& image = Child(parent, name, anchor, position, {size, size}).AddComponent<Image>();
    image.sprite = {sprite, {128, 128}};
    image.color = colour;
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

Text& PageFrame(Entity& page, const std::string& heading, const std::string& subtitle) {
    page.GetComponent<RectTransform>()->Stretch();
    page.AddComponent<Image>().color =
        palette::kBackdrop;  // takes the touches meant for the menu below
    Label(page, "Heading", heading, 52, palette::kHeading, {0.5f, 1}, {0, -52}, {800, 70});
    Label(page, "Subtitle", subtitle, 22, palette::kBody, {0.5f, 1}, {0, -98}, {900, 30});
    // Measured from the right edge, the plate spans -320 to -20, the star -310 to -270 and the
    // text -265 to -35; moving one means checking the others.
    Card(page, "PointsPlate", {1, 1}, {-170, -52}, {300, 64}, palette::kCardEdge);
    Icon(page, "PointsIcon", kStarIcon, {1, 1}, {-290, -52}, 40, palette::kPoints);
    return Label(page, "PointsText", "0", 30, palette::kPoints, {1, 1}, {-150, -52}, {230, 50}, 0);
}

namespace {

constexpr int kIconSize = 128;

std::shared_ptr<Texture> Paint(const std::string& name,
                               const std::function<Color(float, float)>& shade) {
    auto texture = std::make_shared<Texture>(name, kIconSize, kIconSize, Color::Clear());
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            // Centred, +y up, in units of the half size.
            const float px = (static_cast<float>(x) + 0.5f) / (kIconSize / 2.0f) - 1;
            const float py = (static_cast<float>(y) + 0.5f) / (kIconSize / 2.0f) - 1;
            texture->SetPixel(x, y, shade(px, py));
        }
    }
    return texture;
}

// Turns a signed distance into coverage. One unit is 64 pixels, so an edge fades over a single
// pixel: -1/128 gives 1, 0 gives 0.5 and 1/128 gives 0.
float Soft(float distance) {
    return std::clamp(0.5f - distance * kIconSize / 2.0f, 0.0f, 1.0f);
}

float Box(float x, float y, float hx, float hy, float r) {
    const float qx = std::fabs(x) - (hx - r), qy = std::fabs(y) - (hy - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
}

// A padlock: a body and a shackle, white for tinting.
Color Lock(float x, float y) {
    const float body = Box(x, y + 0.28f, 0.62f, 0.46f, 0.12f);
    const float ring = std::fabs(std::hypot(x, y - 0.22f) - 0.38f) - 0.11f;
    // The ring is cut off at y = 0.1, which is inside the body (its top is at 0.18), so the cut
    // does not show. The 1.0 means far outside.
    const float shackle = y > 0.1f ? ring : 1.0f;
    const float keyhole = std::hypot(x, y + 0.22f) - 0.12f;
    const float shape = std::min(body, shackle);
    const float a = Soft(shape) * (1 - Soft(keyhole));
    return {1, 1, 1, a};
}

// A tick mark.
Color Tick(float x, float y) {
    auto segment = [&](float ax, float ay, float bx, float by) {
        const float dx = bx - ax, dy = by - ay;
        // Finds the nearest point of the segment, held between its ends, which gives the stroke
        // round caps. The two ends must differ, or this divides by zero.
        const float t =
            std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(x - ax - t * dx, y - ay - t * dy) - 0.13f;
    };
    const float d =
        std::min(segment(-0.6f, 0.0f, -0.18f, -0.45f), segment(-0.18f, -0.45f, 0.62f, 0.5f));
    return {1, 1, 1, Soft(d)};
}

// A round face with two ears in the animal's fur, eyes and a nose.
std::function<Color(float, float)> Face(Color fur, float earWidth, float earHeight) {
    return [=](float x, float y) {
        const float head = std::hypot(x, (y + 0.1f) * 1.08f) - 0.66f;
        auto ear = [&](float side) {
            // A triangle from its three edges.
            const float ex = x * side - 0.42f, ey = y - 0.42f;
            // The base lies at y = 0.37 and the tip at 0.42 + earHeight, so the wolf's 0.5 reaches
            // 0.92; a height above 0.58 would leave the picture.
            return std::max({-ey - 0.05f, ey - earHeight + std::fabs(ex) * earHeight / earWidth});
        };
        const float ears = std::min(ear(1), ear(-1));
        const float face = std::min(head, ears);
        const float outline = std::fabs(face) - 0.035f;
        const float eyes =
            std::min(std::hypot(x - 0.24f, y + 0.02f), std::hypot(x + 0.24f, y + 0.02f)) - 0.08f;
        const float nose = std::hypot(x, (y + 0.32f) * 1.4f) - 0.11f;
        Color c = fur;
        const float dark = std::max({Soft(eyes), Soft(nose), Soft(outline)});
        c = Color::Lerp(c, {0.08f, 0.08f, 0.1f, 1}, dark);
        // The outline straddles the edge of the face, so its outer half needs its own coverage
        // here to be seen.
        c.a = std::max(Soft(face), Soft(outline));
        return c;
    };
}

}  // namespace

void RegisterMenuIcons(Entity& anyEntity) {
    ResourceStore& resources = anyEntity.scene().resources();
    // The lock stands for the whole set: once it is stored, further calls do nothing, so new icons
    // belong below this check.
    if (resources.Find<Texture>(kLockIcon)) return;
    resources.Add<Texture>(kLockIcon, Paint(kLockIcon, Lock));
    resources.Add<Texture>(kTickIcon, Paint(kTickIcon, Tick));
    resources.Add<Texture>("FaceWolf",
                           Paint("FaceWolf", Face({0.56f, 0.56f, 0.62f, 1}, 0.22f, 0.5f)));
    resources.Add<Texture>("FaceArcticFox",
                           Paint("FaceArcticFox", Face({0.96f, 0.96f, 0.98f, 1}, 0.2f, 0.56f)));
    resources.Add<Texture>("FaceSabertooth",
                           Paint("FaceSabertooth", Face({0.82f, 0.6f, 0.34f, 1}, 0.26f, 0.3f)));
    resources.Add<Texture>("FaceBear",
                           Paint("FaceBear", Face({0.46f, 0.3f, 0.18f, 1}, 0.2f, 0.24f)));
}

}  // namespace fp::content::menus
