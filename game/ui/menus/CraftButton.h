#pragma once
// Crafts one spell from its three items: ready (interactable, its "active" child shown) once
// all three are found and the spell is not yet crafted; pressing it unlocks the spell, whose
// charges the upgrades page then sells.
#include <vector>

#include "engine/core/Component.h"
#include "game/common/GameTypes.h"

namespace fp {

class CraftItem;
class Image;
class Text;

class CraftButton : public Component {
public:
    // --- Authored ---
    MagicType magicType = MagicType::kFireball;
    std::vector<Ref<CraftItem>> craftItems;
    Ref<Image> targetImage;  // the crafted spell, tinted white once its items are all found
    Ref<Text> stateText;     // says what the button does now; may be absent

    static constexpr const char* kReadyText = "CRAFT";
    static constexpr const char* kCraftedText = "CRAFTED";
    static constexpr const char* kMissingText = "FIND ALL 3";

    static constexpr float kUpdateDelay = 0.2f;  // the items read the store on their own enable

    void UpdateState();
    // True for an empty list.
    bool AreAllCraftItemsUnlocked() const;
    void SetButtonInteractable(bool interactable);
    void OnPressedCraftButton();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(bool ready);
};

}  // namespace fp
