#pragma once
// An element shown for a moment: Activate shows it and hides it again four seconds later.
#include "engine/core/Component.h"

namespace fp {

class BackAndForth : public Component {
public:
    static constexpr float kShowSeconds = 4;

    // A second Activate while showing starts the four seconds again.
    void Activate();
    void Deactivate();
};

}  // namespace fp
