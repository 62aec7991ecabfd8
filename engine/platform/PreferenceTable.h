#pragma once
// The in-memory truth behind every store: one typed value per key, with the read-as-default
// rules. Stores add persistence around it.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace fp {

class PreferenceTable {
public:
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    bool Has(const std::string& key) const;
    const PreferenceEntry* Find(const std::string& key) const;

    // Each setter replaces the key's value and type, and returns the stored entry, or nullptr
    // when the value was refused (NaN).
    const PreferenceEntry* SetInt(const std::string& key, int value);
    const PreferenceEntry* SetFloat(const std::string& key, float value);
    const PreferenceEntry* SetString(const std::string& key, const std::string& value);
    // Stores an entry as read back from disk.
    void Put(PreferenceEntry entry);

    // True when the key was there.
    bool Erase(const std::string& key);
    void Clear();

    std::vector<PreferenceEntry> Entries() const;

private:
    PreferenceEntry& Slot(const std::string& key);

    std::map<std::string, PreferenceEntry> entries_;
};

}  // namespace fp
