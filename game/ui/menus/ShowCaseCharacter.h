#pragma once
// A model on the character editor's pedestal: idles on unscaled time while shown and wears the
// tattoo on preview through its own copy of the tattoo material, added once.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class Material;
class Texture;

class ShowCaseCharacter : public Component {
public:
    // Once per model: copies `material` with the model's tattoo offset and adds the copy as one
    // more pass to every skinned renderer under the model.
    void AssignMaterial(const Material& material, Vector2 tatooOffset);
    void ApplyTatoo(const Material& tatooMat, std::shared_ptr<Texture> tatooTexture,
                    Vector2 tatooOffset);

    bool hasMaterialBeenAssigned() const { return myTatooMat_ != nullptr; }
    // Null before the first tattoo.
    const Material* tatooMaterial() const { return myTatooMat_.get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> myTatooMat_;
};

}  // namespace fp
