#include "game/ui/hud/Popup.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/hud/PanelPop.h"

namespace fp {

void Popup::Init(const std::string& msg, const std::string& btnTitle, ButtonCallback callback) {
    message_ = msg;
    buttonTitle_ = btnTitle;
    callback_ = std::move(callback);
    shownOnFrame_ = scene().time().frameCount();
    if (Text* text = msgText.Get()) text->text = msg;
    if (Text* label = btnText.Get()) {
        label->text = btnTitle;
        if (Transform* parent = label->transform().parent()) {
            Entity& button = parent->entity();
            if (auto* click = button.GetComponent<Button>()) {
                click->onClick.Remove(this, &Popup::OnButtonPressed);
                click->onClick.Add(this, &Popup::OnButtonPressed);
            }
            button.SetActive(!btnTitle.empty());
        }
    }
    PopIn(panel.Get());
}

void Popup::OnButtonPressed() {
    if (IsClosed()) return;  // a second tap of the same press, or a popup already replaced
    closed_ = true;
    PlayButtonTap();
    ButtonCallback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();  // may open the next popup, which removes this one
    Close();
}

void Popup::Dismiss() {
    if (IsClosed()) return;
    closed_ = true;
    callback_ = nullptr;
    Close();
}

bool Popup::IsClosed() const { return closed_ || Scene::IsBeingDestroyed(*this); }

Popup* Popup::OnScreen(Scene& scene) {
    for (Popup* popup : scene.FindObjectsOfType<Popup>()) {
        if (!popup->IsClosed()) return popup;
    }
    return nullptr;
}

void Popup::OnLateFrame() {
    // The key that opened the popup must not close it on the same frame.
    if (scene().time().frameCount() == shownOnFrame_) return;
    if (InputSystem::Of(scene()).BackKeyDown()) Dismiss();
}

void Popup::Close() {
    if (!Scene::IsBeingDestroyed(entity())) scene().Destroy(entity());
}

}  // namespace fp
