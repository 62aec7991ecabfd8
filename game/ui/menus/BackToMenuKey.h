#pragma once
// On a shop page: the back key returns to the menu, as the page's back button does (unless a
// popup or an advertisement over the page takes the key).
#include "engine/core/Component.h"

namespace fp {

class ShopPageOpener;

class BackToMenuKey : public Component {
public:
    Ref<ShopPageOpener> opener;

protected:
    void OnFrame() override;
};

}  // namespace fp
