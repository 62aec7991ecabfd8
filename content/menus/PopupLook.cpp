/*
 * Builds two screens that cover what lies under them: a message card with one button, and the
 * advertisement panel. Both lay out their widgets and store references to them in a component,
 * Popup or AdPanel, with the changing texts left empty. The advertisement's close button is wired
 * here, while the popup's button gets no handler.
 */
#include "content/menus/PopupLook.h"

#include "content/Sprites.h"
#include "content/menus/MenuStyle.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdPanel.h"
#include "game/ui/hud/Popup.h"

namespace fp::content {

using namespace menu;

// Expects a bare entity: the RectTransform is added here, not looked up.
void BuildPopup(Entity& popup) {
    popup.AddComponent<RectTransform>().Stretch();
    popup.AddComponent<Image>().color = {0.0f, 0.02f, 0.05f, 0.5f};  // takes the fingers under it
    auto& component = popup.AddComponent<Popup>();
    Entity& card = Node(popup, "Panel", kCentre, {0, 0}, {580, 300});
    Card(card, {0.14f, 0.22f, 0.33f, 0.98f});  // lighter than the HUD popups it may cover
    component.panel = card;
    component.msgText = Words(Node(card, "Message", kTop, {0, -100}, {520, 150}), "", 30, kInk);
    Button& button = LabelledButton(card, "Button", "", kBottom, {0, 62}, {220, 76}, kAccent, 32);
    component.btnText = button.entity().FindChild("Text")->GetComponent<Text>();
}

Entity& BuildAdPanel(Entity& canvas) {
    Scene& scene = canvas.scene();
    Entity& root = CreateUiEntity(scene, "AdPanel", &canvas);
    root.GetComponent<RectTransform>()->Stretch();
    // Higher than the name keyboard's canvas, which has 50.
    root.AddComponent<Canvas>().sortOrder = 100;
    Entity& screen = Fill(root, "Screen");
    screen.AddComponent<Image>().color = {0.02f, 0.03f, 0.06f, 0.97f};  // takes every touch

    Entity& art = Node(screen, "Art", kCentre, {0, 30}, {300, 300});
    auto& disc = art.AddComponent<Image>();
    disc.sprite = {kDiscSprite, {128, 128}};
    disc.color = kAccent;
    // Not a target itself, so a touch on the disc lands on the screen image behind it.
    disc.raycastTarget = false;
    Caption(art, "Logo", "Frostpaw", 56, kInk);

    Entity& tag = Node(screen, "Tag", kTopLeft, {110, -40}, {180, 40});
    Card(tag, kQuiet).raycastTarget = false;
    Caption(tag, "Text", "Advertisement", 20, kMutedInk);

    // The component sits on the root and not on the screen, so its own entity stays active when
    // the screen below it is switched off.
    auto& panel = root.AddComponent<AdPanel>();
    panel.screen = screen;
    panel.titleText = Words(Node(screen, "Title", kTop, {0, -120}, {1000, 80}), "", 48, kInk);
    panel.countdownText = Words(Node(screen, "Countdown", kBottom, {0, 170}, {600, 50}), "", 32,
                                kMutedInk);
    Button& close = LabelledButton(screen, "CloseButton", "Close", kTopRight, {-140, -48},
                                   {240, 64}, kQuiet, 26);
    panel.closeButton = close;
    panel.closeText = close.entity().FindChild("Text")->GetComponent<Text>();
    close.onClick.Add([&panel] { panel.OnClosePressed(); });
    screen.SetActive(false);
    return root;
}

}  // namespace fp::content
