#pragma once
// One option slot of the character editor's list: a toggle showing a character or a tattoo,
// with a lock while that option is not bought. Reports each change of its toggle with the
// index of the option it shows.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace fp {

class Image;
struct Sprite;

class OptionToggle : public Component {
public:
    Event<void(bool isOn, int index)> OnPressed;

    // Finds the "Foreground" and "ico_locked" children and listens to the toggle, once.
    void AssignMembers();
    void OnSelfPressed(bool isOn);
    // Fills and shows the slot. The toggle is set without reporting: the list is being built.
    void Show(const Sprite& sprite, bool isUnlocked, int index, bool isSelected);
    void Hide();

    int index() const { return myIndex_; }
    Image* mainImage() const { return mainImage_.Get(); }
    Image* lockImage() const { return lockImage_.Get(); }

protected:
    void OnCreate() override { AssignMembers(); }

private:
    Ref<Image> mainImage_;
    Ref<Image> lockImage_;
    bool hasInit_ = false;
    int myIndex_ = -1;
};

}  // namespace fp
