#pragma once
// Named resources the content registers once: templates and any shared asset (clips, textures,
// meshes). Lives with the scene and survives reloads.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Template.h"

namespace fp {

class ResourceStore {
public:
    void AddTemplate(Template recipe);
    // Null when no template has that name.
    const Template* FindTemplate(const std::string& name) const;

    template <typename T>
    void Add(const std::string& name, std::shared_ptr<T> resource) {
        assets_[{std::type_index(typeid(T)), name}] = std::move(resource);
    }
    template <typename T>
    std::shared_ptr<T> Find(const std::string& name) const {
        auto it = assets_.find({std::type_index(typeid(T)), name});
        if (it == assets_.end()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(it->second);
    }
    void Clear();

private:
    std::map<std::string, Template> templates_;
    std::map<std::pair<std::type_index, std::string>, std::any> assets_;
};

}  // namespace fp
