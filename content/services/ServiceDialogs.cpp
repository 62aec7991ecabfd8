/*
 * Draws two-button alerts and sets up the rating, tracking and sharing services in the scene.
 * BuildServices hands the shared VellAlertView a presenter first and creates the three service
 * components after it. A request then runs through the presenter to ShowDialog, which builds a
 * card with two buttons. A tap destroys the dialog and sends the request's tag and the button's
 * index back through Answer.
 */
#include "content/services/ServiceDialogs.h"

#include "content/Sprites.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/FBTracker.h"
#include "game/services/RateNativeDialog.h"
#include "game/services/ShareBunch.h"
#include "game/services/ShareController.h"
#include "game/services/VellAlertView.h"

namespace fp::content {
namespace {

// Needs an entity that already has a RectTransform, as those from CreateUiEntity do here.
RectTransform& Place(Entity& e, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = e.GetComponent<RectTransform>();
    rect->PlaceAt(anchor, position, size);
    return *rect;
}

// The words go on a child stretched over `parent`, so the parent's own size sets the box they are
// centred in.
Text& Label(Entity& parent, const std::string& words, int fontSize, Color colour) {
    Entity& label = CreateUiEntity(parent.scene(), "Text", &parent);
    label.GetComponent<RectTransform>()->Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.color = colour;
    text.alignment = Text::Alignment::kMiddleCenter;
    return text;
}

void DialogButton(Entity& card, const char* name, const std::string& title, float x, Color face,
                  int tag, int index, Entity& dialog) {
    Entity& button = CreateUiEntity(card.scene(), name, &card);
    // Buttons are 230 wide and sit at x -130 and 130, which leaves a gap of 30 between them.
    Place(button, {0.5f, 0.17f}, {x, 0}, {230, 70});
    auto& image = button.AddComponent<Image>();
    image.color = face;
    image.sprite = {kRoundedBoxSprite, {128, 128}};
    Ref<Entity> shown(dialog);
    // One answer per dialog, however fast the taps.
    button.AddComponent<Button>().onClick.Add([shown, tag, index] {
        // The entity can still be found after Destroy has been asked for, so both checks are
        // needed: null for a dialog that is gone, the flag for a second tap before it goes.
        Entity* still = shown.Get();
        if (!still || still->IsDestroyRequested()) return;
        // Destroyed before answering, so an alert raised from within Answer gets its own dialog
        // with this one already on its way out.
        still->scene().Destroy(*still);
        VellAlertView::sharedInstance().Answer(tag, index);
    });
    Label(button, title, 30, Color::White());
}

void ShowDialog(Entity& canvas, const AlertRequest& request) {
    Scene& scene = canvas.scene();
    Entity& dialog = CreateUiEntity(scene, "AlertDialog", &canvas);
    dialog.GetComponent<RectTransform>()->Stretch();
    // The shade takes every touch: the dialog is answered before anything else.
    dialog.AddComponent<Image>().color = {0.02f, 0.03f, 0.05f, 0.6f};
    Entity& card = CreateUiEntity(scene, "Card", &dialog);
    Place(card, {0.5f, 0.5f}, {0, 0}, {560, 320});
    auto& face = card.AddComponent<Image>();
    face.color = {0.10f, 0.16f, 0.24f, 1};
    face.sprite = {kRoundedBoxSprite, {128, 128}};
    Entity& title = CreateUiEntity(scene, "Title", &card);
    Place(title, {0.5f, 0.83f}, {0, 0}, {520, 60});
    Label(title, request.title, 38, {1.0f, 0.86f, 0.45f, 1});
    Entity& message = CreateUiEntity(scene, "Message", &card);
    Place(message, {0.5f, 0.53f}, {0, 0}, {500, 110});
    Label(message, request.message, 26, {0.92f, 0.96f, 1.0f, 1});
    DialogButton(card, "NegativeButton", request.negativeButtonTitle, -130, {0.35f, 0.40f, 0.48f, 1},
                 request.tag, VellAlertView::kNegativeButton, dialog);
    DialogButton(card, "PositiveButton", request.positiveButtonTitle, 130, {0.20f, 0.62f, 0.36f, 1},
                 request.tag, VellAlertView::kPositiveButton, dialog);
}

}  // namespace

void BuildServices(Entity& root, Entity& canvas) {
    Scene& scene = root.scene();
    // The share endpoint lives for the whole run; a reload's second one is dropped.
    ShareBunch::Create();
    Ref<Entity> target(canvas);
    // The presenter holds only a Ref to the canvas: once the canvas is gone, a request shows
    // nothing.
    VellAlertView::sharedInstance().SetPresenter([target](const AlertRequest& request) {
        if (Entity* canvasNow = target.Get()) ShowDialog(*canvasNow, request);
    });
    scene.CreateEntity("FBTracker", &root.transform()).AddComponent<FBTracker>();
    scene.CreateEntity("ShareController", &root.transform()).AddComponent<ShareController>();
    auto& rating = scene.CreateEntity("RateNativeDialog", &root.transform()).AddComponent<RateNativeDialog>();
    rating.appLaunchesToShowReview = {3, 10};
    rating.reviewEveryAppLaunch = 20;
}

}  // namespace fp::content
