/*
 * Binds one list slot to its toggle and images, then reports toggle changes through OnPressed with
 * the index last given to Show. A slot is reused by calling Show again, which replaces the sprite,
 * lock, selection and index without adding listeners.
 */
#include "game/ui/menus/OptionToggle.h"

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundManager.h"
#include "game/ui/menus/Purchases.h"

namespace fp {

void OptionToggle::AssignMembers() {
    // Reached from both OnCreate and Show, so a slot can be filled before its creation callback
    // has run. Without the flag the second call would add the listener again.
    if (hasInit_) return;
    hasInit_ = true;
    if (Entity* foreground = entity().FindChild("Foreground"))
        mainImage_ = foreground->GetComponent<Image>();
    if (Entity* lock = entity().FindChild("ico_locked")) lockImage_ = lock->GetComponent<Image>();
    if (Toggle* toggle = GetComponent<Toggle>())
        toggle->onValueChanged.Add(this, &OptionToggle::OnSelfPressed);
}

void OptionToggle::OnSelfPressed(bool isOn) {
    OnPressed.Invoke(isOn, myIndex_);
    if (SoundManager* sound = purchases::Sound()) sound->PlayButtonTapSound();
}

void OptionToggle::Show(const Sprite& sprite, bool isUnlocked, int index, bool isSelected) {
    AssignMembers();
    if (Image* image = mainImage_.Get()) image->sprite = sprite;
    if (Image* lock = lockImage_.Get()) lock->entity().SetActive(!isUnlocked);
    entity().SetActive(true);
    if (Toggle* toggle = GetComponent<Toggle>()) toggle->SetIsOnWithoutNotify(isSelected);
    myIndex_ = index;
}

void OptionToggle::Hide() {
    entity().SetActive(false);
}

}  // namespace fp
