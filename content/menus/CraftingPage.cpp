/*
 * Lays out one card per spell from a constant table and connects its parts. BuildRecipe turns a
 * table row into a spell icon, a craft button and three item tiles, then hands the icon, the
 * button's words and the tiles' CraftItem components to the card's CraftButton. Everything starts
 * in its "not found" look, and the game components change it from there.
 */
#include "content/menus/CraftingPage.h"

#include <array>
#include <string>

#include "content/Sprites.h"
#include "content/hud/HudIcons.h"
#include "content/menus/PageParts.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/CraftButton.h"
#include "game/ui/menus/CraftItem.h"
#include "game/ui/menus/UpgradesUI.h"

namespace fp::content::menus {
namespace {

// `items` and `itemNames` are parallel: itemNames[i] is the text shown for items[i], so reorder
// them together.
struct Recipe {
    MagicType spell;
    const char* name;
    const char* icon;
    Color colour;
    std::array<CraftItemType, 3> items;
    std::array<const char*, 3> itemNames;
};

// The order here is the order of the cards from left to right.
const Recipe kRecipes[] = {
    {MagicType::kFireball,
     "Fireball",
     kFlameIcon,
     {1.0f, 0.55f, 0.25f, 1},
     {CraftItemType::kFireBook, CraftItemType::kFirePotion, CraftItemType::kFireMushroom},
     {"Fire Book", "Fire Potion", "Fire Mushroom"}},
    {MagicType::kIceBall,
     "Ice Ball",
     kSnowflakeIcon,
     {0.55f, 0.85f, 1.0f, 1},
     {CraftItemType::kIceBook, CraftItemType::kIcePotion, CraftItemType::kIceMagicSnow},
     {"Ice Book", "Ice Potion", "Magic Snow"}},
    {MagicType::kElectricity,
     "Electricity",
     kBoltIcon,
     {1.0f, 0.92f, 0.35f, 1},
     {CraftItemType::kElectricityBook, CraftItemType::kElectricityPotion,
      CraftItemType::kElectricityStone},
     {"Storm Book", "Storm Potion", "Storm Stone"}},
    {MagicType::kInvincibility,
     "Invincibility",
     kShieldIcon,
     {0.75f, 0.6f, 1.0f, 1},
     {CraftItemType::kInvincibilityBook, CraftItemType::kInvincibilityPotion,
      CraftItemType::kInvincibilityGrass},
     {"Guard Book", "Guard Potion", "Guard Grass"}},
};

// Icons of what is not found yet are dimmed: the item's authored tint.
const Color kNotFound{0.28f, 0.30f, 0.36f, 1};

// `x` is an anchor, a fraction of the page's width, so the cards spread with the page while
// keeping their fixed size.
void BuildRecipe(Entity& page, const Recipe& recipe, float x) {
    Entity& card = Card(page, recipe.name, {x, 0.5f}, {0, -40}, {290, 520}).entity();
    Label(card, "Name", recipe.name, 30, palette::kHeading, {0.5f, 1}, {0, -34}, {270, 40});
    Image& spell = Icon(card, "Spell", recipe.icon, {0.5f, 1}, {0, -100}, 74, recipe.colour);
    // The spell's own colour was given to Icon; the tint dims it without losing that colour, so a
    // white tint later brings it back.
    spell.SetTint(kNotFound);

    // The craft button; its "active" child glows while the spell can be crafted.
    Entity& craftEntity = Child(card, "CraftButton", {0.5f, 0}, {0, 56}, {240, 80});
    // Larger than the face by 8 on each side and made before it, so it shows as a rim around the
    // button.
    Image& glow =
        Card(craftEntity, "active", {0.5f, 0.5f}, {0, 0}, {256, 96}, {0.55f, 1.0f, 0.6f, 0.55f});
    glow.raycastTarget = false;
    glow.entity().SetActive(false);  // until the button finds the spell ready
    Image& face = Card(craftEntity, "Face", {0.5f, 0.5f}, {0, 0}, {240, 80}, palette::kCraft);
    Text& words = Label(face.entity(), "Words", CraftButton::kMissingText, 28, Color::White(),
                        {0.5f, 0.5f}, {0, 0}, {240, 80});
    auto& button = craftEntity.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    auto& craft = craftEntity.AddComponent<CraftButton>();
    // The button needs the spell, the image and the text, and further down the items; all are set
    // while the page is still inactive.
    craft.magicType = recipe.spell;
    craft.targetImage = spell;
    craft.stateText = words;

    Label(card, "Needs", "NEEDS", 22, palette::kBody, {0.5f, 1}, {0, -160}, {270, 24});
    for (std::size_t i = 0; i < recipe.items.size(); ++i) {
        // Rows are 76 apart and tiles 66 high, which leaves a gap of 10: y is -210, -286 and -362.
        const float y = -210 - 76 * static_cast<float>(i);
        Entity& tile =
            Card(card, Name(recipe.items[i]), {0.5f, 1}, {0, y}, {250, 66}, palette::kCardEdge)
                .entity();
        auto& item = tile.AddComponent<CraftItem>();
        item.itemType = recipe.items[i];
        tile.GetComponent<Image>()->SetTint(kNotFound);
        // The three tiles of a card share the spell's icon; what tells them apart is the name
        // beside it.
        Icon(tile, "Icon", recipe.icon, {0, 0.5f}, {36, 0}, 40, recipe.colour).SetTint(kNotFound);
        Label(tile, "Name", recipe.itemNames[i], 22, palette::kHeading, {0, 0.5f}, {140, 0},
              {160, 30}, 0);
        // Clear until found: the item tints its images white then, which shows the tick.
        Icon(tile, "Found", kTickIcon, {1, 0.5f}, {-28, 0}, 30, palette::kCraft)
            .SetTint(Color::Clear());
        // The button watches the same components that the tiles show, added in the recipe's order.
        craft.craftItems.emplace_back(item);
    }
}

}  // namespace

void CraftingPage(Entity& page) {
    page.SetActive(false);
    RegisterMenuIcons(page);
    // The page's controller keeps the points text current; it has no rows to sell here.
    auto& points = page.AddComponent<UpgradesUI>();
    points.totalPointsText = PageFrame(
        page, "Crafting", "Find a spell's three items in the world, then craft the spell");
    // One anchor per recipe: the loop below counts recipes, so a fifth recipe needs a fifth column
    // here. At steps of 0.24 the cards, 290 wide, start to overlap on a page narrower than about
    // 1210.
    const float columns[] = {0.14f, 0.38f, 0.62f, 0.86f};
    for (std::size_t i = 0; i < std::size(kRecipes); ++i)
        BuildRecipe(page, kRecipes[i], columns[i]);
}

}  // namespace fp::content::menus
