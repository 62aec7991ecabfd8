#pragma once
// Typed key/value preferences that outlive the process: the game's progress, settings and
// unlocks. Reads never fail: a missing key, or a key holding another type, yields the default.
#include <string>
#include <vector>

namespace fp {

enum class PreferenceKind { kInt, kFloat, kString };

struct PreferenceEntry {
    std::string key;
    PreferenceKind kind = PreferenceKind::kInt;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    friend bool operator==(const PreferenceEntry&, const PreferenceEntry&) = default;
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) = 0;
    // NaN is refused with a warning: it cannot be stored, and a value that can never be saved
    // would block every later Save.
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // True once every change is committed. On failure the error is logged and the changes stay
    // pending for the next Save.
    virtual bool Save() = 0;
    // True while progress cannot be written (the last Save failed, or the file could only be
    // read). The HUD asks this to tell the player that progress is not being saved.
    virtual bool SavingFails() const { return false; }

    // Sorted by key (byte order).
    virtual std::vector<PreferenceEntry> Entries() const = 0;

    // A JSON object key -> value; infinite floats, which JSON cannot hold, come out as null.
    std::string ToJson() const;
    static std::string ToJson(const std::vector<PreferenceEntry>& entries);
};

}  // namespace fp
