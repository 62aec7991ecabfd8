/*
 * Builds the in-game HUD below one root UI entity and connects it to GameUI. Helpers make the
 * basic pieces, such as a picture, a label, a round button or a meter row, and the Build functions
 * combine them for each area of the screen. References to finished widgets go into `ui` so that it
 * can update them, while button callbacks call back into `ui` or a popup. The callbacks capture by
 * reference, so `ui` must outlive the buttons. BuildHud runs the steps in order, popups last, and
 * returns the joystick to its caller.
 */
#include "content/hud/GameHud.h"

#include <string>

#include "content/Sprites.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudMaps.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/MovementJoystick.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UprightPlacement.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/FadingText.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/companions/RideAskPopup.h"
#include "game/ui/hud/GameOverPopup.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PausePopup.h"
#include "game/ui/hud/PortalButton.h"
#include "game/ui/hud/TextBacking.h"

namespace fp::content {
namespace {

// Anchors are fractions of the parent with y running up, and positions are offsets from the anchor
// to the element's centre. The meters panel, 340 x 176 at (180, -96) from the top left, thus
// leaves 10 units free at the left and 8 at the top.
constexpr Vector2 kTopLeft{0, 1}, kTopCentre{0.5f, 1}, kTopRight{1, 1};
constexpr Vector2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kCentre{0.5f, 0.5f};

const Color kPlate{0.04f, 0.07f, 0.10f, 0.55f};
const Color kHealthColour{0.93f, 0.22f, 0.27f, 1};
const Color kHungerColour{0.96f, 0.58f, 0.18f, 1};
const Color kThirstColour{0.24f, 0.62f, 1.0f, 1};
const Color kStaminaColour{0.98f, 0.86f, 0.22f, 1};
const Color kLevelColour{0.55f, 0.88f, 0.42f, 1};

Entity& Child(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position,
              Vector2 size) {
    return CreateUiEntity(parent, name, anchor, position, size);
}

// Held upright, a phone's canvas is too narrow for the top row: the meters take the left corner
// and the minimap the right, so what sits between them on a wide screen goes below them.
void PlaceUpright(Entity& e, Vector2 anchor, Vector2 position) {
    // Reads the size at this moment, so the entity needs a RectTransform that already has its
    // final size; a later change is not passed on from here.
    e.AddComponent<UprightPlacement>().Set(anchor, position,
                                           e.GetComponent<RectTransform>()->sizeDelta);
}

// Named sprites are given as 128 x 128, whatever size they are drawn at. Pointers are ignored
// unless asked for, so rims, icons and fills do not take touches meant for the button beneath.
Image& Picture(Entity& e, const char* sprite, Color colour, bool takesPointers = false) {
    auto& image = e.AddComponent<Image>();
    image.sprite = {sprite, {128, 128}};
    image.color = colour;
    image.raycastTarget = takesPointers;
    return image;
}

// A plate's sprite is twice the plate's layout size in each direction: a 240 x 20 plate would
// refer to a 480 x 40 sprite.
Image& Picture(Entity& e, const HudPlate& plate, Color colour, bool takesPointers = false) {
    auto& image = e.AddComponent<Image>();
    image.sprite = {plate.name,
                    {static_cast<float>(plate.width * 2), static_cast<float>(plate.height * 2)}};
    image.color = colour;
    image.raycastTarget = takesPointers;
    return image;
}

Text& Label(Entity& e, const std::string& words, int size, Color colour,
            Text::Alignment alignment = Text::Alignment::kMiddleCenter) {
    auto& text = e.AddComponent<Text>();
    text.text = words;
    text.fontSize = size;
    text.color = colour;
    text.alignment = alignment;
    return text;
}

// A round button: a dark disc that takes the finger, a coloured rim, and the icon, which shows
// pressed (darker) and disabled (faded) states.
template <typename B>
B& RoundButton(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position,
               float size, const char* icon, Color colour) {
    Entity& e = Child(parent, name, anchor, position, {size, size});
    // The disc is the one part that takes pointers. The rim and icon let them through, so a touch
    // on the icon still counts for the button.
    Picture(e, kDiscSprite, {0.05f, 0.08f, 0.12f, 0.58f}, true);
    Picture(Child(e, "Rim", kCentre, {0, 0}, {size, size}), kRingSprite,
            {colour.r, colour.g, colour.b, 0.9f});
    Image& glyph =
        Picture(Child(e, "Icon", kCentre, {0, 0}, {size * 0.56f, size * 0.56f}), icon, colour);
    auto& button = e.AddComponent<B>();
    // The button's state tints the icon alone, so disc and rim keep their look when the button is
    // pressed or disabled.
    button.SetTargetGraphic(&glyph);
    Selectable::ColorBlock tints;
    tints.highlighted = {1, 1, 1, 1};
    tints.pressed = {0.35f, 0.35f, 0.35f, 1};
    tints.disabled = {0.55f, 0.55f, 0.55f, 0.35f};
    button.SetColors(tints);
    return button;
}

// A small count in a dark bubble at the top-right of a button.
Text& CountBadge(Entity& button, float buttonSize) {
    // Puts the bubble's centre on the rim at the upper right: for an 84 button the offset is 30.2
    // each way, about 42.8 from the centre, against a radius of 42.
    const float offset = buttonSize * 0.36f;
    Entity& bubble = Child(button, "Count", kCentre, {offset, offset}, {44, 44});
    Picture(bubble, kDiscSprite, {0.02f, 0.03f, 0.05f, 0.85f});
    Entity& digits = CreateUiEntity(button.scene(), "Text", &bubble);
    digits.GetComponent<RectTransform>()->Stretch();
    return Label(digits, "0", 28, Color::White());
}

// One meter row: icon, dark track, coloured fill.
ProgressBar& MeterRow(Entity& parent, const std::string& name, float y, const HudPlate& plate,
                      const char* icon, Color colour) {
    const auto height = static_cast<float>(plate.height);
    Entity& row = Child(parent, name, kTopLeft, {170, y}, {300, 40});
    Picture(Child(row, "Icon", {0, 0.5f}, {20, 0}, {38, 38}), icon, colour);
    Entity& track = Child(row, "Track", {0, 0.5f}, {160, 0}, {240, height});
    Picture(track, plate, {0, 0, 0, 0.55f});
    Entity& fill = Child(track, "Fill", kCentre, {0, 0}, {240, height});
    Image& image = Picture(fill, plate, colour);
    // A filled image can show just a part of itself, which is how ProgressBar shortens the meter
    // without resizing the entity.
    image.type = Image::Type::kFilled;
    auto& bar = row.AddComponent<ProgressBar>();
    bar.SetFillImage(&image);
    return bar;
}

DecreasingSlider& Meter(Entity& parent, const std::string& name, float y, const char* icon,
                        Color colour) {
    // The slider goes on the same entity as the bar it drives, so the two live and go together.
    ProgressBar& bar = MeterRow(parent, name, y, kMeterTrackPlate, icon, colour);
    auto& meter = bar.entity().AddComponent<DecreasingSlider>();
    meter.SetProgressBar(&bar);
    return meter;
}

void BuildMeters(Entity& hud, GameUI& ui) {
    Entity& panel = Child(hud, "Meters", kTopLeft, {180, -96}, {340, 176});
    Picture(panel, kMeterPanelPlate, kPlate);
    ui.healthSlider = Meter(panel, "HealthMeter", -28, kHeartIcon, kHealthColour);
    ui.hungerSlider = Meter(panel, "HungerMeter", -70, kMeatIcon, kHungerColour);
    ui.thirstSlider = Meter(panel, "ThirstMeter", -112, kDropIcon, kThirstColour);
    // Stamina gets a bare ProgressBar without a DecreasingSlider, unlike the three meters above.
    ui.staminaBar =
        MeterRow(panel, "StaminaBar", -150, kStaminaTrackPlate, kBoltIcon, kStaminaColour);
}

void BuildLevel(Entity& hud, GameUI& ui) {
    Entity& level = Child(hud, "Level", kTopCentre, {0, -44}, {460, 68});
    // Upright, the panel runs from -248 to -316: below the meters, which end at -184, and above
    // the quest line centred at -350.
    PlaceUpright(level, kTopCentre, {0, -282});
    Picture(level, kLevelPanelPlate, kPlate);
    Entity& badge = Child(level, "Badge", {0, 0.5f}, {34, 0}, {64, 64});
    Picture(badge, kStarIcon, kStaminaColour);
    Entity& number = CreateUiEntity(hud.scene(), "LevelText", &badge);
    number.GetComponent<RectTransform>()->Stretch();
    ui.levelText = Label(number, "1", 30, {0.10f, 0.08f, 0.02f, 1});
    Label(Child(level, "Caption", {0, 0.5f}, {110, 14}, {84, 30}), "LEVEL", 22,
          {0.8f, 0.86f, 0.9f, 1});
    // The progress bar and the points share one column centred at 295, one 14 above the middle and
    // one 14 below. The column runs from 150 to 440, inside the 460 wide panel.
    Entity& track = Child(level, "LevelProgress", {0, 0.5f}, {295, 14}, {290, 16});
    Picture(track, kLevelTrackPlate, {0, 0, 0, 0.55f});
    Image& fill =
        Picture(Child(track, "Fill", kCentre, {0, 0}, {290, 16}), kLevelTrackPlate, kLevelColour);
    fill.type = Image::Type::kFilled;
    auto& bar = track.AddComponent<ProgressBar>();
    bar.SetFillImage(&fill);
    ui.levelProgressBar = bar;
    ui.currencyText = Label(Child(level, "Points", {0, 0.5f}, {295, -14}, {290, 30}), "0/1000", 28,
                            Color::White(), Text::Alignment::kMiddleCenter);
    Label(Child(level, "PointsCaption", {0, 0.5f}, {110, -14}, {84, 30}), "POINTS", 22,
          {0.8f, 0.86f, 0.9f, 1});
}

// A line with a dark plate under it that shows and fades with the words.
Text& BackedLine(Entity& hud, const std::string& name, Vector2 position, Vector2 uprightPosition,
                 const HudPlate& shape, int fontSize, Color colour) {
    const Vector2 plateSize{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    Entity& plate = Child(hud, name + "Backing", kTopCentre, position, plateSize);
    PlaceUpright(plate, kTopCentre, uprightPosition);
    // Starts transparent and disabled, so no empty plate shows before there are words.
    Image& image = Picture(plate, shape, {0.02f, 0.04f, 0.07f, 0});
    image.SetEnabled(false);
    auto& backing = plate.AddComponent<TextBacking>();
    // Made after the plate so the words lie over it, and 24 narrower, which leaves 12 units free
    // on each side. Both get the same upright position, or the words would leave their plate when
    // the screen turns.
    Entity& line = Child(hud, name, kTopCentre, position, {plateSize.x - 24, plateSize.y});
    PlaceUpright(line, kTopCentre, uprightPosition);
    Text& text = Label(line, "", fontSize, colour);
    backing.line = text;
    return text;
}

void BuildMessageLines(Entity& hud, GameUI& ui) {
    Text& quest =
        BackedLine(hud, "QuestText", {0, -104}, {0, -350}, kQuestPlate, 28, Color::White());
    ui.questText = quest.entity().AddComponent<FadingText>();

    Text& flash = BackedLine(hud, "FlashingMessage", {0, -190}, {0, -440}, kMessagePlate, 34,
                             {1.0f, 0.86f, 0.30f, 1});
    ui.flashingMsgText = flash.entity().AddComponent<FlashUIElement>();
    // Just the line goes off. Its backing is a sibling, not a child, and stays active with its
    // image disabled.
    flash.entity().SetActive(false);
}

MovementJoystick& BuildJoystick(Entity& hud) {
    Entity& area = Child(hud, "Joystick", kBottomLeft, {190, 190}, {260, 260});
    // Added directly rather than through Picture, which would switch `raycastTarget` off; the pad
    // has to take the finger.
    auto& pad = area.AddComponent<Image>();
    pad.color = {1, 1, 1, 0.22f};
    pad.sprite = {kRingSprite, {128, 128}};
    auto& joystick = area.AddComponent<MovementJoystick>();

    Entity& highlight = CreateUiEntity(hud.scene(), "Highlight", &area);
    highlight.GetComponent<RectTransform>()->Stretch();
    Image& glow = Picture(highlight, kDiscSprite, {0.55f, 0.80f, 1.0f, 0.30f});

    Entity& handle = Child(area, "Handle", kCentre, {0, 0}, {110, 110});
    Picture(handle, kDiscSprite, {1, 1, 1, 0.75f});

    joystick.SetHandle(handle.GetComponent<RectTransform>());
    joystick.SetHighlight(&glow);
    return joystick;
}

void BuildActionButtons(Entity& hud, GameUI& ui) {
    const Color white{0.95f, 0.97f, 1.0f, 1};
    // The buttons are spaced so that their discs stay apart: attack has radius 75 and jump 50, and
    // their centres are about 161 units apart, which leaves some 36 between them. Check this when
    // moving or resizing one.
    auto& attack = RoundButton<HoldButton>(hud, "AttackButton", kBottomRight, {-115, 115}, 150,
                                           kClawIcon, {1.0f, 0.42f, 0.32f, 1});
    attack.onPress.Add([&ui] { ui.OnAttackPressed(); });
    auto& jump =
        RoundButton<HoldButton>(hud, "JumpButton", kBottomRight, {-270, 72}, 100, kJumpIcon, white);
    jump.onPress.Add([&ui] { ui.OnJumpPressed(); });
    auto& run = RoundButton<HoldButton>(hud, "FastRunButton", kBottomRight, {-250, 212}, 100,
                                        kFastRunIcon, kStaminaColour);
    run.onPress.Add([&ui] { ui.OnFastRunPressed(); });
    // Fast running, high flight, drinking and eating report both press and release; attack and
    // jump report the press alone.
    run.onRelease.Add([&ui] { ui.OnFastRunReleased(); });

    auto& fly = RoundButton<HoldButton>(hud, "HighFlyButton", kBottomRight, {-250, 342}, 84,
                                        kHighFlyIcon, {0.75f, 0.92f, 1.0f, 1});
    fly.onPress.Add([&ui] { ui.OnStartHighFly(); });
    fly.onRelease.Add([&ui] { ui.OnEndHighFly(); });
    ui.highFlyButton = fly;

    auto& drink = RoundButton<HoldButton>(hud, "DrinkButton", kBottomRight, {-410, 80}, 96,
                                          kDropIcon, kThirstColour);
    drink.onPress.Add([&ui] { ui.OnDrinkPressed(); });
    drink.onRelease.Add([&ui] { ui.OnDrinkReleased(); });
    ui.drinkButton = drink;

    auto& eat = RoundButton<HoldButton>(hud, "EatButton", kBottomRight, {-410, 200}, 96, kMeatIcon,
                                        kHungerColour);
    eat.onPress.Add([&ui] { ui.OnEatPressed(); });
    eat.onRelease.Add([&ui] { ui.OnEatReleased(); });
    ui.eatButton = eat;
    // The ring is 112 wide around a 96 button, so it shows 8 units outside the rim. It fills
    // clockwise or back around from the top and starts empty.
    Entity& ring = Child(eat.entity(), "EatProgress", kCentre, {0, 0}, {112, 112});
    Image& progress = Picture(ring, kRingSprite, {0.55f, 1.0f, 0.45f, 1});
    progress.type = Image::Type::kFilled;
    progress.fillMethod = Image::FillMethod::kRadial360;
    progress.fillOrigin = Image::kRadialTop;
    auto& eatBar = ring.AddComponent<ProgressBar>();
    eatBar.SetFillImage(&progress);
    eatBar.SetFillAmount(0);
    ui.eatProgressBar = eatBar;

    auto& mushroom = RoundButton<Button>(hud, "MushroomButton", kBottomRight, {-400, 330}, 84,
                                         kMushroomIcon, {0.95f, 0.45f, 0.55f, 1});
    ui.mushroomButton = mushroom;
    ui.mushroomCounterText = CountBadge(mushroom.entity(), 84);
    // Centred 76 above the button's middle, so its lower edge at 52 clears the button's edge at
    // 42. The negative y scale below turns the jump icon upside down.
    Entity& arrow = Child(mushroom.entity(), "MushroomArrow", kCentre, {0, 76}, {48, 48});
    Picture(arrow, kJumpIcon, {1, 0.9f, 0.3f, 1}).SetAlpha(0.95f);
    arrow.transform().SetLocalScale({1, -1, 1});
    arrow.SetActive(false);
    ui.mushroomArrow = arrow;

    // The port button's image is the cool-down fill; the button needs to exist before its
    // PortalButton wires its click.
    Entity& port = Child(hud, "PortButton", kBottomRight, {-530, 330}, {84, 84});
    Image& portFace = Picture(port, kDiscSprite, {0.50f, 0.35f, 0.85f, 0.75f}, true);
    portFace.type = Image::Type::kFilled;
    portFace.fillMethod = Image::FillMethod::kRadial360;
    portFace.fillOrigin = Image::kRadialTop;
    // The icon is a separate child so that it stays whole while the disc behind it fills.
    Picture(Child(port, "Icon", kCentre, {0, 0}, {48, 48}), kPortalIcon, Color::White());
    port.AddComponent<Button>();
    ui.portButton = port.AddComponent<PortalButton>();
}

void BuildSpells(Entity& hud, GameUI& ui) {
    struct Spell {
        const char* name;
        const char* icon;
        Color colour;
        MagicType type;
        Ref<Button>* field;
    };
    const Spell spells[] = {
        {"FireballButton",
         kFlameIcon,
         {1.0f, 0.50f, 0.18f, 1},
         MagicType::kFireball,
         &ui.fireBallsButton},
        {"IceBallButton",
         kSnowflakeIcon,
         {0.62f, 0.90f, 1.0f, 1},
         MagicType::kIceBall,
         &ui.iceBallButton},
        {"ElectricityButton",
         kBoltIcon,
         {0.85f, 0.75f, 1.0f, 1},
         MagicType::kElectricity,
         &ui.electricityButton},
        {"InvincibilityButton",
         kShieldIcon,
         {1.0f, 0.90f, 0.45f, 1},
         MagicType::kInvincibility,
         &ui.invinciblityButton},
    };
    // Clear of the pause button above and the attack button below, also on wider phones whose
    // canvas is shorter than the reference.
    float y = -134;
    // Each row carries the address of the `ui` field it fills, so one loop can set four
    // differently named members.
    for (const Spell& spell : spells) {
        auto& button =
            RoundButton<Button>(hud, spell.name, kTopRight, {-62, y}, 76, spell.icon, spell.colour);
        *spell.field = button;
        // The count is stored by the spell's enum value, not its place in the list, so reordering
        // the list moves the buttons but not which count belongs to which spell. The value must be
        // a valid index into `magicCountTexts`.
        ui.magicCountTexts[static_cast<std::size_t>(spell.type)] = CountBadge(button.entity(), 76);
        // Steps of 86 leave 10 units between buttons of 76. The four centres fall at -134, -220,
        // -306 and -392, and the last button ends at -430.
        y -= 86;
    }
}

// A dimmed screen with a panel, a title and buttons; hidden until shown.
Entity& PopupPanel(Entity& hud, const std::string& name, const std::string& title) {
    Entity& popup = CreateUiEntity(hud.scene(), name, &hud);
    popup.GetComponent<RectTransform>()->Stretch();
    popup.AddComponent<Image>().color = {0.0f, 0.02f, 0.05f, 0.55f};  // takes the fingers under it
    Entity& panel = Child(popup, "Panel", kCentre, {0, 0}, {520, 340});
    Picture(panel, kPopupPanelPlate, {0.08f, 0.13f, 0.20f, 0.95f});
    Label(Child(panel, "Title", {0.5f, 1}, {0, -70}, {480, 80}), title, 56, Color::White());
    return popup;
}

Button& PanelButton(Entity& popup, const std::string& name, const std::string& words,
                    Vector2 position, Color colour) {
    // The popup has to come from PopupPanel, which gives it the child looked up here; the name
    // must match in both places.
    Entity& panel = *popup.FindChild("Panel");
    Entity& e = Child(panel, name, kCentre, position, {200, 84});
    Picture(e, kPopupButtonPlate, colour, true);
    Label(Child(e, "Text", kCentre, {0, 0}, {200, 84}), words, 34, Color::White());
    return e.AddComponent<Button>();
}

void BuildPopups(Entity& hud, GameUI& ui) {
    Entity& pause = PopupPanel(hud, "PausePopup", "Paused");
    auto& pausePopup = pause.AddComponent<PausePopup>();
    pausePopup.panel = pause.FindChild("Panel");
    ui.pausePopup = pausePopup;
    Label(Child(*pause.FindChild("Panel"), "Hint", kCentre, {0, 30}, {460, 40}),
          "Quitting ends the run and keeps its score.", 22, {0.70f, 0.78f, 0.88f, 1});
    // In this popup Yes means quit, so Resume answers No and Quit answers Yes.
    PanelButton(pause, "ResumeButton", "Resume", {-120, -80}, {0.20f, 0.60f, 0.35f, 1})
        .onClick.Add([&pausePopup] { pausePopup.OnNoPressed(); });
    PanelButton(pause, "QuitButton", "Quit", {120, -80}, {0.70f, 0.25f, 0.25f, 1})
        .onClick.Add([&pausePopup] { pausePopup.OnYesPressed(); });
    pause.SetActive(false);

    Entity& over = PopupPanel(hud, "GameOverPopup", "Game Over");
    auto& overPopup = over.AddComponent<GameOverPopup>();
    overPopup.panel = over.FindChild("Panel");
    ui.gameOverPopup = overPopup;
    Button& bonus = PanelButton(over, "BonusPointsButton", "Watch a video for bonus points",
                                {0, 10}, {0.85f, 0.62f, 0.15f, 1});
    // PanelButton makes its buttons 200 wide. This caption needs more, so the button, its text box
    // and the font size are changed together; 440 still fits the 520 wide panel.
    bonus.GetComponent<RectTransform>()->sizeDelta = {440, 84};
    bonus.entity().FindChild("Text")->GetComponent<RectTransform>()->sizeDelta = {420, 84};
    bonus.entity().FindChild("Text")->GetComponent<Text>()->fontSize = 28;
    bonus.onClick.Add([&overPopup] { overPopup.OnBonusPointsPressed(); });
    Button& restart = PanelButton(over, "RestartButton", "Restart", {-120, -90},
                                  {0.20f, 0.55f, 0.85f, 1});
    restart.onClick.Add([&overPopup] { overPopup.OnRestartPressed(); });
    Button& more = PanelButton(over, "MoreGamesButton", "More games", {120, -90},
                               {0.30f, 0.38f, 0.50f, 1});
    more.onClick.Add([&overPopup] { overPopup.OnMoreGamePressed(); });
    // Respawning is not offered: its "Please Wait..." would only cover the restart button.
    Button& respawn = PanelButton(over, "RespawnButton", "Respawn", {0, -90}, {0.30f, 0.38f, 0.50f, 1});
    respawn.onClick.Add([&overPopup] { overPopup.OnRespawnPressed(); });
    // Shares the middle of the bottom row with Respawn. At 200 wide it would cover 80 units each
    // of Restart and More games, so it cannot be shown along with them.
    Button& resetBosses = PanelButton(over, "ResetBossesButton", "Reset bosses", {0, -90},
                                      {0.70f, 0.25f, 0.25f, 1});
    resetBosses.onClick.Add([&overPopup] { overPopup.OnResetBossesPressed(); });
    // Hands the popup its buttons by group: three that start out active and, below, Respawn, which
    // starts hidden. Reset bosses is kept apart in a field of its own.
    overPopup.offlineBtnObjs = {Ref<Entity>(bonus.entity()), Ref<Entity>(restart.entity()),
                                Ref<Entity>(more.entity())};
    overPopup.onlineBtnObjs = {Ref<Entity>(respawn.entity())};
    overPopup.resetBossesBtnObj = resetBosses.entity();
    respawn.entity().SetActive(false);
    resetBosses.entity().SetActive(false);
    over.SetActive(false);

    Entity& ride = PopupPanel(hud, "RideAskPopup", "Ride this animal?");
    auto& ridePopup = ride.AddComponent<RideAskPopup>();
    ui.rideAskPopup = ridePopup;
    // At 120 either side of the middle, two 200 wide buttons leave 40 units between them and 40 to
    // each edge of the panel.
    PanelButton(ride, "YesButton", "Yes", {-120, -50}, {0.20f, 0.60f, 0.35f, 1})
        .onClick.Add([&ridePopup] { ridePopup.OnYesPressed(); });
    PanelButton(ride, "NoButton", "No", {120, -50}, {0.70f, 0.25f, 0.25f, 1})
        .onClick.Add([&ridePopup] { ridePopup.OnNoPressed(); });
    ride.SetActive(false);
}

}  // namespace

// Expects `hud` to have a RectTransform already. Popups are built last so that their dimmed
// backdrops lie over the controls and take the touches; a widget added after them would stay on
// top of an open popup. Run it once per HUD, as each call creates a new set of entities and
// overwrites the references in `ui`.
MovementJoystick& BuildHud(Entity& hud, GameUI& ui) {
    hud.GetComponent<RectTransform>()->Stretch();
    MovementJoystick& joystick = BuildJoystick(hud);
    BuildMeters(hud, ui);
    BuildLevel(hud, ui);
    BuildMessageLines(hud, ui);
    BuildActionButtons(hud, ui);
    BuildSpells(hud, ui);
    // Like the spell and mushroom buttons, this one gets no callback here; just its reference goes
    // to `ui`.
    ui.pauseButton = RoundButton<Button>(hud, "PauseButton", kTopRight, {-62, -52}, 76, kPauseIcon,
                                         Color::White());
    BuildHudMaps(hud, ui);
    BuildPopups(hud, ui);
    return joystick;
}

}  // namespace fp::content
