/*
 * Draws the HUD's icons and plates pixel by pixel and hands them to the resource store. A shape is
 * a function giving the signed distance in pixels from a point to its edge: negative inside, zero
 * on the edge, positive outside. Simple shapes combine by arithmetic: min joins two, max keeps
 * their overlap, and max(a, -b) cuts b out of a. Draw samples the result at each pixel's centre
 * and turns it into alpha, leaving the colour white for tinting. RegisterHudIcons runs this for
 * its lists of icons and plates, and RegisterPlate does it for a single plate.
 */
#include "content/hud/HudIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/ResourceStore.h"
#include "engine/render/Texture.h"

namespace fp::content {
namespace {

constexpr int kSize = 128;  // pixels; shapes are given in pixels from the centre, y up

struct P {
    float x, y;
};
using Distance = std::function<float(float, float)>;

float Circle(float x, float y, P c, float r) {
    return std::hypot(x - c.x, y - c.y) - r;
}

// A stroke from a to b with round ends.
float Capsule(float x, float y, P a, P b, float r) {
    // Projects the point onto the line from a to b; clamping h to 0..1 makes points beyond an end
    // measure to that end, which rounds it. a and b must differ, or this divides by zero.
    const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
    const float h = std::clamp((px * bx + py * by) / (bx * bx + by * by), 0.0f, 1.0f);
    return std::hypot(px - bx * h, py - by * h) - r;
}

// A convex polygon, corners counter-clockwise; exact inside and along the edges, which is all a
// one-pixel soft edge needs.
float Convex(float x, float y, std::initializer_list<P> corners) {
    std::vector<P> c(corners);
    // Starts far below any real distance so that the first edge always replaces it.
    float d = -1e9f;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const P a = c[i], b = c[(i + 1) % c.size()];
        const float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
        // The cross product over the edge's length is the signed distance to the edge's line,
        // positive on its right. With counter-clockwise corners the right is outside, and the
        // largest value decides. For the edge {-40, 6} to {40, 6} the point {0, 16} gives -10, so
        // inside. Clockwise corners would flip the signs, and two equal neighbours would divide by
        // zero.
        d = std::max(d, ((x - a.x) * ey - (y - a.y) * ex) / len);
    }
    return d;
}

// `half` is half the width and height. Beyond a corner this gives the larger overshoot, not the
// diagonal distance, so corners stay square.
float Box(float x, float y, P c, P half) {
    return std::max(std::fabs(x - c.x) - half.x, std::fabs(y - c.y) - half.y);
}

std::shared_ptr<Texture> Draw(const char* name, const Distance& distance, int width = kSize,
                              int height = kSize) {
    auto texture = std::make_shared<Texture>(name, width, height, Color::Clear());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres measured from the middle: at width 128 they run from -63.5 to 63.5, so
            // a symmetrical shape comes out symmetrical.
            const float px = static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2;
            const float py = static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2;
            // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside, and is
            // 0.5 on the edge. Clear pixels stay white too, so filtering between neighbours brings
            // no dark fringe.
            texture->SetPixel(x, y, {1, 1, 1, std::clamp(0.5f - distance(px, py), 0.0f, 1.0f)});
        }
    }
    return texture;
}

// Drawn at twice the layout size, so it stays crisp on larger screens.
std::shared_ptr<Texture> Plate(const HudPlate& plate) {
    // Half of the doubled size is the layout size itself: a plate 340 wide gets a texture 680
    // wide, reaching 340 either side of the centre. The radius has to be doubled to match.
    const float hx = static_cast<float>(plate.width), hy = static_cast<float>(plate.height);
    const float r = plate.radius * 2;
    return Draw(
        plate.name,
        [hx, hy, r](float x, float y) {
            // Measures from the centre of the nearest corner's circle. Where both parts are
            // positive the hypot rounds the corner; elsewhere the straight edge decides. A 240x24
            // plate of radius 12 has hy - r = 0, so its ends are half circles, and {240, 0} gives
            // 24 - 24 = 0, right on the edge. The radius must not exceed half the shorter side.
            const float qx = std::fabs(x) - (hx - r), qy = std::fabs(y) - (hy - r);
            return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                   std::min(std::max(qx, qy), 0.0f) - r;
        },
        plate.width * 2, plate.height * 2);
}

float Heart(float x, float y) {
    const float lobes = std::min(Circle(x, y, {-21, 16}, 25), Circle(x, y, {21, 16}, 25));
    return std::min(lobes, Convex(x, y, {{0, -50}, {44, 4}, {0, 16}, {-44, 4}}));
}

// The bone starts at the centre, about 17 from the middle of the flesh and so well inside its
// radius of 32, which leaves no gap between them.
float Meat(float x, float y) {
    const float flesh = Circle(x, y, {12, 12}, 32);
    const float bone = Capsule(x, y, {0, 0}, {-32, -32}, 8);
    const float knobs = std::min(Circle(x, y, {-42, -30}, 10), Circle(x, y, {-30, -42}, 10));
    return std::min({flesh, bone, knobs});
}

// The triangle's lower corners lie about 34 from the circle's centre, on its rim, and its sides
// leave almost along the tangent, so the outline shows no step.
float Drop(float x, float y) {
    return std::min(Circle(x, y, {0, -14}, 34), Convex(x, y, {{-29, 4}, {29, 4}, {0, 56}}));
}

float Bolt(float x, float y) {
    return std::min(Convex(x, y, {{-28, -4}, {10, -4}, {16, 58}}),
                    Convex(x, y, {{-14, -58}, {28, 8}, {-10, 8}}));
}

float Claw(float x, float y) {
    return std::min({Capsule(x, y, {-34, 38}, {-12, -44}, 7), Capsule(x, y, {-6, 46}, {14, -42}, 8),
                     Capsule(x, y, {22, 40}, {38, -34}, 7)});
}

// The shaft reaches up to y 10, past the head's base at 6, so the two overlap.
float Jump(float x, float y) {
    return std::min(Convex(x, y, {{-40, 6}, {40, 6}, {0, 52}}), Box(x, y, {0, -20}, {13, 30}));
}

// Both strokes end at the tip and start dx behind it, dy above and below. A positive dx points the
// chevron right.
float Chevron(float x, float y, P tip, float dx, float dy) {
    return std::min(Capsule(x, y, {tip.x - dx, tip.y + dy}, tip, 9),
                    Capsule(x, y, {tip.x - dx, tip.y - dy}, tip, 9));
}

float FastRun(float x, float y) {
    return std::min(Chevron(x, y, {-4, 0}, 28, 34), Chevron(x, y, {34, 0}, 28, 34));
}

// Chevron only points along x, so the upward pair is built from its own strokes, with tips at y 40
// and 2.
float HighFly(float x, float y) {
    const auto up = [&](float tipY) {
        return std::min(Capsule(x, y, {-36, tipY - 28}, {0, tipY}, 9),
                        Capsule(x, y, {36, tipY - 28}, {0, tipY}, 9));
    };
    return std::min(up(40), up(2));
}

float Pause(float x, float y) {
    return std::min(Box(x, y, {-17, 0}, {10, 36}), Box(x, y, {17, 0}, {10, 36}));
}

float Mushroom(float x, float y) {
    // The second term is negative only above y 4, so the max cuts the circle flat there and leaves
    // a dome. The stem's round top reaches y 15 and hides inside it.
    const float cap = std::max(Circle(x, y, {0, -2}, 50), -(y - 4));
    const float stem = Capsule(x, y, {0, -40}, {0, 0}, 15);
    return std::min(cap, stem);
}

float Flame(float x, float y) {
    const float body =
        std::min(Circle(x, y, {0, -18}, 32), Convex(x, y, {{-28, -6}, {30, -8}, {8, 58}}));
    const float lick = Convex(x, y, {{-30, -16}, {-8, 0}, {-30, 30}});
    return std::min(body, lick);
}

// Six arms 60 degrees apart, each 50 long, with two twigs of 16 starting 30 out and leaning about
// 40 degrees to either side.
float Snowflake(float x, float y) {
    float d = 1e9f;
    for (int arm = 0; arm < 6; ++arm) {
        const float a = static_cast<float>(arm) * 3.14159265f / 3;
        const float c = std::cos(a), s = std::sin(a);
        const P tip{c * 50, s * 50}, mid{c * 30, s * 30};
        d = std::min(d, Capsule(x, y, {0, 0}, tip, 6));
        for (float side : {-1.0f, 1.0f}) {
            const float b = a + side * 0.7f;
            d = std::min(
                d, Capsule(x, y, mid, {mid.x + std::cos(b) * 16, mid.y + std::sin(b) * 16}, 5));
        }
    }
    return d;
}

float Shield(float x, float y) {
    const float outer = Convex(x, y, {{-42, 42}, {-42, 4}, {0, -54}, {42, 4}, {42, 42}});
    const float inner = Convex(x, y, {{-30, 32}, {-30, 6}, {0, -38}, {30, 6}, {30, 32}});
    // Taking the inner outline out of the outer one leaves a rim, and the capsule adds a bar down
    // the middle.
    return std::min(std::max(outer, -inner), Capsule(x, y, {0, 24}, {0, -20}, 6));
}

float Portal(float x, float y) {
    // The absolute value turns a circle into a band around its radius: 40 give or take 7 covers 33
    // to 47, and the inner ring covers 14 to 26.
    const float ring = std::fabs(std::hypot(x, y) - 40) - 7;
    const float inner = std::fabs(std::hypot(x, y) - 20) - 6;
    return std::min(ring, inner);
}

float Star(float x, float y) {
    // Five points: the union of the five triangles spanned by each point and the inner pentagon.
    float d = 1e9f;
    for (int k = 0; k < 5; ++k) {
        const float a = 3.14159265f / 2 + static_cast<float>(k) * 2 * 3.14159265f / 5;
        // `left` is at the smaller angle, so on the top point it lies to the right of the tip. The
        // corner lists below depend on this to run counter-clockwise, as Convex needs.
        const float l = a - 3.14159265f / 5, r = a + 3.14159265f / 5;
        // The shift of 4 evens out the height: the top point ends at y 52 and the lowest two at
        // about -49.
        const P tip{std::cos(a) * 56, std::sin(a) * 56 - 4};
        const P left{std::cos(l) * 24, std::sin(l) * 24 - 4},
            right{std::cos(r) * 24, std::sin(r) * 24 - 4};
        d = std::min(d, Convex(x, y, {left, tip, right}));
        d = std::min(d, Convex(x, y, {{0, -4}, left, right}));
    }
    return d;
}

// A padlock: a rounded body and the shackle's arch above it.
float Lock(float x, float y) {
    // The body reaches up to y 18 and is wider than the ring, so it covers the ring's lower part
    // and only the arch above stays visible.
    const float body = Box(x, y, {0, -16}, {34, 28}) - 6;
    const float arch = std::fabs(std::hypot(x, y - 14) - 22) - 7;
    return std::min(body, y > 10 ? arch : std::max(arch, std::fabs(x) - 29));
}

}  // namespace

void RegisterPlate(ResourceStore& resources, const HudPlate& plate) {
    resources.Add<Texture>(plate.name, Plate(plate));
}

void RegisterHudIcons(ResourceStore& resources) {
    // Each row ties a name from the header to its shape; a new icon needs a row here to be drawn.
    const std::pair<const char*, float (*)(float, float)> icons[] = {
        {kHeartIcon, Heart},       {kMeatIcon, Meat},       {kDropIcon, Drop},
        {kBoltIcon, Bolt},         {kClawIcon, Claw},       {kJumpIcon, Jump},
        {kFastRunIcon, FastRun},   {kHighFlyIcon, HighFly}, {kPauseIcon, Pause},
        {kMushroomIcon, Mushroom}, {kFlameIcon, Flame},     {kSnowflakeIcon, Snowflake},
        {kShieldIcon, Shield},     {kPortalIcon, Portal},   {kStarIcon, Star},
        {kLockIcon, Lock},
    };
    for (const auto& [name, shape] : icons) resources.Add<Texture>(name, Draw(name, shape));
    // A plate constant from the header is registered only if it is listed here; others go through
    // RegisterPlate.
    for (const HudPlate& plate :
         {kMeterPanelPlate, kLevelPanelPlate, kMeterTrackPlate, kStaminaTrackPlate,
          kLevelTrackPlate, kPopupPanelPlate, kPopupButtonPlate, kMessagePlate, kQuestPlate}) {
        resources.Add<Texture>(plate.name, Plate(plate));
    }
}

}  // namespace fp::content
