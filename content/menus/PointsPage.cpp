/*
 * Fills the page card with the points total and a row of three offer tiles. Offer builds one tile
 * and answers its button; BuildPointsPage wires each button to a GetPointsUI method and stores in
 * that component the panel and the texts it works on. The component is added before the tiles
 * because the click handlers keep a reference to it, so it must live as long as the buttons can be
 * pressed.
 */
#include "content/menus/PointsPage.h"

#include "content/hud/HudIcons.h"
#include "content/menus/MenuStyle.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/menus/GetPointsUI.h"

namespace fp::content::menu {
namespace {

// A tile of the offers panel: an icon, a title, a line on what it gives, and its button.
Button& Offer(Entity& panel, const char* name, float x, const char* icon, Color tint, const char* title,
              const char* line, const char* action, Color face) {
    // Tiles are 270 wide with centres 290 apart, which leaves gaps of 20 and makes a row of 850
    // inside the panel's 880.
    Entity& tile = Node(panel, name, kCentre, {x, 0}, {270, 300});
    Card(tile, kTile).raycastTarget = false;
    auto& picture = Node(tile, "Icon", kTop, {0, -58}, {70, 70}).AddComponent<Image>();
    picture.sprite = {icon, {128, 128}};
    picture.color = tint;
    picture.raycastTarget = false;
    Words(Node(tile, "Title", kTop, {0, -122}, {250, 40}), title, 28, kInk);
    Words(Node(tile, "Line", kTop, {0, -170}, {240, 56}), line, 19, kMutedInk);
    return LabelledButton(tile, "Button", action, kBottom, {0, 48}, {220, 62}, face, 26);
}

}  // namespace

GetPointsUI& BuildPointsPage(Entity& page) {
    auto& ui = page.AddComponent<GetPointsUI>();
    Words(Node(page, "TotalCaption", kTopRight, {-250, -40}, {200, 40}), "Your points", 22, kMutedInk,
          Text::Alignment::kMiddleRight);
    ui.totalPointsText = Words(Node(page, "Total", kTopRight, {-90, -40}, {140, 48}), "0", 34, kGold,
                               Text::Alignment::kMiddleRight);

    // GetPointsUI puts the panel at x = -205 from its anchor when the page opens, which is the
    // middle of the card.
    Entity& panel = Node(page, "FreeOffers", {0.5f + 205.0f / 940.0f, 0.5f}, {0, -40}, {880, 320});
    // The anchor's extra 205 / 940 of the page width makes up for that offset only while the card
    // is 940 units wide.
    ui.freePanelObj = Ref<Entity>(panel);

    Button& video = Offer(panel, "WatchVideo", -290, kStarIcon, kGold, "Watch a video",
                          "Earn points for a short video", "Watch", kGo);
    video.onClick.Add([&ui] { ui.OnWatchVideoPressed(); });
    // Offer answers the button and not the tile, so the tile is looked up by the name given above;
    // the two names must match.
    ui.watchVideoRewardText = Words(Node(*panel.FindChild("WatchVideo"), "Reward", kTop, {0, -208},
                                         {200, 40}),
                                    "", 30, kGold);

    Button& share = Offer(panel, "Share", 0, kPortalIcon, kAccent, "Share the game",
                          "Saves the message and a picture, ready to send", "Share", kAccent);
    share.onClick.Add([&ui] { ui.OnSharePressed(); });

    Button& like = Offer(panel, "Community", 290, kHeartIcon, {1.0f, 0.45f, 0.5f, 1}, "Community",
                         "Opens the game's community page", "Visit", kQuiet);
    like.onClick.Add([&ui] { ui.OnLikeUsPressed(); });
    return ui;
}

}  // namespace fp::content::menu
