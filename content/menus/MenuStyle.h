#pragma once
// The menus' shared look: colours, the page card, headings, labelled buttons and the price tag
// with its lock. Every menu page builds with these, so the pages read as one menu.
// Layout units are those of the 1280x720 reference canvas; positions are from the anchor.
#include <cstdint>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Text.h"

namespace fp {
class Button;
class Entity;
class Image;
class ResourceStore;
}  // namespace fp

namespace fp::content::menu {

// --- Colours ---
inline const Color kInk{0.93f, 0.96f, 1.0f, 1};         // titles and labels
inline const Color kMutedInk{0.66f, 0.75f, 0.86f, 1};   // hints and captions
inline const Color kCard{0.05f, 0.09f, 0.14f, 0.86f};   // page cards
inline const Color kTile{0.10f, 0.16f, 0.24f, 0.95f};   // boxes inside a card
inline const Color kAccent{0.26f, 0.62f, 0.94f, 1};     // the main action
inline const Color kGo{0.20f, 0.62f, 0.36f, 1};         // start, buy
inline const Color kStop{0.72f, 0.26f, 0.26f, 1};       // quit, reset
inline const Color kQuiet{0.22f, 0.30f, 0.40f, 1};      // secondary buttons
inline const Color kGold{1.0f, 0.84f, 0.36f, 1};        // points and prices
inline const Color kDisabled{0.42f, 0.46f, 0.52f, 0.55f};

// --- Anchors ---
inline constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
inline constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};
inline constexpr Vector2 kLeft{0, 0.5f}, kRight{1, 0.5f};

// Plates and the lock; once per resource store, after the HUD's icons.
void RegisterMenuArt(ResourceStore& resources);

// A UI child placed at `anchor` + `position`, `size` big.
Entity& Node(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
// A UI child filling its parent.
Entity& Fill(Entity& parent, const std::string& name);
// A rounded card (takes the pointers, so nothing behind it is pressed through it).
Image& Card(Entity& e, Color colour = kCard);
Text& Words(Entity& e, const std::string& words, int fontSize, Color colour = kInk,
            Text::Alignment alignment = Text::Alignment::kMiddleCenter);
// A labelled child text filling `parent`.
Text& Caption(Entity& parent, const std::string& name, const std::string& words, int fontSize,
              Color colour = kInk, Text::Alignment alignment = Text::Alignment::kMiddleCenter);

// The heading of a page: large words across the top of the page's card, and a hint line under
// it saying what the page is for.
Text& Heading(Entity& page, const std::string& title, const std::string& hint = "");
// A rounded button with its words; the words are the child "Text". The face tints pressed and
// disabled.
Button& LabelledButton(Entity& parent, const std::string& name, const std::string& words,
                       Vector2 anchor, Vector2 position, Vector2 size, Color colour,
                       int fontSize = 30);

// A price as the shop shows it ("1,000 AP") with a lock in front while the item is locked.
struct PriceTag {
    Entity* root = nullptr;
    Text* price = nullptr;
    Image* lock = nullptr;
};
PriceTag PriceWithLock(Entity& parent, const std::string& name, std::int64_t price, Vector2 anchor,
                       Vector2 position, bool locked = true);
// Re-labels a tag: the price, and the lock shown exactly while locked ("Owned" when not).
void ShowPrice(PriceTag& tag, std::int64_t price, bool locked);

}  // namespace fp::content::menu
