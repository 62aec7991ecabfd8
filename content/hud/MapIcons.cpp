/*
 * Draws the map markers and the player's arrows as textures, and equips entities to appear on the
 * minimap. One table ties each kind of marker to its sprite name, size, colour and shape;
 * RegisterMapIcons draws from it and AddMapIcon reads it, so both agree on the names. The arrow is
 * drawn once for each heading, and PlayerArrowSprites lists those pictures in the same order. The
 * two templates build the icon entities, one for the minimap and one for the full map.
 */
#include "content/hud/MapIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/EnemyActions.h"
#include "game/ui/hud/MapIconView.h"
#include "game/ui/hud/MiniMapItemPlacer.h"

namespace fp::content {
namespace {

// HudIcons.cpp has its own kSize, Draw, Convex and Heart. The unnamed namespaces keep them apart
// only while the two are compiled as separate units.
constexpr int kSize = 64;  // pixels; shapes in pixels from the centre, y up
using Distance = std::function<float(float, float)>;

// A coloured shape with a dark rim, so it reads over snow and grass alike.
std::shared_ptr<Texture> Draw(const std::string& name, const Distance& shape, Color fill) {
    auto texture = std::make_shared<Texture>(name, kSize, kSize, Color::Clear());
    const Color rim{0.05f, 0.05f, 0.07f, 1};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float px = static_cast<float>(x) + 0.5f - kSize / 2.0f;
            const float py = static_cast<float>(y) + 0.5f - kSize / 2.0f;
            const float d = shape(px, py);
            // `inside` blends rim into fill and `outline` is the same test 3 pixels further out.
            // At distance 2 the first is 0 and the second 1, which gives solid rim; at 3 the alpha
            // is a half, and from 3.5 on it is clear. The fill's own alpha is not used.
            const float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float outline = std::clamp(0.5f - (d - 3), 0.0f, 1.0f);
            Color c = fill;
            c.r = rim.r + (fill.r - rim.r) * inside;
            c.g = rim.g + (fill.g - rim.g) * inside;
            c.b = rim.b + (fill.b - rim.b) * inside;
            c.a = outline;
            texture->SetPixel(x, y, c);
        }
    }
    return texture;
}

float Disc(float x, float y, float r) {
    return std::hypot(x, y) - r;
}

// The factor is one over the square root of two and turns the sum into a true distance, so the rim
// is as wide as on a disc. With r 24, {15, 15} gives about 4.2.
float Diamond(float x, float y, float r) {
    return (std::fabs(x) + std::fabs(y) - r) * 0.7071f;
}

float Square(float x, float y, float r) {
    return std::max(std::fabs(x), std::fabs(y)) - r;
}

float Heart(float x, float y) {
    const float lobes = std::min(Disc(x + 9, y - 7, 12), Disc(x - 9, y - 7, 12));
    // The weights 0.8 and 0.6 form a unit vector, so this is a true distance to the slanted sides,
    // which meet at y -20. The next line cuts them off at y 8, between the lobes.
    const float tip = (std::fabs(x) * 0.8f + (-y) * 0.6f) - 12;
    return std::min(lobes, std::max(tip, y - 8));
}

// A spiked crown over a disc: the bosses.
float Skull(float x, float y) {
    float d = Disc(x, y + 3, 18);
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        const float cx = side * 12;
        // A spike with its point at y 26, cut off below y 8, where it is about 16 wide. The disc
        // reaches y 15 and covers the base. The factor 2.2 makes the value grow faster than the
        // real distance, so the rim is thinner along the spikes.
        d = std::min(d, std::max(std::fabs(x - cx) * 2.2f + (y - 26), 8 - y));
    }
    return d;
}

// A convex polygon, corners counter-clockwise.
float Convex(float x, float y, const std::vector<Vector2>& corners) {
    float d = -1e9f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
        const float ex = b.x - a.x, ey = b.y - a.y, length = std::hypot(ex, ey);
        d = std::max(d, ((x - a.x) * ey - (y - a.y) * ex) / length);
    }
    return d;
}

// An arrow head with a notched back, pointing at `degrees` (0 up, clockwise): two triangles
// either side of its spine, each turned into place.
float Arrow(float x, float y, float degrees) {
    const float a = degrees * math::kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    // Turns clockwise: at 90 degrees the tip {0, 26} becomes {26, 0}. Turning keeps the corners'
    // order, so they stay counter-clockwise for Convex.
    auto turned = [c, s](Vector2 p) { return Vector2{p.x * c + p.y * s, -p.x * s + p.y * c}; };
    const Vector2 tip = turned({0, 26}), notch = turned({0, -6});
    const Vector2 right = turned({15, -16}), left = turned({-15, -16});
    // The notch makes the whole outline concave, which Convex cannot handle; each half on its own
    // is convex.
    return std::min(Convex(x, y, {tip, notch, right}), Convex(x, y, {tip, left, notch}));
}

// `size` is the marker's size on the map, apart from the texture's pixels. `shape` is a plain
// function pointer, so a lambda in the table must capture nothing.
struct Kind {
    MapIconKind kind;
    const char* sprite;
    float size;
    Color colour;
    float (*shape)(float, float);
};

const Kind kKinds[] = {
    {MapIconKind::kBoss, "map_red_boss", 22, {0.95f, 0.18f, 0.15f, 1}, Skull},
    {MapIconKind::kGoal,
     "map_yellow_goal",
     16,
     {1.0f, 0.85f, 0.15f, 1},
     [](float x, float y) { return Diamond(x, y, 24); }},
    {MapIconKind::kPickup,
     "map_orange_pickup",
     9,
     {1.0f, 0.55f, 0.15f, 1},
     [](float x, float y) { return Disc(x, y, 18); }},
    {MapIconKind::kShelter,
     "map_blue_shelter",
     14,
     {0.3f, 0.6f, 1.0f, 1},
     [](float x, float y) { return Square(x, y, 20); }},
    {MapIconKind::kTamed,
     "map_green_tamed",
     13,
     {0.35f, 0.9f, 0.35f, 1},
     [](float x, float y) { return Disc(x, y, 22); }},
    {MapIconKind::kMate, "map_queen_mate", 14, {1.0f, 0.45f, 0.75f, 1}, Heart},
};

const Kind& KindOf(MapIconKind kind) {
    for (const Kind& k : kKinds) {
        if (k.kind == kind) return k;
    }
    // A kind without a row gets the first one, the boss, so the order of the table matters.
    return kKinds[0];
}

// HudMaps.cpp writes the name for heading 0 out as a literal, so a new prefix here has to be
// changed there as well.
std::string ArrowName(int heading) {
    return "MapArrow" + std::to_string(heading);
}

}  // namespace

const char* MapIconSprite(MapIconKind kind) {
    return KindOf(kind).sprite;
}

float MapIconSize(MapIconKind kind) {
    return KindOf(kind).size;
}

// The index is the heading: it has to follow the same order as the drawing loop in
// RegisterMapIcons.
std::vector<Sprite> PlayerArrowSprites() {
    std::vector<Sprite> sprites;
    for (int i = 0; i < kArrowHeadings; ++i) sprites.push_back({ArrowName(i), {kSize, kSize}});
    return sprites;
}

void RegisterMapIcons(ResourceStore& resources) {
    for (const Kind& k : kKinds)
        resources.Add<Texture>(k.sprite, Draw(k.sprite, k.shape, k.colour));
    for (int i = 0; i < kArrowHeadings; ++i) {
        // Clockwise from straight up, so the picture a quarter of the way through the list points
        // right. The product is a float before the division, so no fraction is lost.
        const float degrees = 360.0f * static_cast<float>(i) / kArrowHeadings;
        const std::string name = ArrowName(i);
        resources.Add<Texture>(
            name,
            Draw(name, [degrees](float x, float y) { return Arrow(x, y, degrees); }, {1, 1, 1, 1}));
    }
}

Template MinimapIconTemplate() {
    return {"MinimapIcon", [](Entity& e) {
                // The entity may already have a RectTransform; one is added only where it is
                // missing.
                if (!e.GetComponent<RectTransform>()) e.AddComponent<RectTransform>();
                auto& image = e.AddComponent<Image>();
                image.raycastTarget = false;
                e.AddComponent<MapIconView>();
            }};
}

// Unlike the minimap's icon this one carries no MapIconView, just the picture.
Template FullMapIconTemplate() {
    return {"FullMapIcon", [](Entity& e) {
                if (!e.GetComponent<RectTransform>()) e.AddComponent<RectTransform>();
                auto& image = e.AddComponent<Image>();
                image.raycastTarget = false;
            }};
}

// Can be called again to change an entity's kind, since it reuses the placer already there.
void AddMapIcon(Entity& e, MapIconKind kind) {
    auto* placer = e.GetComponent<MiniMapItemPlacer>();
    if (!placer) placer = &e.AddComponent<MiniMapItemPlacer>();
    // A quest's goal on a companion shows as a goal, not as the companion.
    placer->DestroyMiniMapItem();
    placer->miniMapGraphicTemplate = MinimapIconTemplate();
    placer->miniMapIcon = {MapIconSprite(kind), {kSize, kSize}};
    placer->mapItemSize = MapIconSize(kind);
    // Creatures put themselves on the map when they come into play.
    if (!e.GetComponent<EnemyActions>()) placer->CreateMiniMapItem();
}

}  // namespace fp::content
