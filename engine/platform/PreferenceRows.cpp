/*
 * Reads preference data out of SQLite: it prepares statements, turns result rows into entries and
 * tells whether the prefs table has the expected layout. Errors are reported through return
 * values, with results in out parameters. ReadShape judges the table as a whole, while DecodeRow
 * checks each row by itself, because SQLite can store a value of another type than the column
 * suggests.
 */
#include "engine/platform/PreferenceRows.h"

#include <climits>
#include <iterator>

namespace fp::prefs_sql {

bool Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* statement = nullptr;
    // The flag tells SQLite that the statement will be kept and reused. On an error the handle is
    // null, so `out` never keeps its previous statement.
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    out = Statement(statement);
    return rc == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its length. Passing the length also keeps embedded zero bytes.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// DecodeRow compares with the same words, so both must change together.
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

// Needs a statement that stands on a row. "*** in database main ***", a newline and "Page 3 is
// never used" become "in database main; Page 3 is never used".
std::string QuickCheckVerdict(sqlite3_stmt* check) {
    constexpr std::size_t kMaxLength = 160;
    std::string verdict;
    for (char c : ColumnText(check, 0)) {
        if (c == '\n') {
            verdict += "; ";
        } else if (c != '*') {
            verdict += c;
        }
    }
    for (std::size_t at; (at = verdict.find(" ;")) != std::string::npos;) verdict.erase(at, 1);
    const std::size_t start = verdict.find_first_not_of(" ;");
    verdict = start == std::string::npos ? std::string() : verdict.substr(start);
    if (verdict.size() > kMaxLength) verdict = verdict.substr(0, kMaxLength) + "...";
    return verdict;
}

// Expects five columns from `first` on: key, kind, value, storage type of the key, storage type of
// the value. `why` is set only on failure, when `out` may already hold the key.
bool DecodeRow(sqlite3_stmt* statement, int first, PreferenceEntry& out, std::string& why) {
    out = PreferenceEntry{};
    const std::string keyType = ColumnText(statement, first + 3);
    const std::string kind = ColumnText(statement, first + 1);
    const std::string storedAs = ColumnText(statement, first + 4);
    if (keyType != "text") {
        why = "a key stored as " + keyType;
        return false;
    }
    out.key = ColumnText(statement, first);
    // The storage type is compared before the value is read because SQLite's column functions
    // convert silently: text read as an integer would just give a number.
    if (kind == "int" && storedAs == "integer") {
        const sqlite3_int64 value = sqlite3_column_int64(statement, first + 2);
        // 2147483648 is one past INT_MAX and is refused here rather than wrapped by the cast.
        if (value >= INT_MIN && value <= INT_MAX) {
            out.kind = PreferenceKind::kInt;
            out.intValue = static_cast<int>(value);
            return true;
        }
        why = "key '" + out.key + "' holds an int beyond 32 bits";
        return false;
    }
    if (kind == "float" && storedAs == "real") {
        out.kind = PreferenceKind::kFloat;
        out.floatValue = static_cast<float>(sqlite3_column_double(statement, first + 2));
        return true;
    }
    if (kind == "string" && storedAs == "text") {
        out.kind = PreferenceKind::kString;
        out.stringValue = ColumnText(statement, first + 2);
        return true;
    }
    why = "key '" + out.key + "' holds " + storedAs + " as kind '" + kind + "'";
    return false;
}

// False means that SQLite failed and `out` was not set; an unexpected layout is a normal answer.
bool ReadShape(sqlite3* db, Shape& out) {
    Statement type;
    if (!Prepare(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", type)) return false;
    int rc = sqlite3_step(type.get());
    if (rc == SQLITE_DONE) {
        out = Shape::kMissing;
        return true;
    }
    if (rc != SQLITE_ROW) return false;
    if (ColumnText(type.get(), 0) != "table") {
        out = Shape::kOther;
        return true;
    }

    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int primaryKey;
    };
    // The value column has no declared type, so SQLite applies no conversion and keeps each
    // value's own storage type, which DecodeRow relies on.
    const Column expected[] = {{"key", "TEXT", 1, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}};
    Statement columns;
    if (!Prepare(db,
                 "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs') ORDER BY cid",
                 columns)) {
        return false;
    }
    size_t count = 0, named = 0;
    bool exact = true;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const std::string name = ColumnText(columns.get(), 0);
        // Counts expected names at any position. Reordered columns, or a fourth one beside the
        // three, still reach 3 and give kSameColumns; a missing one gives kOther.
        for (const Column& want : expected) named += name == want.name;
        const Column* want = count < std::size(expected) ? &expected[count] : nullptr;
        ++count;
        exact = exact && want && name == want->name &&
                sqlite3_stricmp(ColumnText(columns.get(), 1).c_str(), want->type) == 0 &&
                sqlite3_column_int(columns.get(), 2) == want->notNull &&
                sqlite3_column_int(columns.get(), 3) == want->primaryKey;
    }
    // An error also ends the loop, and a partly read column list must not be judged.
    if (rc != SQLITE_DONE) return false;
    // The count is needed too: a table with only the first two columns would leave `exact` true.
    if (exact && count == std::size(expected)) {
        out = Shape::kExact;
        return true;
    }
    out = named == std::size(expected) ? Shape::kSameColumns : Shape::kOther;
    return true;
}

}  // namespace fp::prefs_sql
