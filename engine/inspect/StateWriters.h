#pragma once
// What a state dump records of each component type beyond what every component has. The module
// that owns a type registers its writer, usually through a StateWriter object in its own source,
// so no single file has to know every component. Every writer whose type the component is or
// derives from runs, in the order registered: an Image also gets the fields of a Graphic.
// Registering a type again replaces its writer.
#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace fp {

class StateWriters {
public:
    template <typename T>
    using TypedWriter = std::function<void(const T&, nlohmann::json&)>;

    template <typename T>
    static void Register(TypedWriter<T> write) {
        static_assert(std::is_base_of_v<Component, T>, "state writers describe components");
        Add(typeid(T), [write = std::move(write)](const Component& c, nlohmann::json& out) {
            if (auto* typed = dynamic_cast<const T*>(&c)) write(*typed, out);
        });
    }
    // Adds the fields of every writer that applies to `component` to `out`.
    static void Write(const Component& component, nlohmann::json& out);

private:
    using Writer = std::function<void(const Component&, nlohmann::json&)>;
    struct Entry {
        std::type_index type;
        Writer write;
    };
    static void Add(std::type_index type, Writer write);
    // Process-wide, like the types it describes; filled before main() by StateWriter objects.
    static std::vector<Entry>& entries();
};

// Registers a writer when the program starts: a module defines one per type, at namespace
// scope in a source file that the programs which dump state link whole.
template <typename T>
class StateWriter {
public:
    explicit StateWriter(StateWriters::TypedWriter<T> write) {
        StateWriters::Register<T>(std::move(write));
    }
};

}  // namespace fp
