/*
 * Rebuilds a PreferenceReadout from the bytes of a prefs database that may be damaged. Read
 * chooses between two views of the file, with its log applied and without, and ReadImage evaluates
 * one view: it opens the bytes in memory, judges the header or pages, checks the table's shape,
 * then gathers rows. RowCollector carries its state across up to three passes, ascending,
 * descending and by index, so the scans must come before Finish, which moves the rows out. Within
 * ReadImage the first problem found becomes the damage text, and later steps fill it just when it
 * is still empty.
 */
#include "engine/platform/PreferenceSalvage.h"

#include <sqlite3.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "engine/platform/PreferenceRows.h"

namespace fp {
namespace {

using prefs_sql::ColumnText;
using prefs_sql::Prepare;
using prefs_sql::Statement;

// NOT INDEXED makes SQLite walk the table itself, so a broken key index cannot hide rows; lookup
// by rowid still works. The rowid is column 0, which is why Take decodes from column 1.
std::string RowQuery(const char* tail) {
    return std::string("SELECT rowid, ") + prefs_sql::kRowColumns + " FROM prefs NOT INDEXED " +
           tail;
}

// Collects rows by rowid from the scans below; a rowid is judged once.
class RowCollector {
public:
    explicit RowCollector(sqlite3* db) : db_(db) {}

    // Steps through `statement`, taking each row; stops at the first error (a damaged page)
    // or, when `stopAtSeen`, at a row already taken. False when it stopped at an error.
    bool Scan(sqlite3_stmt* statement, bool stopAtSeen) {
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const sqlite3_int64 rowid = sqlite3_column_int64(statement, 0);
            if (seen_.count(rowid)) {
                // The ascending scan took the rows below this one before it failed. If it stopped
                // after rowid 40, a descending scan that reaches 40 has nothing new ahead.
                if (stopAtSeen) return true;
                continue;
            }
            Take(statement, rowid);
        }
        if (rc == SQLITE_DONE) return true;
        NoteError(sqlite3_errmsg(db_));
        return false;
    }

    // The rowids the key index lists that no scan reached: each is looked up on its own, which
    // finds rows on sound pages between damaged ones.
    void FillFromIndexes() {
        Statement indexes;
        if (!Prepare(db_,
                     "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'prefs'",
                     indexes)) {
            return;
        }
        std::vector<std::string> names;
        while (sqlite3_step(indexes.get()) == SQLITE_ROW) {
            names.push_back(ColumnText(indexes.get(), 0));
        }
        const std::string byRowid = RowQuery("WHERE rowid = ?1");
        Statement lookup;
        if (!Prepare(db_, byRowid.c_str(), lookup)) return;
        for (const std::string& name : names) {
            // %w doubles any quote inside the index name. The query needs no column but the rowid,
            // which index entries hold, so it can list rows whose table pages are damaged.
            char* sql = sqlite3_mprintf("SELECT rowid FROM prefs INDEXED BY \"%w\"", name.c_str());
            Statement listed;
            const bool prepared = sql && Prepare(db_, sql, listed);
            sqlite3_free(sql);
            if (!prepared) continue;
            while (sqlite3_step(listed.get()) == SQLITE_ROW) {
                const sqlite3_int64 rowid = sqlite3_column_int64(listed.get(), 0);
                // Skipping known failures keeps a second index from looking up the same rowid
                // again.
                if (seen_.count(rowid) || unreadable_.count(rowid)) continue;
                sqlite3_bind_int64(lookup.get(), 1, rowid);
                if (sqlite3_step(lookup.get()) == SQLITE_ROW) {
                    Take(lookup.get(), rowid);
                } else {
                    // A lookup that finds no row and one that fails both land here, and Finish
                    // counts them as dropped.
                    unreadable_.insert(rowid);
                }
                // SQLite refuses to bind a new rowid until the statement is reset.
                sqlite3_reset(lookup.get());
            }
        }
    }

    // Call once, after the scans. The map yields rows in rowid order whatever pass found them, so
    // with one key at rowids 3 and 7 the row at 7 stays. Ten valid rows including that pair, two
    // invalid and one unreadable give kept 9 and dropped 4.
    void Finish(PreferenceReadout& out) {
        for (auto& [rowid, entry] : valid_) {
            if (out.rows.Has(entry.key)) ++out.dropped;  // a later row of the same key wins
            out.rows.Put(std::move(entry));
        }
        out.kept = out.rows.Entries().size();
        out.dropped += invalid_ + unreadable_.size();
        if (out.damage.empty()) out.damage = firstProblem_;
    }

private:
    void Take(sqlite3_stmt* statement, sqlite3_int64 rowid) {
        // Marked before decoding, so an invalid row met again by a later pass is not counted
        // twice.
        seen_.insert(rowid);
        PreferenceEntry entry;
        std::string why;
        if (prefs_sql::DecodeRow(statement, 1, entry, why)) {
            valid_.emplace(rowid, std::move(entry));
        } else {
            ++invalid_;
            NoteError(why);
        }
    }
    void NoteError(const std::string& problem) {
        if (firstProblem_.empty()) firstProblem_ = problem;
    }

    sqlite3* db_;
    std::set<sqlite3_int64> seen_, unreadable_;
    std::map<sqlite3_int64, PreferenceEntry> valid_;
    std::size_t invalid_ = 0;
    std::string firstProblem_;
};

// An in-memory database over a copy of the image; closes with this object.
class MemoryDatabase {
public:
    explicit MemoryDatabase(const std::vector<unsigned char>& bytes) {
        if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
        // SQLITE_DESERIALIZE_FREEONCLOSE hands the buffer to SQLite, which frees it with its own
        // allocator, even when deserializing fails. A zero size would yield null here; ReadImage
        // returns earlier for an empty image.
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
        if (!copy) return;
        std::memcpy(copy, bytes.data(), bytes.size());
        ready_ = sqlite3_deserialize(
                     db_, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                     static_cast<sqlite3_int64>(bytes.size()),
                     SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK;
    }
    ~MemoryDatabase() { sqlite3_close(db_); }
    MemoryDatabase(const MemoryDatabase&) = delete;
    MemoryDatabase& operator=(const MemoryDatabase&) = delete;

    // A failed open can still leave a handle that needs closing, so db_ is kept for the destructor
    // but hidden from callers.
    sqlite3* get() const { return ready_ ? db_ : nullptr; }

private:
    sqlite3* db_ = nullptr;
    bool ready_ = false;
};

// An empty result means sound; a check that cannot run returns SQLite's error text instead.
std::string QuickCheck(sqlite3* db) {
    Statement check;
    if (!Prepare(db, "PRAGMA quick_check", check)) return sqlite3_errmsg(db);
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return sqlite3_errmsg(db);
    const std::string verdict = prefs_sql::QuickCheckVerdict(check.get());
    return verdict == "ok" ? std::string() : verdict;
}

}  // namespace

PreferenceReadout PreferenceSalvage::ReadImage(SqliteFileImage image) {
    PreferenceReadout out;
    if (image.Bytes().empty()) return out;
    const std::string headerFault = image.HeaderFault();
    image.MakeReadable();
    MemoryDatabase memory(image.Bytes());
    sqlite3* db = memory.get();
    if (!db) {
        out.damage = headerFault.empty() ? "cannot be read as a database" : headerFault;
        return out;
    }
    out.damage = headerFault.empty() ? QuickCheck(db) : headerFault;

    prefs_sql::Shape shape;
    if (!prefs_sql::ReadShape(db, shape)) {
        if (out.damage.empty()) out.damage = sqlite3_errmsg(db);
        return out;
    }
    if (shape == prefs_sql::Shape::kMissing) return out;
    out.hasTable = true;
    if (shape != prefs_sql::Shape::kExact && out.damage.empty()) {
        out.damage = "the prefs table has the wrong columns";
    }
    // Without the expected columns no row can be decoded, so the whole count goes to dropped,
    // which stays 0 if counting fails.
    if (shape == prefs_sql::Shape::kOther) {
        Statement count;
        if (Prepare(db, "SELECT count(*) FROM prefs", count) &&
            sqlite3_step(count.get()) == SQLITE_ROW) {
            out.dropped = static_cast<std::size_t>(sqlite3_column_int64(count.get(), 0));
        }
        return out;
    }

    RowCollector collector(db);
    const std::string forwardSql = RowQuery("ORDER BY rowid");
    Statement forward;
    // A query that cannot be prepared counts as incomplete too, so the other passes are still
    // tried.
    bool complete =
        Prepare(db, forwardSql.c_str(), forward) && collector.Scan(forward.get(), false);
    if (!complete) {
        // Past a damaged page: the rows after it, from the other end, then any the index names.
        const std::string backwardSql = RowQuery("ORDER BY rowid DESC");
        Statement backward;
        if (Prepare(db, backwardSql.c_str(), backward)) collector.Scan(backward.get(), true);
        collector.FillFromIndexes();
    }
    collector.Finish(out);
    // Reached with no text when the ascending query could not be prepared, since that path records
    // no error.
    if (!complete && out.damage.empty()) out.damage = "damaged pages";
    return out;
}

PreferenceReadout PreferenceSalvage::Read(const std::string& path) {
    PreferenceReadout failed;
    SqliteFileImage withLog;
    if (!SqliteFileImage::Read(path, SqliteFileImage::LogUse::kApply, withLog, failed.readError)) {
        return failed;
    }
    // Must be read before the image is moved into ReadImage.
    const bool logApplied = withLog.LogApplied();
    PreferenceReadout viewed = ReadImage(std::move(withLog));
    if (!logApplied || (viewed.damage.empty() && viewed.hasTable)) return viewed;

    SqliteFileImage alone;
    if (!SqliteFileImage::Read(path, SqliteFileImage::LogUse::kIgnore, alone, failed.readError)) {
        return viewed;
    }
    PreferenceReadout mainOnly = ReadImage(std::move(alone));
    // A sound main file wins if it has the table, or if the view with the log was damaged. When
    // both views are sound but lack the table, the log is not blamed.
    if (mainOnly.damage.empty() && (mainOnly.hasTable || !viewed.damage.empty())) {
        mainOnly.damage = "its write-ahead log does not belong to it";
        if (!viewed.damage.empty()) mainOnly.damage += " (" + viewed.damage + ")";
        return mainOnly;
    }
    if (viewed.damage.empty()) return viewed;
    // Both views are damaged here, so the one with more rows wins; a tie, say 12 and 12, keeps the
    // view with the log.
    return viewed.kept >= mainOnly.kept ? viewed : mainOnly;
}

}  // namespace fp
