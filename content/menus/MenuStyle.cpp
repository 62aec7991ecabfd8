/*
 * Supplies the building blocks the menu pages are made of, in one shared look. Node and Fill
 * create entities, Plate and Words put an image or a text on one, and the larger pieces (headings,
 * buttons, price tags) are composed from these. Images refer to the two background plates by name,
 * so RegisterMenuArt has to put them into the resource store for them to be drawn.
 */
#include "content/menus/MenuStyle.h"

#include "content/Sprites.h"
#include "content/hud/HudIcons.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/NumberFormat.h"

namespace fp::content::menu {
namespace {

// Registration and Plate() both read these constants, which keeps the names and sizes in step.
constexpr HudPlate kCardPlate{"PlateMenuCard", 460, 300, 26};
constexpr HudPlate kButtonPlate{"PlateMenuButton", 260, 72, 20};

Image& Plate(Entity& e, const HudPlate& plate, Color colour, bool takesPointers) {
    auto& image = e.AddComponent<Image>();
    // The sprite is given at twice the plate's measures, so the 460 by 300 card is a 920 by 600
    // sprite. The entity's rectangle still decides the size on screen.
    image.sprite = {plate.name,
                    {static_cast<float>(plate.width * 2), static_cast<float>(plate.height * 2)}};
    image.color = colour;
    image.raycastTarget = takesPointers;
    return image;
}

}  // namespace

void RegisterMenuArt(ResourceStore& resources) {
    RegisterPlate(resources, kCardPlate);
    RegisterPlate(resources, kButtonPlate);
}

Entity& Node(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    return CreateUiEntity(parent, name, anchor, position, size);
}

// Follows its parent's size, where Node keeps a fixed one.
Entity& Fill(Entity& parent, const std::string& name) {
    Entity& e = CreateUiEntity(parent.scene(), name, &parent);
    e.GetComponent<RectTransform>()->Stretch();
    return e;
}

// Takes pointer hits by default; callers switch that off for cards that are mere decoration.
Image& Card(Entity& e, Color colour) { return Plate(e, kCardPlate, colour, true); }

Text& Words(Entity& e, const std::string& words, int fontSize, Color colour, Text::Alignment alignment) {
    auto& text = e.AddComponent<Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.color = colour;
    text.alignment = alignment;
    return text;
}

// Makes a child for the text, so it can be used on an entity that already carries an image. Words
// puts the text on the entity it is given.
Text& Caption(Entity& parent, const std::string& name, const std::string& words, int fontSize,
              Color colour, Text::Alignment alignment) {
    return Words(Fill(parent, name), words, fontSize, colour, alignment);
}

Text& Heading(Entity& page, const std::string& title, const std::string& hint) {
    Entity& top = CreateUiEntity(page.scene(), "Heading", &page);
    auto* rect = top.GetComponent<RectTransform>();
    // Stretched across the page's top, so the width of -64 means 64 less than the page, 32 on each
    // side. The heading starts 18 down and is 64 high, ending at 82, where the hint line begins.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -18};
    rect->sizeDelta = {-64, 64};
    Text& heading = Words(top, title, 48, kInk, Text::Alignment::kMiddleLeft);
    // With an empty hint no entity is made, and the heading keeps its place.
    if (!hint.empty()) {
        Entity& line = CreateUiEntity(page.scene(), "Hint", &page);
        auto* hintRect = line.GetComponent<RectTransform>();
        hintRect->SetAnchors({0, 1}, {1, 1});
        hintRect->pivot = {0.5f, 1};
        hintRect->anchoredPosition = {0, -82};
        hintRect->sizeDelta = {-64, 34};
        Words(line, hint, 22, kMutedInk, Text::Alignment::kMiddleLeft);
    }
    return heading;
}

Button& LabelledButton(Entity& parent, const std::string& name, const std::string& words,
                       Vector2 anchor, Vector2 position, Vector2 size, Color colour, int fontSize) {
    Entity& e = Node(parent, name, anchor, position, size);
    Image& face = Plate(e, kButtonPlate, colour, true);
    // The child's name matters: the main menu looks up "Text" to reach a button's label.
    Text& label = Caption(e, "Text", words, fontSize);
    // Long words shrink to fit the button, from fontSize down to 14 at the least, so fontSize
    // should not be below 14.
    label.bestFit = true;
    label.minSize = 14;
    label.maxSize = fontSize;
    auto& button = e.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    Selectable::ColorBlock tints;
    // Tints multiply the face's colour, so white leaves a highlighted button as it is, while
    // pressing darkens it to 70 percent.
    tints.highlighted = {1, 1, 1, 1};
    tints.pressed = {0.70f, 0.70f, 0.70f, 1};
    tints.disabled = {0.55f, 0.55f, 0.55f, 0.6f};
    button.SetColors(tints);
    return button;
}

PriceTag PriceWithLock(Entity& parent, const std::string& name, std::int64_t price, Vector2 anchor,
                       Vector2 position, bool locked) {
    PriceTag tag;
    Entity& root = Node(parent, name, anchor, position, {200, 44});
    tag.root = &root;
    Entity& lock = Node(root, "Lock", kLeft, {22, 0}, {34, 34});
    auto& icon = lock.AddComponent<Image>();
    icon.sprite = {kLockIcon, {128, 128}};
    icon.color = kGold;
    icon.raycastTarget = false;
    tag.lock = &icon;
    Entity& words = Node(root, "Price", kCentre, {22, 0}, {156, 44});
    // Left empty here and filled by ShowPrice, so a new tag and a later update go through the same
    // code. The tag keeps plain pointers, good only while these entities live.
    tag.price = &Words(words, "", 26, kGold, Text::Alignment::kMiddleLeft);
    ShowPrice(tag, price, locked);
    return tag;
}

// Call again whenever the price or lock changes. Parts missing from the tag are skipped, and once
// unlocked the price is ignored and the text reads "Owned".
void ShowPrice(PriceTag& tag, std::int64_t price, bool locked) {
    if (tag.lock) tag.lock->entity().SetActive(locked);
    if (tag.price) tag.price->text = locked ? FormatPoints(price) + " AP" : "Owned";
}

}  // namespace fp::content::menu
