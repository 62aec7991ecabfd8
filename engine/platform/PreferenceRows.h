#pragma once
// What a row of the prefs table must hold to count as a preference, and the SQL plumbing the
// store and the salvage share. Only used by the SQLite-backed code of this folder.
#include <sqlite3.h>

#include <string>
#include <utility>

#include "engine/platform/PreferenceStore.h"

namespace fp::prefs_sql {

inline constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
    "('int','float','string')), value NOT NULL)";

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

bool Prepare(sqlite3* db, const char* sql, Statement& out);
std::string ColumnText(sqlite3_stmt* statement, int column);
const char* KindName(PreferenceKind kind);
// The verdict of PRAGMA quick_check as one short log line ("ok" when sound).
std::string QuickCheckVerdict(sqlite3_stmt* check);

// The columns a row query selects, in this order, for DecodeRow.
inline constexpr const char* kRowColumns = "key, kind, value, typeof(key), typeof(value)";
// Reads the row at `first` (the columns of kRowColumns). False with `why` set for a row the
// store never writes: a key that is not text, an unknown kind, a value of another type, an int
// beyond 32 bits.
bool DecodeRow(sqlite3_stmt* statement, int first, PreferenceEntry& out, std::string& why);

enum class Shape { kMissing, kExact, kSameColumns, kOther };
// How the prefs object's columns compare with kCreateTable's. kSameColumns: key, kind and value
// are there but not as declared; their rows can still be read. False when the schema cannot be
// read.
bool ReadShape(sqlite3* db, Shape& out);

}  // namespace fp::prefs_sql
