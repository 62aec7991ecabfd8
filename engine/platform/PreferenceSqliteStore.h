#pragma once
// The game's on-disk store: one SQLite file, prefs.sqlite3, in the data folder. The file is
// loaded whole at open; writes go to the cache and wait for Save, which commits them in one
// durable transaction (the destructor saves what is left).
//
// Progress is never thrown away for what can be read:
// - A file that cannot serve as the store (not a database, a header SQLite refuses, damaged
//   pages, wrong columns, rows the store never writes) is set aside as
//   prefs.sqlite3.damaged-<time>, with its log, and a fresh file gets every row that reads back
//   valid; the log says once what was kept and dropped.
// - A file that can be read but not written (read-only file or folder, another process holding
//   the lock, a full disk) is shown as it is; saving is reported failing once, in the log and
//   through SavingFails(), the changes are kept, and every later Save tries again.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceTable.h"

namespace fp {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Creates the folder if missing. Never null: a store that cannot reach its file yet keeps
    // the progress in memory and tries again at each Save.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& folder);
    // The store's file in `folder`.
    static std::string FileIn(const std::string& folder);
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
    bool SavingFails() const override { return savingFails_; }

    // True when this store found a damaged file and set it aside.
    bool RecoveredFromDamage() const { return recoveredFromDamage_; }
    const std::string& Path() const { return path_; }

private:
    struct Connection;
    explicit SqlitePreferenceStore(std::string path);
    // Connects to the file, setting a damaged one aside. With `loadIntoCache` (at open) the
    // cache becomes what the file holds; later the cache is the truth and is written back.
    bool Establish(bool loadIntoCache);
    void MarkWritten(const PreferenceEntry* entry);
    bool WritePending(std::string& error);
    void ReportFailing(const std::string& reason);
    void ReportSaving();

    std::string path_;
    std::unique_ptr<Connection> connection_;
    PreferenceTable cache_;
    // Key -> value to write, or nullopt to delete. Applied after pendingDeleteAll_.
    std::map<std::string, std::optional<PreferenceEntry>> pending_;
    bool pendingDeleteAll_ = false;
    // A fresh file replaced a damaged one and must get the whole cache.
    bool rewriteAll_ = false;
    bool recoveredFromDamage_ = false;
    bool savingFails_ = false;
};

}  // namespace fp
