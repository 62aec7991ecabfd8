#pragma once
// The pieces the shop pages are built from: one palette, placed rects, labels, cards, buttons
// with their words, and the page frame (backdrop, heading, points).
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace fp {
class Button;
class Entity;
class Image;
class RectTransform;
class Text;
}  // namespace fp

namespace fp::content::menus {

namespace palette {
inline constexpr Color kBackdrop{0.05f, 0.08f, 0.13f, 0.96f};
inline constexpr Color kCard{0.11f, 0.17f, 0.26f, 1};
inline constexpr Color kCardEdge{0.20f, 0.30f, 0.44f, 1};
inline constexpr Color kHeading{0.93f, 0.97f, 1.0f, 1};
inline constexpr Color kBody{0.80f, 0.87f, 0.95f, 1};
inline constexpr Color kPoints{1.0f, 0.84f, 0.35f, 1};
inline constexpr Color kAction{0.20f, 0.58f, 0.88f, 1};
inline constexpr Color kCraft{0.30f, 0.70f, 0.40f, 1};
inline constexpr Color kBack{0.36f, 0.40f, 0.48f, 1};
inline constexpr Color kTrack{0.06f, 0.09f, 0.14f, 1};
inline constexpr Color kFill{0.42f, 0.80f, 1.0f, 1};
inline constexpr Color kLocked{0.40f, 0.42f, 0.48f, 1};  // tint of what is not yet owned
}  // namespace palette

inline constexpr const char* kLockIcon = "IconLock";
inline constexpr const char* kTickIcon = "IconTick";

// A rect anchored at one point of its parent, pivot centred, `size` in reference pixels.
RectTransform& Place(Entity& e, Vector2 anchor, Vector2 position, Vector2 size);
Entity& Child(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position,
              Vector2 size);
Text& Label(Entity& parent, const std::string& name, const std::string& words, int fontSize,
            Color colour, Vector2 anchor, Vector2 position, Vector2 size, int align = 1);
Image& Card(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
            Color colour = palette::kCard);
// A rounded button with its words centred on it.
Button& WordButton(Entity& parent, const std::string& name, const std::string& words,
                   Vector2 anchor, Vector2 position, Vector2 size, Color colour, int fontSize = 26);
Image& Icon(Entity& parent, const std::string& name, const std::string& sprite, Vector2 anchor,
            Vector2 position, float size, Color colour = Color::White());
// Full-screen backdrop and the heading at the top; answers the text that shows the points.
Text& PageFrame(Entity& page, const std::string& heading, const std::string& subtitle);

// The lock and tick icons and the animals' faces for the option slots.
void RegisterMenuIcons(Entity& anyEntity);

}  // namespace fp::content::menus
