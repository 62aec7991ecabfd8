#pragma once
// The game's on-disk store: one SQLite file, prefs.sqlite3, in the data folder. The file is
// loaded whole at open; writes go to the cache and wait for Save, which commits them in one
// durable transaction (the destructor saves what is left). A damaged file is set aside and
// the store starts from defaults, so a bad file never stops the game from starting.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fp {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Creates the folder if missing. Returns nullptr, with a logged error, only when the file
    // can neither be used nor set aside (no permission, disk failure, another process busy).
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& folder);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;
    std::vector<PreferenceEntry> Entries() const override;

    // True when this open found a damaged file and set it aside.
    bool RecoveredFromDamage() const { return recoveredFromDamage_; }
    const std::string& Path() const { return path_; }

private:
    struct Connection;
    explicit SqlitePreferenceStore(std::string path);
    void MarkWritten(const PreferenceEntry* entry);
    bool WritePending(std::string& error);

    std::string path_;
    std::unique_ptr<Connection> connection_;
    PreferenceTable cache_;
    // Key -> value to write, or nullopt to delete. Applied after pendingDeleteAll_.
    std::map<std::string, std::optional<PreferenceEntry>> pending_;
    bool pendingDeleteAll_ = false;
    bool recoveredFromDamage_ = false;
};

}  // namespace fp
