/*
 * Builds the main menu's entity tree under the canvas and connects it to one MainUI component on
 * the menu's root. A table of pages drives a loop that makes each page card together with its tab;
 * the Play, Points and Settings pages are then found by name and filled. Widgets that change at
 * run time are stored in MainUI's fields, and most buttons call its methods. The whole tree is
 * built inactive and switched on as the last step, once those fields are set.
 */
#include "content/menus/MainMenu.h"

#include <iterator>
#include <string>
#include <vector>

#include "content/hud/HudIcons.h"
#include "content/menus/MenuStyle.h"
#include "content/menus/PointsPage.h"
#include "content/menus/NameKeyboard.h"
#include "content/menus/SettingsPage.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/environment/MoveLeftRight.h"
#include "game/gameflow/PlayerName.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/ui/menus/MainUI.h"
#include "game/ui/menus/MenuUI.h"
#include "game/ui/menus/PageToggleGroupOld.h"
#include "game/ui/menus/RankingButton.h"

namespace fp::content {
namespace {

using namespace menu;

// The cards sit right of the tabs and above the play button, so the valley shows around them.
constexpr Vector2 kCardPosition{110, 8};
// Positions inside the pages are worked out for this size; the Play page's row of statistics, for
// one, is centred on a width of 940.
constexpr Vector2 kCardSize{940, 500};

// `name` is also a key: BuildMenu finds pages by it and compares it to pick out the tabs MainUI
// needs, so a renamed page has to be renamed there as well. The other three are only shown.
struct PageSpec {
    const char* name;   // the page's entity under Pages
    const char* tab;    // the tab's words
    const char* title;  // the heading
    const char* hint;
};

// Sets the order of the tabs from top to bottom; the first entry is the page open at the start.
const PageSpec kPages[] = {
    {"Play", "Play", "Play", "Name your animal, check your scores, then start a game."},
    {"Animal", "Animal", "Animal", "Choose your animal and its tattoo. Locked ones show their price."},
    {"Upgrades", "Upgrades", "Upgrades", "Spend points on strength, attack, stamina and spell charges."},
    {"Crafting", "Crafting", "Crafting", "Craft a spell once its three magic items are found."},
    {"Points", "Points", "Points", "Ways to earn more points."},
    {"Settings", "Settings", "Settings", "Sound, graphics and keys."},
};

Toggle& Tab(Entity& tabs, const PageSpec& page, int index, ToggleGroup& group) {
    // Tabs are 60 high and 70 apart, so index 5 lands at -386 in a column 440 high. A seventh tab,
    // at -456, would fall below the column.
    Entity& e = Node(tabs, std::string(page.name) + "Tab", kTop, {0, -36.0f - 70.0f * index}, {200, 60});
    Image& face = Card(e, kTile);
    // Made before the caption so that the words draw over the glow. It fills the tab, hence no
    // pointer hits: those belong to the face.
    Entity& lit = Fill(e, "Selected");
    Image& glow = Card(lit, kAccent);
    glow.raycastTarget = false;
    Caption(e, "Text", page.tab, 28);
    auto& toggle = e.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetCheckmark(&glow);
    toggle.SetGroup(&group);
    return toggle;
}

// A statistic: its caption above, its value below; answers the value's text.
Text& Stat(Entity& parent, const std::string& name, const std::string& caption, Vector2 position) {
    Entity& box = Node(parent, name, kTopLeft, position, {160, 96});
    Card(box, kTile).raycastTarget = false;
    Words(Node(box, "Caption", kTop, {0, -22}, {150, 30}), caption, 20, kMutedInk);
    // The dots stand in until a real value is written to the returned text.
    return Words(Node(box, "Value", kBottom, {0, 32}, {150, 48}), "...", 36, kInk);
}

void BuildNameField(Entity& page, MainUI& ui) {
    Words(Node(page, "NameLabel", kTopLeft, {140, -150}, {220, 40}), "Your name", 24, kMutedInk,
          Text::Alignment::kMiddleLeft);
    Entity& box = Node(page, "NameField", kTopLeft, {290, -196}, {500, 60});
    Image& face = Card(box, {0.92f, 0.95f, 1.0f, 0.96f});
    Text& shown = Words(Node(box, "Text", kCentre, {0, 0}, {460, 56}), "", 30,
                        {0.05f, 0.09f, 0.14f, 1}, Text::Alignment::kMiddleLeft);
    // Takes the same box and alignment as the typed text, so the prompt stands just where the name
    // will appear.
    Text& placeholder = Words(Node(box, "Placeholder", kCentre, {0, 0}, {460, 56}),
                              "Tap to name your animal", 26, {0.35f, 0.42f, 0.52f, 1},
                              Text::Alignment::kMiddleLeft);
    auto& field = box.AddComponent<InputField>();
    field.SetTargetGraphic(&face);
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&placeholder);
    // Takes the limit from PlayerName, so the field and the stored name agree on the greatest
    // length.
    field.SetCharacterLimit(PlayerName::kMaxLength);
    ui.usernameInputField = field;
    Words(Node(page, "NameHint", kTopLeft, {780, -196}, {240, 60}),
          "Tap the name\nto change it", 20, kMutedInk, Text::Alignment::kMiddleLeft);
    // Comes last because the keyboard works on the field, which by now has its texts and its
    // limit.
    BuildNameKeyboard(field);
}

void BuildPlayPage(Entity& page, MainUI& ui) {
    BuildNameField(page, ui);
    // The five boxes share this height. They are 160 wide and 174 apart, which leaves gaps of 14
    // and a margin of 42 at either end of the card.
    const float y = -300;
    ui.lastScoreText = Stat(page, "LastScore", "Last score", {122, y});
    ui.bestScoreText = Stat(page, "BestScore", "Best score", {296, y});
    ui.averageScoreText = Stat(page, "AverageScore", "Average", {470, y});
    ui.totalKillsText = Stat(page, "Kills", "Kills", {644, y});
    ui.levelText = Stat(page, "Level", "Level", {818, y});

    // Shares the x of "Best score" and sits 66 higher, so its lower edge, at -251, just clears the
    // top of that box, at -252.
    Entity& badge = Node(page, "NewBest", kTopLeft, {296, y + 66}, {150, 34});
    Card(badge, kGold).raycastTarget = false;
    Caption(badge, "Text", "New best!", 20, {0.20f, 0.12f, 0.0f, 1});
    ui.flashingHighScore = badge.AddComponent<FlashUIElement>();

    const float by = -430;
    Button& reset = LabelledButton(page, "ResetBossesButton", "Fight the bosses again", kTopLeft,
                                   {180, by}, {300, 64}, kStop, 24);
    // MainUI is given the button itself; unlike the two buttons below, it gets no click handler
    // here.
    ui.resetBossesButton = reset;
    Button& rate = LabelledButton(page, "RateButton", "Rate the game", kTopLeft, {470, by},
                                  {240, 64}, kQuiet, 24);
    // The handlers in this menu hold MainUI by reference. That works because it sits on the menu's
    // root, above the buttons that call it.
    rate.onClick.Add([&ui] { ui.OnRateUsPressed(); });
    Button& ranking = LabelledButton(page, "LeaderboardButton", "Leaderboard", kTopLeft,
                                     {720, by}, {220, 64}, kQuiet, 24);
    ranking.onClick.Add([&ui] { ui.OnRankingPressed(); });
    auto& soon = ranking.entity().AddComponent<RankingButton>();
    // Depends on LabelledButton naming its label "Text" and putting the face image on the button's
    // own entity.
    soon.mainText = ranking.entity().FindChild("Text")->GetComponent<Text>();
    soon.dimImages.emplace_back(ranking.entity().GetComponent<Image>());
}

}  // namespace

Entity& BuildMenu(Entity& canvas) {
    Scene& scene = canvas.scene();
    Entity& menu = CreateUiEntity(scene, "MainMenu", &canvas);
    // Built inactive: MainUI's creation hook must find its widgets authored.
    menu.SetActive(false);
    menu.GetComponent<RectTransform>()->Stretch();
    // Added before any widget exists, since the builders below write straight into its fields.
    auto& ui = menu.AddComponent<MainUI>();
    menu.AddComponent<MenuUI>();

    // A shade along the top so the title reads over the sky; the valley stays in view.
    Entity& shade = CreateUiEntity(scene, "TopShade", &menu);
    auto* shadeRect = shade.GetComponent<RectTransform>();
    // Anchored to both top corners with the pivot on the top edge: a width of 0 then means as wide
    // as the menu, and 104 is the height downwards.
    shadeRect->SetAnchors({0, 1}, {1, 1});
    shadeRect->pivot = {0.5f, 1};
    shadeRect->sizeDelta = {0, 104};
    shade.AddComponent<Image>().color = {0.02f, 0.04f, 0.07f, 0.55f};
    shade.GetComponent<Image>()->raycastTarget = false;

    ui.gameTitleText = Words(Node(menu, "Title", kTopLeft, {250, -52}, {440, 90}), "", 72, kInk,
                             Text::Alignment::kMiddleLeft);
    Words(Node(menu, "Tagline", kTopLeft, {640, -60}, {420, 40}), "Survive the wild", 26,
          kMutedInk, Text::Alignment::kMiddleLeft);

    // The points in view on every page; a tap opens the page that earns more.
    Entity& chip = Node(menu, "Points", kTopRight, {-150, -52}, {250, 60});
    Image& chipFace = Card(chip, kTile);
    // Put together by hand rather than with LabelledButton, as the chip holds a star and a value
    // text that MainUI updates.
    auto& chipButton = chip.AddComponent<Button>();
    chipButton.SetTargetGraphic(&chipFace);
    chipButton.onClick.Add([&ui] { ui.OnGetPointsPressed(); });
    auto& star = Node(chip, "Icon", kLeft, {32, 0}, {38, 38}).AddComponent<Image>();
    star.sprite = {kStarIcon, {128, 128}};
    star.color = kGold;
    star.raycastTarget = false;
    ui.pointsText = Words(Node(chip, "Value", kCentre, {22, 0}, {180, 56}), "", 30, kGold,
                          Text::Alignment::kMiddleLeft);

    Entity& pages = Node(menu, "Pages", kCentre, kCardPosition, kCardSize);
    Entity& tabs = Node(menu, "Tabs", kLeft, {150, 8}, {220, 440});
    // The group keeps one tab on at a time, while the switcher holds the pages. Pages are added in
    // the same order as the tabs are made, so both follow the table.
    auto& group = tabs.AddComponent<ToggleGroup>();
    auto& switcher = tabs.AddComponent<PageToggleGroupOld>();
    for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i) {
        const PageSpec& entry = kPages[i];
        Entity& page = Fill(pages, entry.name);
        Card(page);
        Heading(page, entry.title, entry.hint);
        switcher.pages.emplace_back(page);
        Toggle& toggle = Tab(tabs, entry, i, group);
        // Sets the starting state without firing change handlers. The page's active flag is set by
        // hand on the next line, so tab and page agree from the start.
        toggle.SetIsOnWithoutNotify(i == 0);
        page.SetActive(i == 0);
        // Wrapped in std::string to compare the characters; two `const char*` would compare
        // addresses.
        if (std::string(entry.name) == "Animal") ui.creatureToggle = toggle;
        if (std::string(entry.name) == "Points") ui.getPointsToggle = toggle;
    }
    // These lookups are dereferenced without a check, so "Play", "Points" and "Settings" must stay
    // in kPages.
    Entity& play = *pages.FindChild("Play");
    BuildPlayPage(play, ui);
    BuildPointsPage(*pages.FindChild("Points"));
    BuildSettingsPage(*pages.FindChild("Settings"));
    // The animal, upgrades and crafting tabs open full-screen pages of their own (ShopPages).

    Button& start = LabelledButton(menu, "PlayButton", "Start game", kBottomRight, {-200, 62},
                                   {320, 88}, kGo, 40);
    // A hint beside it that sways towards it, to draw a new player's eye.
    Entity& hint = Node(menu, "StartHint", kBottomRight, {-500, 62}, {220, 50});
    Words(hint, "Ready?  >>", 30, kGold, Text::Alignment::kMiddleRight);
    auto& sway = hint.AddComponent<MoveLeftRight>();
    // A negative offset moves the hint to the left of its place, from where it swings back towards
    // the button.
    sway.xPosDecVal = -14;
    sway.animTime = 0.55f;
    start.onClick.Add([&ui] { ui.OnOfflineGamePressed(); });

    // Keep this last: whatever is assigned to `ui` after it would come too late for the creation
    // hook.
    menu.SetActive(true);
    return menu;
}

}  // namespace fp::content
