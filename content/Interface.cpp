#include "content/Interface.h"

#include "content/Sprites.h"
#include "content/hud/GameHud.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameflow/GameController.h"
#include "game/ui/hud/GameUI.h"

namespace fp::content {
namespace {

// A rect anchored at one point of its parent, `size` in reference pixels.
RectTransform& Place(Entity& e, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = e.GetComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *rect;
}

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

Entity& BuildMainMenu(Entity& canvas) {
    Scene& scene = canvas.scene();
    Entity& menu = CreateUiEntity(scene, "MainMenu", &canvas);
    menu.GetComponent<RectTransform>()->Stretch();
    menu.AddComponent<Image>().color = {0.05f, 0.08f, 0.12f, 0.55f};

    Entity& title = CreateUiEntity(scene, "Title", &menu);
    Place(title, {0.5f, 0.72f}, {0, 0}, {700, 120});
    AddLabel(title, "TitleText", "Frostpaw", 84, {0.92f, 0.96f, 1.0f, 1});

    Entity& play = CreateUiEntity(scene, "PlayButton", &menu);
    Place(play, {0.5f, 0.38f}, {0, 0}, {320, 96});
    auto& face = play.AddComponent<Image>();
    face.color = {0.20f, 0.55f, 0.85f, 1};
    face.sprite = {kRoundedBoxSprite, {128, 128}};
    play.AddComponent<Button>().onClick.Add([] {
        if (GameController* controller = GameController::SharedController()) controller->StartGame();
    });
    AddLabel(play, "PlayText", "Play", 48, Color::White());
    return menu;
}

MovementJoystick& BuildGameHud(Entity& hud) { return BuildHud(hud, *hud.GetComponent<GameUI>()); }

}  // namespace fp::content
