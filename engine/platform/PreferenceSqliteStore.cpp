#include "engine/platform/PreferenceSqliteStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

namespace fp {
namespace {

constexpr const char* kFileName = "prefs.sqlite3";
// Only the game opens the file, so waiting long on a lock would just freeze a frame.
constexpr int kBusyTimeoutMs = 250;
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
    "('int','float','string')), value NOT NULL)";

const char* KindName(PreferenceKind kind) {
    switch (kind) {
        case PreferenceKind::kInt:
            return "int";
        case PreferenceKind::kFloat:
            return "float";
        case PreferenceKind::kString:
            return "string";
    }
    return "?";
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

class Statement {
public:
    Statement() = default;
    explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(Statement&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)) {}
    Statement& operator=(Statement&& other) noexcept {
        std::swap(statement_, other.statement_);
        return *this;
    }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Why a connection attempt failed: damage means the file itself is unusable and may be set
// aside; anything else (permissions, I/O, locks) must leave the file alone.
struct ConnectError {
    bool damaged = false;
    std::string reason;
};

bool IsDamageCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Moves the file and its WAL side files to an unused "<path>.damaged-<unix time>[-n]" name.
// Returns that name, or "" with `error` set.
std::string SetAside(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    const std::string base = path + ".damaged-" + std::to_string(std::time(nullptr));
    const char* suffixes[] = {"", "-wal", "-shm"};
    auto taken = [&](const std::string& name) {
        std::error_code ignored;
        for (const char* suffix : suffixes) {
            if (fs::exists(fs::symlink_status(name + suffix, ignored))) return true;
        }
        return false;
    };
    std::string target = base;
    for (int n = 1; taken(target); ++n) target = base + "-" + std::to_string(n);

    for (const char* suffix : suffixes) {
        const std::string from = path + suffix;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target + suffix, ec);
        if (!ec) continue;
        // A stale WAL left beside a fresh file would be replayed into it; it must go.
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
        upsert = Statement();
        erase = Statement();
        clear = Statement();
        sqlite3_close(db);
    }

    // Opens the file and loads it into `loaded`; on failure the caller discards the connection.
    bool Connect(const std::string& path, PreferenceTable& loaded, ConnectError& error);
    bool Exec(const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    bool Prepare(const char* sql, Statement& out);
    bool Fail(ConnectError& error, int code, std::string reason = {});
    // Sets `exists`; fails when a prefs object exists with another shape.
    bool CheckShape(bool& exists, ConnectError& error);
    bool Load(PreferenceTable& loaded, ConnectError& error);

    sqlite3* db = nullptr;
    Statement upsert;
    Statement erase;
    Statement clear;
};

bool SqlitePreferenceStore::Connection::Fail(ConnectError& error, int code, std::string reason) {
    error.damaged = IsDamageCode(code);
    error.reason = reason.empty() ? std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(code))
                                  : std::move(reason);
    return false;
}

bool SqlitePreferenceStore::Connection::Prepare(const char* sql, Statement& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    out = Statement(statement);
    return rc == SQLITE_OK;
}

bool SqlitePreferenceStore::Connection::Connect(const std::string& path, PreferenceTable& loaded,
                                                ConnectError& error) {
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(error, rc);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Judge the file before changing it, so a damaged one is set aside exactly as found: until
    // it passes, closing must neither checkpoint its WAL into it nor delete that WAL.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    {
        Statement check;
        if (!Prepare("PRAGMA quick_check", check)) return Fail(error, sqlite3_errcode(db));
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return Fail(error, rc);
        if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
            error = {true, verdict};
            return false;
        }
    }  // an unfinished statement would hold a read transaction and block the switch to WAL
    bool hasTable = false;
    if (!CheckShape(hasTable, error) || (hasTable && !Load(loaded, error))) return false;

    Statement mode;
    if (!Prepare("PRAGMA journal_mode=WAL", mode)) return Fail(error, sqlite3_errcode(db));
    rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return Fail(error, rc);
    if (ColumnText(mode.get(), 0) != "wal") {
        Log::Warning("Preferences: ", path, " cannot use a write-ahead log; saves will be slower");
    }
    // FULL syncs the log on every commit: progress must survive power loss, not just a crash.
    if (!Exec("PRAGMA synchronous=FULL")) return Fail(error, sqlite3_errcode(db));
    if (!hasTable && !Exec(kCreateTable)) return Fail(error, sqlite3_errcode(db));
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    if (!Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO "
                 "UPDATE SET kind = excluded.kind, value = excluded.value",
                 upsert) ||
        !Prepare("DELETE FROM prefs WHERE key = ?1", erase) ||
        !Prepare("DELETE FROM prefs", clear)) {
        return Fail(error, sqlite3_errcode(db));
    }
    return true;
}

bool SqlitePreferenceStore::Connection::CheckShape(bool& exists, ConnectError& error) {
    Statement type;
    if (!Prepare("SELECT type FROM sqlite_master WHERE name = 'prefs'", type)) {
        return Fail(error, sqlite3_errcode(db));
    }
    int rc = sqlite3_step(type.get());
    exists = rc == SQLITE_ROW;
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return Fail(error, rc);
    if (ColumnText(type.get(), 0) != "table") {
        error = {true, "prefs is not a table"};
        return false;
    }

    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int primaryKey;
    };
    const Column expected[] = {{"key", "TEXT", 1, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}};
    Statement columns;
    if (!Prepare("SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid",
                 columns)) {
        return Fail(error, sqlite3_errcode(db));
    }
    size_t count = 0;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const Column* want = count < std::size(expected) ? &expected[count] : nullptr;
        ++count;
        if (!want || ColumnText(columns.get(), 0) != want->name ||
            sqlite3_stricmp(ColumnText(columns.get(), 1).c_str(), want->type) != 0 ||
            sqlite3_column_int(columns.get(), 2) != want->notNull ||
            sqlite3_column_int(columns.get(), 3) != want->primaryKey) {
            error = {true, "the prefs table has the wrong columns"};
            return false;
        }
    }
    if (rc != SQLITE_DONE) return Fail(error, rc);
    if (count != std::size(expected)) {
        error = {true, "the prefs table has the wrong columns"};
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::Connection::Load(PreferenceTable& loaded, ConnectError& error) {
    Statement rows;
    if (!Prepare("SELECT key, kind, value, typeof(value) FROM prefs", rows)) {
        return Fail(error, sqlite3_errcode(db));
    }
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        PreferenceEntry entry;
        entry.key = ColumnText(rows.get(), 0);
        const std::string kind = ColumnText(rows.get(), 1);
        const std::string storedAs = ColumnText(rows.get(), 3);
        bool valid = false;
        if (kind == "int" && storedAs == "integer") {
            sqlite3_int64 value = sqlite3_column_int64(rows.get(), 2);
            valid = value >= INT_MIN && value <= INT_MAX;
            entry.kind = PreferenceKind::kInt;
            entry.intValue = static_cast<int>(value);
        } else if (kind == "float" && storedAs == "real") {
            valid = true;
            entry.kind = PreferenceKind::kFloat;
            entry.floatValue = static_cast<float>(sqlite3_column_double(rows.get(), 2));
        } else if (kind == "string" && storedAs == "text") {
            valid = true;
            entry.kind = PreferenceKind::kString;
            entry.stringValue = ColumnText(rows.get(), 2);
        }
        if (!valid) {
            error = {true, "key '" + entry.key + "' holds " + storedAs + " as kind '" + kind + "'"};
            return false;
        }
        loaded.Put(std::move(entry));
    }
    if (rc != SQLITE_DONE) return Fail(error, rc);
    return true;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : path_(std::move(path)) {}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Preferences: cannot create folder ", folder, ": ", ec.message());
        return nullptr;
    }
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore((fs::path(folder) / kFileName).string()));

    auto connect = [&store](ConnectError& error) {
        auto connection = std::make_unique<Connection>();
        PreferenceTable loaded;
        if (!connection->Connect(store->path_, loaded, error)) return false;
        store->connection_ = std::move(connection);
        store->cache_ = std::move(loaded);
        return true;
    };

    ConnectError error;
    if (connect(error)) return store;
    if (!error.damaged) {
        Log::Error("Preferences: cannot open ", store->path_, ": ", error.reason);
        return nullptr;
    }
    std::string moveError;
    const std::string aside = SetAside(store->path_, moveError);
    if (aside.empty()) {
        Log::Error("Preferences: ", store->path_, " is damaged (", error.reason, ") and ",
                   moveError);
        return nullptr;
    }
    const std::string damage = error.reason;
    if (!connect(error)) {
        Log::Error("Preferences: cannot open ", store->path_, ": ", error.reason);
        return nullptr;
    }
    store->recoveredFromDamage_ = true;
    Log::Warning("Preferences: ", store->path_, " was damaged (", damage, "); set it aside as ",
                 aside, " and starting from defaults");
    return store;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if ((!pending_.empty() || pendingDeleteAll_) && !Save()) {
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

bool SqlitePreferenceStore::Save() {
    if (pending_.empty() && !pendingDeleteAll_) return true;
    std::string error;
    if (!WritePending(error)) {
        Log::Error("Preferences: could not save ", path_, " (", error,
                   "); the changes are kept for the next save");
        return false;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}

bool SqlitePreferenceStore::WritePending(std::string& error) {
    sqlite3* db = connection_->db;
    auto run = [](sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    };
    auto write = [&]() {
        if (!connection_->Exec("BEGIN IMMEDIATE")) return false;
        if (pendingDeleteAll_ && !run(connection_->clear.get())) return false;
        for (const auto& [key, change] : pending_) {
            sqlite3_stmt* statement = change ? connection_->upsert.get() : connection_->erase.get();
            // The bound text outlives the step: bindings are cleared right after it.
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            if (change) {
                sqlite3_bind_text(statement, 2, KindName(change->kind), -1, SQLITE_STATIC);
                switch (change->kind) {
                    case PreferenceKind::kInt:
                        sqlite3_bind_int(statement, 3, change->intValue);
                        break;
                    case PreferenceKind::kFloat:
                        sqlite3_bind_double(statement, 3, change->floatValue);
                        break;
                    case PreferenceKind::kString:
                        sqlite3_bind_text(statement, 3, change->stringValue.data(),
                                          static_cast<int>(change->stringValue.size()),
                                          SQLITE_STATIC);
                        break;
                }
            }
            if (!run(statement)) return false;
        }
        return connection_->Exec("COMMIT");
    };
    if (write()) return true;
    error = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) connection_->Exec("ROLLBACK");
    return false;
}

}  // namespace fp
