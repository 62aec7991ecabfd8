#pragma once
// The one store the game's static progress classes reach. It is a MemoryPreferenceStore until
// the game installs the on-disk one at start-up. Main thread only.
#include <memory>

#include "engine/platform/PreferenceStore.h"

namespace fp {

class Preferences {
public:
    static PreferenceStore& Shared();
    // Replaces the shared store; a null store installs a fresh in-memory one.
    static void SetShared(std::unique_ptr<PreferenceStore> store);
    // Hands back the installed store and leaves a fresh in-memory one in its place, so tests
    // can swap a store in and restore the previous one.
    static std::unique_ptr<PreferenceStore> ReleaseShared();
};

}  // namespace fp
