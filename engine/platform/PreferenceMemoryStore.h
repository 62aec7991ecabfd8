#pragma once
// A store that lives and dies with the process: the default shared store, and a stand-in for
// tests. Save always succeeds because there is nothing to write.
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceTable.h"

namespace fp {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    int GetInt(const std::string& key, int defaultValue = 0) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override { return true; }
    std::vector<PreferenceEntry> Entries() const override;

private:
    PreferenceTable table_;
};

}  // namespace fp
