#pragma once
// The canvas the creatures' health bars live on. It sits inside the HUD and sorts below every
// other canvas, so the bars show only while the HUD does (a game runs) and the HUD, the popups
// and the menus are drawn over them.
#include "engine/core/Component.h"

namespace fp {

class Canvas;
class Entity;

class HealthBarCanvas : public Component {
public:
    static constexpr int kSortOrder = -1;

    // The bars' canvas as a child of `hud`.
    static HealthBarCanvas& CreateUnder(Entity& hud);
};

}  // namespace fp
