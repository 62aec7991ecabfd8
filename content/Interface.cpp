/*
 * Puts together the interface entities the rest of the game asks for. The menu and the HUD are
 * passed on to their own builders, while the loading panel is assembled here as a tree: shade,
 * card on the shade, ring and label on the card. Nothing is kept between calls; what is built
 * lives in the caller's entity.
 */
#include "content/Interface.h"

#include "content/Sprites.h"
#include "content/hud/GameHud.h"
#include "content/menus/MainMenu.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/VellLoadingPanel.h"
#include "game/ui/hud/GameUI.h"

namespace fp::content {
namespace {

// A rect anchored at one point of its parent, `size` in reference pixels.
RectTransform& Place(Entity& e, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = e.GetComponent<RectTransform>();
    rect->PlaceAt(anchor, position, size);
    return *rect;
}

// The text stretches over its parent, so the parent's rect decides where the words are centred.
Text& AddLabel(Entity& parent, const char* name, const std::string& words, int fontSize, Color colour) {
    Entity& label = CreateUiEntity(parent.scene(), name, &parent);
    label.GetComponent<RectTransform>()->Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.color = colour;
    text.alignment = Text::Alignment::kMiddleCenter;
    return text;
}

}  // namespace

Entity& BuildMainMenu(Entity& canvas) { return BuildMenu(canvas); }

MovementJoystick& BuildGameHud(Entity& hud) { return BuildHud(hud, *hud.GetComponent<GameUI>()); }

void BuildLoadingPanel(Entity& panel) {
    Scene& scene = panel.scene();
    // The panel arrives without a RectTransform, unlike the children, which get theirs from
    // CreateUiEntity.
    panel.AddComponent<RectTransform>().Stretch();
    panel.AddComponent<VellLoadingPanel>();
    // The shade is a raycast target over the whole screen: nothing under it can be pressed.
    panel.AddComponent<Image>().color = {0.02f, 0.03f, 0.05f, 0.62f};

    Entity& card = CreateUiEntity(scene, "Card", &panel);
    Place(card, {0.5f, 0.5f}, {0, 0}, {380, 230});
    auto& face = card.AddComponent<Image>();
    face.color = {0.10f, 0.16f, 0.24f, 1};
    face.sprite = {kRoundedBoxSprite, {128, 128}};

    Entity& spinner = CreateUiEntity(scene, "Spinner", &card);
    Place(spinner, {0.5f, 0.62f}, {0, 0}, {86, 86});
    auto& ring = spinner.AddComponent<Image>();
    ring.color = {0.55f, 0.80f, 1.0f, 1};
    ring.sprite = {kRingSprite, {128, 128}};
    ring.type = Image::Type::kFilled;
    ring.fillMethod = Image::FillMethod::kRadial360;
    ring.fillOrigin = Image::kRadialTop;
    ring.SetFillAmount(0.1f);
    // Runs from 0.1 to 1 in 0.9 seconds and back again without end, so a full cycle takes 1.8
    // seconds. The lambdas refer to the Image itself, not to a local copy, and stay usable after
    // this function returns for as long as that component exists.
    TweenFill(
        ring, [&ring] { return ring.fillAmount(); }, [&ring](float v) { ring.SetFillAmount(v); }, 1,
        0.9f)
        .SetEase(Ease::kInOutSine)
        .SetLoops(-1, LoopType::kYoyo)
        .SetUpdate(true);

    Entity& words = CreateUiEntity(scene, "Label", &card);
    Place(words, {0.5f, 0.24f}, {0, 0}, {340, 60});
    AddLabel(words, "LoadingText", "Loading...", 36, {0.92f, 0.96f, 1.0f, 1});
}

}  // namespace fp::content
