/*
 * Keeps one writer per registered type in a shared list and runs the list over a component,
 * leaving each writer to skip components of other types.
 */
#include "engine/inspect/StateWriters.h"

#include <algorithm>

namespace fp {

std::vector<StateWriters::Entry>& StateWriters::entries() {
    // Constructed on first use, so registrations made during static initialisation of other source
    // files find it ready.
    static std::vector<Entry> all;
    return all;
}

void StateWriters::Add(std::type_index type, Writer write) {
    std::vector<Entry>& all = entries();
    auto same =
        std::find_if(all.begin(), all.end(), [&](const Entry& e) { return e.type == type; });
    if (same != all.end()) {
        same->write = std::move(write);
    } else {
        all.push_back({type, std::move(write)});
    }
}

void StateWriters::Write(const Component& component, nlohmann::json& out) {
    for (const Entry& entry : entries()) entry.write(component, out);
}

}  // namespace fp
