#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceMemoryStore.h"

namespace fp {
namespace {

std::unique_ptr<PreferenceStore>& Slot() {
    // The log must outlive this slot: the on-disk store saves, and may log, when destroyed at
    // exit. Statics die in reverse order of creation, so make sure the log's exists first.
    static std::unique_ptr<PreferenceStore> slot = [] {
        Log::SetSink(Log::SetSink({}));
        return std::unique_ptr<PreferenceStore>(std::make_unique<MemoryPreferenceStore>());
    }();
    return slot;
}

}  // namespace

PreferenceStore& Preferences::Shared() {
    return *Slot();
}

void Preferences::SetShared(std::unique_ptr<PreferenceStore> store) {
    Slot() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

std::unique_ptr<PreferenceStore> Preferences::ReleaseShared() {
    std::unique_ptr<PreferenceStore> released = std::move(Slot());
    Slot() = std::make_unique<MemoryPreferenceStore>();
    return released;
}

}  // namespace fp
