/*
 * Keeps each page's visibility equal to its toggle's state. OnStart gathers the toggles, listens
 * to them and sets the pages once; after that a toggle change runs UpdatePages over the whole
 * list, so no separate record of the open page is kept.
 */
#include "game/ui/menus/PageToggleGroupOld.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/ui/Toggle.h"
#include "game/ui/ButtonTap.h"

namespace fp {

void PageToggleGroupOld::OnStart() {
    for (Toggle* toggle : entity().GetComponentsInChildren<Toggle>(true)) {
        toggles_.emplace_back(toggle);
        toggle->onValueChanged.Add(this, &PageToggleGroupOld::HandleToggleChanged);
    }
    UpdatePages();
}

void PageToggleGroupOld::OnDestroy() {
    for (auto& toggle : toggles_) {
        if (toggle) toggle->onValueChanged.Remove(this, &PageToggleGroupOld::HandleToggleChanged);
    }
}

void PageToggleGroupOld::UpdatePages() {
    // Pages and toggles pair by position, so extras on either side are left alone: four toggles
    // with three pages handle indices 0 to 2.
    const std::size_t count = std::min(pages.size(), toggles_.size());
    for (std::size_t i = 0; i < count; ++i) {
        Entity* page = pages[i].Get();
        Toggle* toggle = toggles_[i].Get();
        if (!page || !toggle) continue;
        const bool on = toggle->isOn();
        page->SetActive(on);
        // Should several pages carry these names, the last one in the list decides the map's
        // state.
        if (page->name() == "page_map" || page->name() == "map") {
            if (Entity* map = miniFullMap.Get()) map->SetActive(on);
        }
    }
}

void PageToggleGroupOld::HandleToggleChanged(bool isOn) {
    UpdatePages();
    // A switch turns one toggle off and another on: one tap for the page that opens.
    if (!isOn) return;
    PlayButtonTap();
}

}  // namespace fp
