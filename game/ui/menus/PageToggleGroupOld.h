#pragma once
// The menu's page switcher: page i shows exactly while toggle i (the toggles under this entity,
// in hierarchy order) is on. A page named "page_map" or "map" brings the small full map with it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Toggle;

class PageToggleGroupOld : public Component {
public:
    // --- Authored ---
    std::vector<Ref<Entity>> pages;
    Ref<Entity> miniFullMap;  // optional

    void UpdatePages();
    void HandleToggleChanged(bool isOn);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace fp
