#pragma once
// A tamed animal standing at its shelter; `number` is 1, 2 or 3. Riding comes with the
// companions work.
#include "engine/core/Component.h"

namespace fp {

class TamedAnimal : public Component {
public:
    int number = 1;
};

}  // namespace fp
