/*
 * Keeps preferences in a single in-memory table and forwards each read, write and delete to it.
 * The class adds no rules of its own: what a missing key or a value of another kind yields is
 * decided by PreferenceTable.
 */
#include "engine/platform/PreferenceMemoryStore.h"

namespace fp {

// The getters and HasKey are not const because they override the signatures of PreferenceStore.
int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) {
    return table_.GetInt(key, defaultValue);
}
void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    table_.SetInt(key, value);
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    return table_.GetFloat(key, defaultValue);
}
void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
    table_.SetFloat(key, value);
}

std::string MemoryPreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) {
    return table_.GetString(key, defaultValue);
}
void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    table_.SetString(key, value);
}

bool MemoryPreferenceStore::HasKey(const std::string& key) {
    return table_.Has(key);
}
void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    table_.Erase(key);
}
void MemoryPreferenceStore::DeleteAll() {
    table_.Clear();
}

std::vector<PreferenceEntry> MemoryPreferenceStore::Entries() const {
    return table_.Entries();
}

}  // namespace fp
