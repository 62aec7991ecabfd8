/*
 * Stores templates by name and hands out pointers into its own map, which hold until Clear.
 */
#include "engine/core/ResourceStore.h"

#include "engine/core/Log.h"

namespace fp {

void ResourceStore::AddTemplate(Template recipe) {
    if (recipe.name.empty()) {
        Log::Error("a template needs a name");
        return;
    }
    std::string name = recipe.name;
    // Adding a name again replaces the recipe in place, so pointers already handed out see the new
    // one.
    templates_[name] = std::move(recipe);
}

const Template* ResourceStore::FindTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

void ResourceStore::Clear() {
    templates_.clear();
    assets_.clear();
}

}  // namespace fp
