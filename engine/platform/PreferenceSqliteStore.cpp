#include "engine/platform/PreferenceSqliteStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/platform/PreferenceRows.h"
#include "engine/platform/PreferenceSalvage.h"

namespace fp {
namespace {

using prefs_sql::ColumnText;
using prefs_sql::Statement;

constexpr const char* kFileName = "prefs.sqlite3";
// Only the game writes the file, so waiting long on a lock would just freeze a frame.
constexpr int kBusyTimeoutMs = 250;
// Copy the log into the file every 32 commits (of one page each), so the log stays about
// 130 KiB and each commit overwrites blocks it already has: a log that grows makes every sync
// also journal the new size and blocks. Copying much more often costs the copy's own syncs
// (measured in bench_preferences). The limit trims a log that one large save made longer.
constexpr const char* kLogPragmas =
    "PRAGMA wal_autocheckpoint=32; PRAGMA journal_size_limit=262144";

enum class Outcome { kReady, kDamaged, kUnwritable };
struct ConnectResult {
    Outcome outcome = Outcome::kReady;
    std::string reason;
};

// Errors that come from where the file lives, not from what it holds: the file must be left
// alone. Everything else SQLite says about an existing file means it cannot serve as the store.
bool IsEnvironmentCode(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool HasContent(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > 0;
}

// Moves the file and its log side files to an unused "<path>.damaged-<unix time>[-n]" name.
// Returns that name, or "" with `error` set.
std::string SetAside(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    const std::string base = path + ".damaged-" + std::to_string(std::time(nullptr));
    const char* suffixes[] = {"", "-wal", "-shm"};
    auto taken = [&](const std::string& name) {
        for (const char* suffix : suffixes) {
            if (Exists(name + suffix)) return true;
        }
        return false;
    };
    std::string target = base;
    for (int n = 1; taken(target); ++n) target = base + "-" + std::to_string(n);

    for (const char* suffix : suffixes) {
        const std::string from = path + suffix;
        if (!Exists(from)) continue;
        std::error_code ec;
        fs::rename(from, target + suffix, ec);
        if (!ec) continue;
        // A stale log left beside a fresh file would be replayed into it; it must go.
        std::error_code removeError;
        if (*suffix != '\0' && fs::remove(from, removeError)) continue;
        error = "cannot move " + from + " aside: " + ec.message();
        return {};
    }
    return target;
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    ~Connection() {
        for (Statement* statement : {&begin, &commit, &rollback, &upsert, &erase, &clear}) {
            *statement = Statement();
        }
        sqlite3_close(db);
    }

    // Opens the file and loads it into `loaded`; on failure the caller discards the connection.
    ConnectResult Connect(const std::string& path, PreferenceTable& loaded);
    ConnectResult Fail(int code, std::string reason = {}) const {
        if (reason.empty()) reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        return {IsEnvironmentCode(code) ? Outcome::kUnwritable : Outcome::kDamaged,
                std::move(reason)};
    }
    ConnectResult FailLast() const { return Fail(sqlite3_extended_errcode(db)); }
    bool Exec(const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    bool Prepare(const char* sql, Statement& out) { return prefs_sql::Prepare(db, sql, out); }
    bool Load(PreferenceTable& loaded, ConnectResult& result);

    sqlite3* db = nullptr;
    Statement begin, commit, rollback, upsert, erase, clear;
};

ConnectResult SqlitePreferenceStore::Connection::Connect(const std::string& path,
                                                         PreferenceTable& loaded) {
    const bool existed = Exists(path);
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE), nullptr);
    if (rc != SQLITE_OK) return Fail(rc);
    if (sqlite3_db_readonly(db, "main") == 1) {
        return {Outcome::kUnwritable, "the file is read-only"};
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Judge the file before changing it, so a damaged one is set aside exactly as found: until
    // it passes, closing must neither checkpoint its log into it nor delete that log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    {
        Statement check;
        if (!Prepare("PRAGMA quick_check", check)) return FailLast();
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return FailLast();
        if (std::string verdict = prefs_sql::QuickCheckVerdict(check.get()); verdict != "ok") {
            return {Outcome::kDamaged, verdict};
        }
    }  // an unfinished statement would hold a read transaction and block the switch to WAL
    prefs_sql::Shape shape;
    if (!prefs_sql::ReadShape(db, shape)) return FailLast();
    if (shape == prefs_sql::Shape::kSameColumns || shape == prefs_sql::Shape::kOther) {
        return {Outcome::kDamaged, "the prefs table has the wrong columns"};
    }
    const bool hasTable = shape == prefs_sql::Shape::kExact;
    ConnectResult result;
    if (hasTable && !Load(loaded, result)) return result;

    Statement mode;
    if (!Prepare("PRAGMA journal_mode=WAL", mode)) return FailLast();
    if (sqlite3_step(mode.get()) != SQLITE_ROW) return FailLast();
    if (ColumnText(mode.get(), 0) != "wal") {
        Log::Warning("Preferences: ", path, " cannot use a write-ahead log; saves will be slower");
    }
    mode = Statement();
    // FULL syncs the log on every commit: progress must survive power loss, not just a crash.
    if (!Exec("PRAGMA synchronous=FULL") || !Exec(kLogPragmas)) return FailLast();
    if (!hasTable && !Exec(prefs_sql::kCreateTable)) return FailLast();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Every statement a save runs is compiled once, BEGIN and COMMIT included.
    if (!Prepare("BEGIN IMMEDIATE", begin) || !Prepare("COMMIT", commit) ||
        !Prepare("ROLLBACK", rollback) ||
        !Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO "
                 "UPDATE SET kind = excluded.kind, value = excluded.value",
                 upsert) ||
        !Prepare("DELETE FROM prefs WHERE key = ?1", erase) ||
        !Prepare("DELETE FROM prefs", clear)) {
        return FailLast();
    }
    return {};
}

bool SqlitePreferenceStore::Connection::Load(PreferenceTable& loaded, ConnectResult& result) {
    const std::string sql = std::string("SELECT ") + prefs_sql::kRowColumns + " FROM prefs";
    Statement rows;
    if (!Prepare(sql.c_str(), rows)) {
        result = FailLast();
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        PreferenceEntry entry;
        std::string why;
        if (!prefs_sql::DecodeRow(rows.get(), 0, entry, why)) {
            result = {Outcome::kDamaged, why};
            return false;
        }
        loaded.Put(std::move(entry));
    }
    if (rc != SQLITE_DONE) {
        result = FailLast();
        return false;
    }
    return true;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : path_(std::move(path)) {}

std::string SqlitePreferenceStore::FileIn(const std::string& folder) {
    return (std::filesystem::path(folder) / kFileName).string();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& folder) {
    namespace fs = std::filesystem;
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(FileIn(folder)));
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        store->ReportFailing("cannot create the folder " + folder + ": " + ec.message());
        return store;
    }
    if (store->Establish(true) && store->rewriteAll_) store->Save();
    return store;
}

bool SqlitePreferenceStore::Establish(bool loadIntoCache) {
    auto connection = std::make_unique<Connection>();
    PreferenceTable loaded;
    ConnectResult result;
    std::optional<PreferenceReadout> readout;
    if (!Exists(path_) && Exists(path_ + "-wal")) {
        // SQLite would replay a log without its file into the fresh file it creates.
        result = {Outcome::kDamaged, "the file is missing beside its write-ahead log"};
    } else if (HasContent(path_ + "-wal") &&
               !(readout = PreferenceSalvage::Read(path_))->damage.empty()) {
        // A log left by another database must not be replayed into this file (SQLite would).
        result = {Outcome::kDamaged, readout->damage};
    } else {
        result = connection->Connect(path_, loaded);
    }
    if (result.outcome == Outcome::kReady) {
        connection_ = std::move(connection);
        if (loadIntoCache) cache_ = std::move(loaded);
        return true;
    }
    connection.reset();  // let go of the file before reading it again or moving it

    if (!readout) readout = PreferenceSalvage::Read(path_);
    if (result.outcome == Outcome::kUnwritable && readout->damage.empty()) {
        if (loadIntoCache) cache_ = std::move(readout->rows);
        ReportFailing(readout->readError.empty() ? result.reason
                                                 : result.reason + "; " + readout->readError);
        return false;
    }
    const std::string damage =
        result.outcome == Outcome::kDamaged ? result.reason : readout->damage;
    if (loadIntoCache) cache_ = std::move(readout->rows);

    std::string moveError;
    const std::string aside = SetAside(path_, moveError);
    if (aside.empty()) {
        ReportFailing("it is damaged (" + damage + ") and " + moveError);
        return false;
    }
    recoveredFromDamage_ = true;
    // From here the file holds none of the rows, whenever the fresh one comes to be.
    rewriteAll_ = true;
    Log::Warning("Preferences: ", path_, " was damaged (", damage, "); set it aside as ", aside,
                 ", kept ", readout->kept, " rows and dropped ", readout->dropped);
    connection = std::make_unique<Connection>();
    result = connection->Connect(path_, loaded);
    if (result.outcome != Outcome::kReady) {
        ReportFailing(result.reason);
        return false;
    }
    connection_ = std::move(connection);
    return true;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if ((!pending_.empty() || pendingDeleteAll_ || rewriteAll_) && !Save()) {
        Log::Error("Preferences: changes to ", path_, " since the last save are lost");
    }
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) {
    return cache_.GetInt(key, defaultValue);
}
void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    MarkWritten(cache_.SetInt(key, value));
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    return cache_.GetFloat(key, defaultValue);
}
void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
    MarkWritten(cache_.SetFloat(key, value));
}

std::string SqlitePreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) {
    return cache_.GetString(key, defaultValue);
}
void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    MarkWritten(cache_.SetString(key, value));
}

bool SqlitePreferenceStore::HasKey(const std::string& key) {
    return cache_.Has(key);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    // The cache mirrors the file plus pending changes, so a key it lacks needs no write.
    if (cache_.Erase(key)) pending_[key] = std::nullopt;
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.Clear();
    pending_.clear();
    pendingDeleteAll_ = true;
}

std::vector<PreferenceEntry> SqlitePreferenceStore::Entries() const {
    return cache_.Entries();
}

void SqlitePreferenceStore::MarkWritten(const PreferenceEntry* entry) {
    if (entry) pending_[entry->key] = *entry;
}

void SqlitePreferenceStore::ReportFailing(const std::string& reason) {
    if (savingFails_) return;
    savingFails_ = true;
    Log::Error("Preferences: progress cannot be saved to ", path_, " (", reason,
               "); it is kept, and saving is tried again at every save");
}

void SqlitePreferenceStore::ReportSaving() {
    if (!savingFails_) return;
    savingFails_ = false;
    Log::Info("Preferences: progress is saved to ", path_, " again");
}

bool SqlitePreferenceStore::Save() {
    if (!connection_ && !Establish(false)) return false;
    if (pending_.empty() && !pendingDeleteAll_ && !rewriteAll_) {
        ReportSaving();
        return true;
    }
    std::string error;
    if (!WritePending(error)) {
        ReportFailing(error);
        return false;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    rewriteAll_ = false;
    PersistentFolder::Persist(std::filesystem::path(path_).parent_path().string());
    ReportSaving();
    return true;
}

bool SqlitePreferenceStore::WritePending(std::string& error) {
    Connection& c = *connection_;
    auto run = [](sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    };
    auto upsert = [&](const PreferenceEntry& entry) {
        sqlite3_stmt* statement = c.upsert.get();
        // The bound text outlives the step: bindings are cleared right after it.
        sqlite3_bind_text(statement, 1, entry.key.data(), static_cast<int>(entry.key.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, prefs_sql::KindName(entry.kind), -1, SQLITE_STATIC);
        switch (entry.kind) {
            case PreferenceKind::kInt:
                sqlite3_bind_int(statement, 3, entry.intValue);
                break;
            case PreferenceKind::kFloat:
                sqlite3_bind_double(statement, 3, entry.floatValue);
                break;
            case PreferenceKind::kString:
                sqlite3_bind_text(statement, 3, entry.stringValue.data(),
                                  static_cast<int>(entry.stringValue.size()), SQLITE_STATIC);
                break;
        }
        return run(statement);
    };
    auto write = [&]() {
        if (!run(c.begin.get())) return false;
        if (rewriteAll_) {
            if (!run(c.clear.get())) return false;
            for (const PreferenceEntry& entry : cache_.Entries()) {
                if (!upsert(entry)) return false;
            }
            return run(c.commit.get());
        }
        if (pendingDeleteAll_ && !run(c.clear.get())) return false;
        for (const auto& [key, change] : pending_) {
            if (change) {
                if (!upsert(*change)) return false;
                continue;
            }
            sqlite3_bind_text(c.erase.get(), 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            if (!run(c.erase.get())) return false;
        }
        return run(c.commit.get());
    };
    if (write()) return true;
    error = sqlite3_errmsg(c.db);
    if (!sqlite3_get_autocommit(c.db)) run(c.rollback.get());
    return false;
}

}  // namespace fp
