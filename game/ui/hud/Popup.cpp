#include "game/ui/hud/Popup.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace fp {

void Popup::Init(const std::string& msg, const std::string& btnTitle, ButtonCallback callback) {
    message_ = msg;
    buttonTitle_ = btnTitle;
    callback_ = std::move(callback);
}

void Popup::Press() {
    ButtonCallback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
    scene().Destroy(entity());
}

}  // namespace fp
