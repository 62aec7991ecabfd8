#pragma once
// A menu page that stands for a full-screen page of its own (the shop's animal, upgrades and
// crafting pages): choosing its tab opens that page over a hidden menu, and Close comes back to
// the menu on its play tab.
#include "engine/core/Component.h"

namespace fp {

class Toggle;

class ShopPageOpener : public Component {
public:
    Ref<Entity> page;
    Ref<Entity> menu;
    Ref<Toggle> playTab;

    void Close();

protected:
    void OnEnable() override;
};

}  // namespace fp
