/*
 * Lays out the upgrades page as two columns of cards, each built from a row of a constant table. A
 * card gets an UpgradeElement or a MagicElement, and the builder hands that element the texts,
 * buttons and images it will work with. The page's UpgradesUI collects the elements in table
 * order. To add an upgrade or a spell of an existing type, add a table row; the cards below it
 * move down by a fixed step.
 */
#include "content/menus/UpgradesPage.h"

#include <string>

#include "content/Sprites.h"
#include "content/hud/HudIcons.h"
#include "content/menus/PageParts.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/gameflow/GameData.h"
#include "game/ui/menus/MagicElement.h"
#include "game/ui/menus/UpgradeElement.h"
#include "game/ui/menus/UpgradesUI.h"

namespace fp::content::menus {
namespace {

struct UpgradeRow {
    UpgradeType type;
    const char* name;
    const char* effect;
    const char* icon;
    Color colour;
};

struct SpellRow {
    MagicType type;
    const char* name;
    const char* icon;
    Color colour;
    int price;
    int charges;
};

const UpgradeRow kUpgrades[] = {
    {UpgradeType::kStrength,
     "Strength",
     "More health each game",
     kHeartIcon,
     {0.95f, 0.36f, 0.38f, 1}},
    {UpgradeType::kAttack, "Attack", "Harder bites and spells", kClawIcon, {1.0f, 0.66f, 0.30f, 1}},
    {UpgradeType::kStamina, "Stamina", "Run fast for longer", kBoltIcon, {0.45f, 0.85f, 0.45f, 1}},
};

const SpellRow kSpells[] = {
    {MagicType::kFireball, "Fireball", kFlameIcon, {1.0f, 0.55f, 0.25f, 1}, 500, 5},
    {MagicType::kIceBall, "Ice Ball", kSnowflakeIcon, {0.55f, 0.85f, 1.0f, 1}, 400, 5},
    {MagicType::kElectricity, "Electricity", kBoltIcon, {1.0f, 0.92f, 0.35f, 1}, 600, 5},
    {MagicType::kInvincibility, "Invincibility", kShieldIcon, {0.75f, 0.6f, 1.0f, 1}, 800, 3},
};

// Anchors at the top of the page, equally far from its middle. The column centres are 0.46 of the
// page's width apart, so centred cards 560 wide stay clear of each other on a page wider than
// about 1218 units.
constexpr Vector2 kLeft{0.27f, 1}, kRight{0.73f, 1};

UpgradeElement& BuildUpgradeRow(Entity& page, const UpgradeRow& row, float y) {
    Entity& card = Card(page, row.name, kLeft, {0, y}, {560, 116}).entity();
    auto& element = card.AddComponent<UpgradeElement>();
    element.type = row.type;
    Icon(card, "Icon", row.icon, {0, 0.5f}, {52, 0}, 56, row.colour);
    Label(card, "Name", row.name, 30, palette::kHeading, {0, 0.5f}, {210, 26}, {220, 40}, 0);
    Label(card, "Effect", row.effect, 21, palette::kBody, {0, 0.5f}, {210, -4}, {220, 26}, 0);

    // The track and its fill have the same size, and progress shows by how much of the fill is
    // drawn, not by resizing it: at one half, 100 of the 200 units are coloured.
    Image& track = Card(card, "bg", {0, 0.5f}, {200, -34}, {200, 16}, palette::kTrack);
    Image& fill = Card(track.entity(), "Fill", {0.5f, 0.5f}, {0, 0}, {200, 16}, row.colour);
    fill.type = Image::Type::kFilled;
    fill.fillMethod = Image::FillMethod::kHorizontal;
    auto& bar = track.entity().AddComponent<ProgressBar>();
    bar.SetFillImage(&fill);
    element.progressBar = bar;

    Button& buy =
        WordButton(card, "UpgradeButton", "", {1, 0.5f}, {-100, 0}, {170, 84}, palette::kAction);
    buy.entity().FindChild("Words")->GetComponent<Text>()->text = "UPGRADE";
    // Moved 16 up from the middle to leave room for the price 16 below it. This relies on
    // WordButton naming its text child Words, as the lookup is not checked.
    Place(*buy.entity().FindChild("Words"), {0.5f, 0.5f}, {0, 16}, {170, 34});
    element.priceText =
        Label(buy.entity(), "Price", "", 22, palette::kPoints, {0.5f, 0.5f}, {0, -16}, {170, 30});
    element.upgradeButton = buy;
    // Has the same anchor and offset as the button and, at 170 by 40, fits inside its 170 by 84.
    // It is made the card's first child so that it comes before the button in sibling order.
    Label(card, "Complete", "COMPLETE", 24, palette::kFill, {1, 0.5f}, {-100, 0}, {170, 40})
        .entity()
        .transform()
        .SetAsFirstSibling();
    return element;
}

MagicElement& BuildSpellRow(Entity& page, const SpellRow& row, float y) {
    Entity& card = Card(page, row.name, kRight, {0, y}, {560, 96}).entity();
    auto& element = card.AddComponent<MagicElement>();
    element.type = row.type;
    element.purchasePrice = row.price;
    // The same number goes into the button's words, so changing a row's charges changes both: 5
    // gives BUY 5.
    element.awardCount = row.charges;
    element.disabledColor = palette::kLocked;
    Icon(card, "Icon", row.icon, {0, 0.5f}, {50, 0}, 52, row.colour);
    Label(card, "Name", row.name, 28, palette::kHeading, {0, 0.5f}, {190, 16}, {200, 36}, 0);
    Label(card, "Owned", "charges:", 21, palette::kBody, {0, 0.5f}, {150, -20}, {120, 26}, 0);
    element.totalCountText =
        Label(card, "Count", "0", 22, palette::kHeading, {0, 0.5f}, {240, -20}, {60, 26}, 0);
    Image& lock = Icon(card, "Lock", kLockIcon, {1, 0.5f}, {-220, 0}, 34, palette::kBody);
    element.lockIcon = Ref<Entity>(lock.entity());
    Button& buy = WordButton(card, "BuyButton", "BUY " + std::to_string(row.charges), {1, 0.5f},
                             {-100, 0}, {170, 76}, palette::kAction);
    Place(*buy.entity().FindChild("Words"), {0.5f, 0.5f}, {0, 14}, {170, 30});
    element.priceText =
        Label(buy.entity(), "Price", "", 22, palette::kPoints, {0.5f, 0.5f}, {0, -15}, {170, 28});
    element.purchaseButton = buy;
    return element;
}

}  // namespace

UpgradesUI& UpgradesPage(Entity& page) {
    // Inactive while its references are set: the rows wire their buttons when first shown.
    page.SetActive(false);
    // Comes before the rows, whose icons are asked for by name.
    RegisterMenuIcons(page);
    auto& ui = page.AddComponent<UpgradesUI>();
    ui.totalPointsText =
        PageFrame(page, "Upgrades", "Spend points on lasting upgrades and on spell charges");
    Label(page, "UpgradesTitle", "LASTING UPGRADES", 24, palette::kBody, kLeft, {0, -150},
          {560, 30}, 0);
    Label(page, "SpellsTitle", "SPELL CHARGES (craft a spell to unlock it)", 24, palette::kBody,
          kRight, {0, -150}, {560, 30}, 0);
    // Cards are 116 high and 132 apart, which leaves gaps of 16: the rows stand at -232, -364 and
    // -496.
    float y = -232;
    for (const UpgradeRow& row : kUpgrades) {
        ui.upgradeElements.emplace_back(BuildUpgradeRow(page, row, y));
        y -= 132;
    }
    // Starts 10 higher than the other column because these cards are 20 lower in height: with
    // centred cards both columns have their top edge at -174. The step of 108 leaves gaps of 12
    // between cards 96 high.
    y = -222;
    for (const SpellRow& row : kSpells) {
        ui.magicElements.emplace_back(BuildSpellRow(page, row, y));
        y -= 108;
    }
    return ui;
}

}  // namespace fp::content::menus
