#pragma once
// The character editor's authored lists that dress the player: tattoo textures, the showcase
// characters' tattoo offsets and the tattoo material. The editor's pages and purchases come with
// the character editor work.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class Texture;
class Material;

class CharacterEditor : public Component {
public:
    struct Tatoo {
        std::shared_ptr<Texture> tatooTexture;
    };
    struct ShowcaseCharacter {
        Vector2 tatooOffset{0, 0};
    };

    std::vector<Tatoo> tatoos;
    std::vector<ShowcaseCharacter> characters;
    std::shared_ptr<Material> tatooMat;
};

}  // namespace fp
