#pragma once
// The character editor: lists the animals or the tattoos of the chosen animal in its option
// slots, previews the option on a showcase model, makes a bought option the choice for the next
// game and sells a locked one for points. Its tattoo list, showcase characters and tattoo
// material also dress the player at the game start.
//
// The unlock button sells the item last previewed, recorded with its kind, index and price, and
// never one already owned.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace fp {

class Entity;
class Material;
class OptionToggle;
class ShowCaseCharacter;
class Text;
class Texture;
class Toggle;

class CharacterEditor : public Component {
public:
    enum class SelectionType { kCharacters = 0, kTattoos = 1 };

    struct Tatoo {
        std::shared_ptr<Texture> tatooTexture;
        Sprite tatooIcon{};
        int unlockPrice = 1000;
    };
    struct ShowcaseCharacter {
        Vector2 tatooOffset{0, 0};
        Sprite showcaseSprite{};
        int unlockPrice = 2000;
        Ref<ShowCaseCharacter> model{};
    };
    // What the unlock button would buy.
    struct Offer {
        SelectionType kind = SelectionType::kCharacters;
        int index = -1;
        int character = -1;  // the tattoo's animal
        std::int64_t price = 0;
    };

    // --- Authored ---
    Ref<Text> totalPointsText;
    Ref<Text> unlockBtnText;  // its parent entity is the unlock button
    Ref<Toggle> characterToggle;
    std::vector<Ref<OptionToggle>> optionToggles;
    std::shared_ptr<Material> tatooMat;
    std::vector<Tatoo> tatoos;
    std::vector<ShowcaseCharacter> characters;
    Ref<Entity> showcaseStage;  // the pedestal, its models and camera; shown with the editor

    static constexpr const char* kPointsPrefix = "POINTS: ";
    static constexpr const char* kUnlockPrefix = "Unlock With ";

    void Show();
    void Hide();
    void UpdateUI();
    void OnCharacterSelectPressed();
    void OnTatooSelectPressed();
    void HandleOptionTogglePressed(bool isOn, int index);
    void ShowCharacter(int index);
    void ShowTatoo(int characterIndex, int tatooIndex);
    void OnUnlockPressed();
    void RemoveToggleClickHandlers();

    SelectionType selectionType() const { return selectionType_; }
    const Offer& offer() const { return offer_; }
    int currentlySelectIndex() const { return currentlySelectIndex_; }
    bool IsUnlockButtonShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOnly(int characterIndex);
    void SetOffer(SelectionType kind, int index, int character, int price, bool owned);
    static bool IsOwned(const Offer& offer);
    Entity* UnlockButton() const;
    void PlayTapSound() const;

    SelectionType selectionType_ = SelectionType::kCharacters;
    Offer offer_;
    int currentlySelectIndex_ = -1;
};

}  // namespace fp
