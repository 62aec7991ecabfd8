/*
 * Keeps preferences in a map that holds one typed entry per key. The typed getters go through Find
 * and then compare the stored kind, so a mismatch reads as the default with no conversion. The
 * typed setters go through Slot, which creates or blanks the entry before the new kind and value
 * are written.
 */
#include "engine/platform/PreferenceTable.h"

#include <cmath>

#include "engine/core/Log.h"

namespace fp {

// The pointer refers into the map: it survives inserts of other keys but not Erase or Clear of its
// own, and a later setter changes the entry it shows.
const PreferenceEntry* PreferenceTable::Find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

int PreferenceTable::GetInt(const std::string& key, int defaultValue) const {
    const PreferenceEntry* entry = Find(key);
    return entry && entry->kind == PreferenceKind::kInt ? entry->intValue : defaultValue;
}

float PreferenceTable::GetFloat(const std::string& key, float defaultValue) const {
    const PreferenceEntry* entry = Find(key);
    return entry && entry->kind == PreferenceKind::kFloat ? entry->floatValue : defaultValue;
}

std::string PreferenceTable::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    const PreferenceEntry* entry = Find(key);
    return entry && entry->kind == PreferenceKind::kString ? entry->stringValue : defaultValue;
}

bool PreferenceTable::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

PreferenceEntry& PreferenceTable::Slot(const std::string& key) {
    PreferenceEntry& entry = entries_[key];
    // Start from a blank entry so no value of the previous type lingers.
    entry = PreferenceEntry{};
    entry.key = key;
    return entry;
}

const PreferenceEntry* PreferenceTable::SetInt(const std::string& key, int value) {
    PreferenceEntry& entry = Slot(key);
    entry.kind = PreferenceKind::kInt;
    entry.intValue = value;
    return &entry;
}

const PreferenceEntry* PreferenceTable::SetFloat(const std::string& key, float value) {
    // Checked before Slot, because Slot would already have wiped the previous value.
    if (std::isnan(value)) {
        Log::Warning("Preferences: refused NaN for key '", key, "'; it keeps its previous value");
        return nullptr;
    }
    PreferenceEntry& entry = Slot(key);
    entry.kind = PreferenceKind::kFloat;
    entry.floatValue = value;
    return &entry;
}

const PreferenceEntry* PreferenceTable::SetString(const std::string& key,
                                                  const std::string& value) {
    PreferenceEntry& entry = Slot(key);
    entry.kind = PreferenceKind::kString;
    entry.stringValue = value;
    return &entry;
}

void PreferenceTable::Put(PreferenceEntry entry) {
    // The map key needs its own copy: moving entry.key into the subscript would leave the stored
    // entry without its key.
    std::string key = entry.key;
    entries_[std::move(key)] = std::move(entry);
}

bool PreferenceTable::Erase(const std::string& key) {
    return entries_.erase(key) > 0;
}

void PreferenceTable::Clear() {
    entries_.clear();
}

// Returns copies in the map's key order, so callers need no sort and later changes don't reach
// them.
std::vector<PreferenceEntry> PreferenceTable::Entries() const {
    std::vector<PreferenceEntry> out;
    out.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) out.push_back(entry);
    return out;
}

}  // namespace fp
