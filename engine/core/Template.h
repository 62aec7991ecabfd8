#pragma once
// A named recipe that builds an entity tree. Instantiating runs the recipe on a fresh root
// entity with hooks held back, so creation hooks see the fields the recipe set.
#include <functional>
#include <string>

namespace fp {

class Entity;

struct Template {
    std::string name;
    std::function<void(Entity& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace fp
