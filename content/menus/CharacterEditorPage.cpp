/*
 * Builds the character editor page as a tree of UI entities and fills in the references its
 * CharacterEditor works with. Local helpers make the tabs and option slots; each of the two sets
 * has its own toggle group, and tab changes and the unlock button call back into the editor. The
 * list of bodies feeds three things by the same index: the caption's names, the editor's
 * characters and their face sprites. The showcase therefore has to be built before the face
 * sprites are assigned.
 */
#include "content/menus/CharacterEditorPage.h"

#include <map>
#include <string>

#include "content/Sprites.h"
#include "content/bodies/Bodies.h"
#include "content/menus/PageParts.h"
#include "content/menus/Showcase.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/menus/CharacterEditor.h"
#include "game/ui/menus/OptionToggle.h"
#include "game/ui/menus/ShowCaseCharacter.h"

namespace fp::content::menus {
namespace {

// Slot() lays these out three to a row, so six give two rows.
constexpr int kSlots = 6;
const Color kSlotFace{0.80f, 0.85f, 0.91f, 1};
const Color kSelected{1.0f, 0.84f, 0.35f, 1};

// Only names that read badly as one word need an entry; any other body name is shown as it is.
std::string DisplayName(const std::string& bodyName) {
    static const std::map<std::string, std::string> names{{"ArcticFox", "Arctic Fox"}};
    auto it = names.find(bodyName);
    return it == names.end() ? bodyName : it->second;
}

// Names the animal on show under the showcase.
class ShowcaseCaption : public Component {
public:
    // The names run parallel to the editor's characters: names[i] is the caption for
    // characters[i].
    Ref<CharacterEditor> editor;
    std::vector<std::string> names;

protected:
    void OnLateFrame() override {
        CharacterEditor* shown = editor.Get();
        auto* text = GetComponent<Text>();
        if (!shown || !text) return;
        // Stops at the shorter of the two lists, so a mismatch can't read past either end. If no
        // model is active the text keeps its last value; if several are, the last one wins.
        for (std::size_t i = 0; i < shown->characters.size() && i < names.size(); ++i) {
            ShowCaseCharacter* model = shown->characters[i].model.Get();
            if (model && model->entity().activeSelf()) text->text = names[i];
        }
    }
};

Toggle& Tab(Entity& page, ToggleGroup& group, const std::string& name, const std::string& words,
            float x) {
    Image& face = Card(page, name, {0.27f, 1}, {x, -160}, {250, 62}, palette::kCardEdge);
    Entity& e = face.entity();
    Image& on = Card(e, "On", {0.5f, 0.5f}, {0, 0}, {250, 62}, palette::kAction);
    // It covers the whole face, so it is left out of pointer hits and the card below, the toggle's
    // target graphic, receives them.
    on.raycastTarget = false;
    Label(e, "Words", words, 26, Color::White(), {0.5f, 0.5f}, {0, 0}, {250, 62});
    auto& toggle = e.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetCheckmark(&on);
    toggle.SetGroup(&group);
    return toggle;
}

OptionToggle& Slot(Entity& page, ToggleGroup& group, int i) {
    // Column from the remainder, row from the quotient: i = 4 gives column 1 and row 1, so x = 0
    // and y = -450.
    const float x = -150 + 150 * static_cast<float>(i % 3);
    const float y = -300 - 150 * static_cast<float>(i / 3);
    Entity& e = Child(page, "Option" + std::to_string(i), {0.27f, 1}, {x, y}, {136, 136});
    // Made before the smaller face, which covers its middle: 136 against 120 leaves a rim 8 wide
    // on each side as the mark of selection.
    Image& frame = Card(e, "Selected", {0.5f, 0.5f}, {0, 0}, {136, 136}, kSelected);
    frame.raycastTarget = false;
    Image& face = Card(e, "Face", {0.5f, 0.5f}, {0, 0}, {120, 120}, kSlotFace);
    Icon(e, "Foreground", "", {0.5f, 0.5f}, {0, 0}, 104);
    Image& lockPlate =
        Card(e, "ico_locked", {1, 0}, {-24, 24}, {44, 44}, {0.10f, 0.12f, 0.16f, 0.92f});
    lockPlate.raycastTarget = false;
    Icon(lockPlate.entity(), "Lock", kLockIcon, {0.5f, 0.5f}, {0, 0}, 30, palette::kPoints);
    auto& toggle = e.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&face);
    toggle.SetCheckmark(&frame);
    toggle.SetGroup(&group);
    return e.AddComponent<OptionToggle>();
}

}  // namespace

CharacterEditor& CharacterEditorPage(Entity& page, const std::vector<Template>& bodies) {
    Scene& scene = page.scene();
    // The page is filled while inactive, since its components get their references only after they
    // are added. Showing it is left to others.
    page.SetActive(false);
    RegisterMenuIcons(page);
    auto& editor = page.AddComponent<CharacterEditor>();
    Text& points = PageFrame(page, "Your Animal",
                             "Choose the animal and the tattoo it wears in your next game");
    editor.totalPointsText = points;

    for (auto& texture : TattooTextures()) {
        // Registered under the texture's own name, because the icon below refers to it by that
        // name. One texture thus serves as both the pattern and its icon.
        scene.resources().Add<Texture>(texture->name(), texture);
        CharacterEditor::Tatoo tatoo;
        tatoo.tatooTexture = texture;
        tatoo.tatooIcon = {texture->name(), {128, 128}};
        editor.tatoos.push_back(tatoo);
    }
    editor.tatooMat = TattooMaterial();

    Entity& tabs = CreateUiEntity(scene, "Tabs", &page);
    tabs.GetComponent<RectTransform>()->Stretch();
    auto& tabGroup = tabs.AddComponent<ToggleGroup>();
    Toggle& animals = Tab(tabs, tabGroup, "AnimalsTab", "ANIMALS", -130);
    Toggle& tattoos = Tab(tabs, tabGroup, "TattoosTab", "TATTOOS", 130);
    editor.characterToggle = animals;
    // The tab being switched off reports a change too, so both handlers act only on `on`. They
    // hold the editor by reference, which must outlive the toggles.
    animals.onValueChanged.Add([&editor](bool on) {
        if (on) editor.OnCharacterSelectPressed();
    });
    tattoos.onValueChanged.Add([&editor](bool on) {
        if (on) editor.OnTatooSelectPressed();
    });

    Entity& options = CreateUiEntity(scene, "Options", &page);
    options.GetComponent<RectTransform>()->Stretch();
    // A group apart from the tabs' group, so that choosing a slot doesn't switch off the open tab.
    auto& optionGroup = options.AddComponent<ToggleGroup>();
    for (int i = 0; i < kSlots; ++i)
        editor.optionToggles.emplace_back(Slot(options, optionGroup, i));

    Button& unlock =
        WordButton(page, "UnlockButton", "", {0.27f, 0}, {0, 70}, {400, 84}, palette::kAction, 28);
    // Relies on WordButton naming its label entity "Words". The label is moved 20 to the right to
    // make room for the lock at the left edge.
    Entity& words = *unlock.entity().FindChild("Words");
    Place(words, {0.5f, 0.5f}, {20, 0}, {340, 84});
    editor.unlockBtnText = words.GetComponent<Text>();
    Icon(unlock.entity(), "Lock", kLockIcon, {0, 0.5f}, {44, 0}, 40, palette::kPoints);
    unlock.onClick.Add(&editor, &CharacterEditor::OnUnlockPressed);

    Image& frame =
        Card(page, "ShowcaseFrame", {0.72f, 0.5f}, {0, -50}, {460, 540}, palette::kCardEdge);
    auto& view = Child(frame.entity(), "ShowcaseView", {0.5f, 1}, {0, -230}, {440, 440})
                     .AddComponent<Image>();
    view.sprite = {kShowcaseView,
                   {static_cast<float>(kShowcaseViewSize), static_cast<float>(kShowcaseViewSize)}};
    view.raycastTarget = false;
    Text& caption =
        Label(frame.entity(), "Caption", "", 32, palette::kHeading, {0.5f, 0}, {0, 40}, {440, 44});
    auto& captioner = caption.entity().AddComponent<ShowcaseCaption>();
    captioner.editor = editor;
    for (const Template& body : bodies) captioner.names.push_back(DisplayName(body.name));

    // Must come before the loop below, which indexes editor.characters without a check and so
    // needs an entry for each body, in the same order.
    Entity& stage = BuildShowcase(scene, editor, bodies);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Uses the stored name, not the display name: "ArcticFox" gives "FaceArcticFox".
        editor.characters[i].showcaseSprite = {"Face" + bodies[i].name, {128, 128}};
    }
    (void)stage;
    return editor;
}

}  // namespace fp::content::menus
