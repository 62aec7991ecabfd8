/*
 * Builds the minimap and the full-screen map as trees of UI entities and points GameUI at both.
 * The minimap's frame is also the button that asks GameUI for the full map. The full map's
 * background is a render texture filled by a camera looking straight down, and the picture layer
 * finds it by its registered name. That camera and the full map are left switched off here.
 */
#include "content/hud/HudMaps.h"

#include <memory>

#include "content/Sprites.h"
#include "content/hud/HudIcons.h"
#include "content/hud/MapIcons.h"
#include "engine/core/Entity.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/minimap/Minimap.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/FullScreenMap.h"
#include "game/ui/hud/GameUI.h"

namespace fp::content {
namespace {

// Anchors are fractions of the parent: {1, 1} is its top right corner and {0.5, 0.5} its middle.
constexpr Vector2 kTopRight{1, 1}, kCentre{0.5f, 0.5f};
constexpr float kMiniMapSide = 200;
constexpr float kFullMapSide = 600;
// Above the island's highest ground and close enough that the fog leaves the picture clear.
constexpr float kMapCameraHeight = 220;

Entity& Child(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position,
              Vector2 size) {
    return CreateUiEntity(parent, name, anchor, position, size);
}

// Pointers are off unless asked for, so that decoration laid over a button does not take its
// presses.
Image& Picture(Entity& e, const std::string& sprite, Color colour, bool takesPointers = false) {
    auto& image = e.AddComponent<Image>();
    image.sprite = {sprite, {128, 128}};
    image.color = colour;
    image.raycastTarget = takesPointers;
    return image;
}

Text& Caption(Entity& e, const std::string& words, int size) {
    auto& text = e.AddComponent<Text>();
    text.text = words;
    text.fontSize = size;
    text.color = Color::White();
    text.alignment = Text::Alignment::kMiddleCenter;
    return text;
}

void BuildMiniMap(Entity& hud, GameUI& ui) {
    // Left of the spell column and the pause button, right of the message lines.
    Entity& frame =
        Child(hud, "MiniMap", kTopRight, {-215, -128}, {kMiniMapSide + 12, kMiniMapSide + 12});
    Picture(frame, kDiscSprite, {0.04f, 0.07f, 0.10f, 0.7f}, true);
    // Holds `ui` by reference, so the GameUI must outlive this button; the close button below
    // relies on the same.
    frame.AddComponent<Button>().onClick.Add([&ui] { ui.OnMapPressed(); });
    Entity& face = Child(frame, "Face", kCentre, {0, 0}, {kMiniMapSide, kMiniMapSide});
    Picture(face, kDiscSprite, {0.22f, 0.32f, 0.24f, 0.9f});  // the world must not show through
    Entity& icons = Child(frame, "Icons", kCentre, {0, 0}, {kMiniMapSide, kMiniMapSide});
    auto& map = frame.AddComponent<Minimap>();
    // The face's 200, not the frame's 212: the 6 units left on each side belong to the rim.
    map.size = {kMiniMapSide, kMiniMapSide};
    map.worldRadius = 150;
    // The map turns rather than the arrow, which is why the arrow below is a fixed picture of
    // heading 0.
    map.rotateWithTarget = true;
    map.shape = MinimapShape::kCircle;
    map.SetIconParent(&icons.transform());
    // The player sits in the middle, heading up.
    Picture(Child(frame, "PlayerArrow", kCentre, {0, 0}, {26, 26}), "MapArrow0", Color::White());
    Entity& ring = Child(frame, "Rim", kCentre, {0, 0}, {kMiniMapSide + 12, kMiniMapSide + 12});
    Picture(ring, kRingSprite, {0.85f, 0.9f, 1.0f, 0.8f});
    ui.inGameMiniMap = Ref<Minimap>(map);
    ui.gameMiniMapObj = Ref<Entity>(frame);
}

Camera& BuildMapCamera(Scene& scene) {
    Entity& e = scene.CreateEntity("FullMapCamera");
    e.transform().SetPosition({0, kMapCameraHeight, 0});
    e.transform().SetEulerAngles({90, 0, 0});  // straight down, +z up the picture
    auto& camera = e.AddComponent<Camera>();
    camera.orthographic = true;
    // Half the height of the view, so the picture spans 2000 world units: about 2 to a pixel at
    // 1024 pixels. The texture is square to keep both axes at that scale.
    camera.orthographicSize = kFullMapHalfSide;
    camera.nearClip = 1;
    // From height 220 a far plane at 420 takes in everything down to 200 below zero.
    camera.farClip = kMapCameraHeight + 200;
    camera.depth = -10;
    camera.clear = CameraClear::kSolidColor;
    camera.backgroundColor = {0.10f, 0.28f, 0.45f, 1};
    auto picture = std::make_shared<RenderTexture>(kFullMapPicture, kFullMapPicturePixels,
                                                   kFullMapPicturePixels);
    // The store and the camera share one texture. The name is the link to the MapPicture layer,
    // whose sprite holds just this name.
    scene.resources().Add<RenderTexture>(kFullMapPicture, picture);
    camera.targetTexture = picture;
    camera.SetEnabled(false);  // draws only when the map opens
    return camera;
}

void BuildFullMap(Entity& hud, GameUI& ui) {
    Entity& root = CreateUiEntity(hud.scene(), "FullScreenMap", &hud);
    root.GetComponent<RectTransform>()->Stretch();
    // Over the HUD and over the creatures' health bars, which join the screen canvas later.
    root.AddComponent<Canvas>().sortOrder = 10;
    // Named by FullScreenMap's own constant rather than a literal, so the two cannot drift apart.
    Entity& mini = CreateUiEntity(hud.scene(), FullScreenMap::kMiniFullMapName, &root);
    mini.GetComponent<RectTransform>()->Stretch();
    // The disc is cleared again at once. What remains is the dark tint over the whole screen,
    // which also takes the presses that miss the close button and so keeps them from the HUD
    // underneath.
    Picture(mini, kDiscSprite, {0.0f, 0.02f, 0.05f, 0.85f}, true).sprite = {};
    Entity& layer = Child(mini, "MapPicture", kCentre, {0, 10}, {kFullMapSide, kFullMapSide});
    Picture(layer, kFullMapPicture, Color::White());
    // Two children come first, the icons after them: the frame and the title.
    Picture(Child(layer, "Frame", kCentre, {0, 0}, {kFullMapSide, kFullMapSide}), kRingSprite,
            {1, 1, 1, 0});
    Caption(Child(layer, "Title", {0.5f, 1}, {0, 24}, {400, 40}), "Map", 30);
    Entity& arrow = Child(layer, "PlayerArrow", kCentre, {0, 0}, {34, 34});
    Picture(arrow, "MapArrow0", Color::White());

    // Works out to {370, 270} from the middle, to the right of the picture, whose side edge is at
    // 300.
    Entity& close = Child(mini, "CloseButton", kCentre,
                          {kFullMapSide * 0.5f + 70, kFullMapSide * 0.5f - 30}, {84, 84});
    Picture(close, kDiscSprite, {0.70f, 0.25f, 0.25f, 0.9f}, true);
    Caption(Child(close, "Text", kCentre, {0, 0}, {84, 84}), "Close", 26);
    close.AddComponent<Button>().onClick.Add([&ui] { ui.OnFullScreenMapClosePressed(); });

    auto& map = root.AddComponent<FullScreenMap>();
    // Icons go on the picture's own layer and so share its centre and scale: 600 layout units show
    // 2000 world units, which puts a spot 500 from the island's middle 150 from the centre.
    map.iconsParent = Ref<RectTransform>(*layer.GetComponent<RectTransform>());
    map.fullScreenMapCamera = Ref<Camera>(BuildMapCamera(hud.scene()));
    map.playerIconRect = Ref<RectTransform>(*arrow.GetComponent<RectTransform>());
    map.buttonItemTemplate = FullMapIconTemplate();
    map.playerArrowSprites = PlayerArrowSprites();
    ui.fullScreenMap = Ref<FullScreenMap>(map);
    // Switched off last, once everything is wired. Showing the map takes both: with only the root
    // active, its contents stay hidden.
    mini.SetActive(false);
    root.SetActive(false);
}

}  // namespace

// Call once per HUD, since each call creates another map camera and registers the picture's name
// again. The arrow pictures used here are the ones RegisterMapIcons draws.
void BuildHudMaps(Entity& hud, GameUI& ui) {
    BuildMiniMap(hud, ui);
    BuildFullMap(hud, ui);
}

}  // namespace fp::content
