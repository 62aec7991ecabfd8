/*
 * Tests the preference stores against memory and against SQLite files. Typed tests run the same
 * checks on both kinds, before and after a reload. The remaining tests work on the SQLite file
 * itself: what a save commits, how damaged files are set aside and their readable rows carried
 * over, and how a store behaves while it cannot write. Damage is done through a second connection
 * or by editing raw bytes after the store is closed, because an open store keeps recent rows in
 * the write-ahead log. Cases that change rights or limits run in a forked child.
 */
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceMemoryStore.h"
#include "engine/platform/PreferenceSalvage.h"
#include "engine/platform/PreferenceSqliteStore.h"
#include "engine/platform/Preferences.h"

namespace fp {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A fresh folder per test; the store is pointed at a child that does not exist yet, so every
// test also covers folder creation.
class TempFolder {
public:
    // mkdtemp creates root_ and fills in the X characters inside pattern; data_ is just a path
    // until a store or a test creates it.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "fp-prefs-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        data_ = (root_ / "data").string();
    }
    ~TempFolder() {
        // The overload with an error code does not throw, so a file that cannot be removed does
        // not end the run from inside a destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const std::string& Data() const { return data_; }
    std::string File(const std::string& name) const { return (fs::path(data_) / name).string(); }

private:
    fs::path root_;
    std::string data_;
};

// Prefix and number joined by appending: GCC 12 at -O3 reports a false -Wrestrict overlap for
// `"text" + std::to_string(n)`, which inserts at the front of the temporary.
std::string Numbered(std::string_view prefix, long long number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

// A file that cannot be opened reads as an empty string, so tests that need the content check
// separately that there is some.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file when
// this returns. The parent folder has to exist.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A second, independent connection: sees only what the store has committed.
class RawDb {
public:
    // sqlite3_open creates a missing database on first use; the damage helpers rely on this to
    // build files of their own. Copying is disabled because each object closes its handle.
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const char* sql) {
        // A failed ASSERT leaves Exec but not the calling test, which goes on with the failure
        // recorded.
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    // Returns every value as text, with SQL NULL shown as the word NULL. A statement that fails to
    // prepare records a failure and gives no rows; finalizing a null statement does nothing.
    std::vector<std::vector<std::string>> Query(const char* sql) {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                // SQLite owns the text and may reuse it at the next step, so it is copied here.
                row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

// Keeps the order of Entries(), which lets the tests check the sorting too.
std::vector<std::string> Keys(const PreferenceStore& store) {
    std::vector<std::string> keys;
    for (const PreferenceEntry& entry : store.Entries()) keys.push_back(entry.key);
    return keys;
}

// Sets the value field that belongs to the kind and leaves the others at their defaults; the float
// and string versions below do the same.
PreferenceEntry IntEntry(std::string key, int value) {
    PreferenceEntry entry;
    entry.key = std::move(key);
    entry.kind = PreferenceKind::kInt;
    entry.intValue = value;
    return entry;
}
PreferenceEntry FloatEntry(std::string key, float value) {
    PreferenceEntry entry;
    entry.key = std::move(key);
    entry.kind = PreferenceKind::kFloat;
    entry.floatValue = value;
    return entry;
}
PreferenceEntry StringEntry(std::string key, std::string value) {
    PreferenceEntry entry;
    entry.key = std::move(key);
    entry.kind = PreferenceKind::kString;
    entry.stringValue = std::move(value);
    return entry;
}

// ---- Semantics shared by every store ----------------------------------------------------------

struct MemoryMaker {
    std::unique_ptr<PreferenceStore> Open() { return std::make_unique<MemoryPreferenceStore>(); }
    // There is nothing to load back from, so the same store stays and the shared checks simply run
    // on it twice.
    void Reopen(std::unique_ptr<PreferenceStore>&) {}
};

struct SqliteMaker {
    std::unique_ptr<PreferenceStore> Open() { return SqlitePreferenceStore::Open(folder.Data()); }
    void Reopen(std::unique_ptr<PreferenceStore>& store) {
        // Saved explicitly because the destructor cannot report a failure. The old store is
        // destroyed before the new one opens, so the reload reads from disk and two stores do not
        // share the file.
        EXPECT_TRUE(store->Save());
        store.reset();
        store = Open();
    }
    TempFolder folder;
};

template <typename Maker>
class PreferenceStoreTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so the bodies may dereference
    // store_ without a check.
    void SetUp() override { ASSERT_NE(store_, nullptr); }

    // Runs the checks on the live store, then on the store loaded back from what it wrote.
    template <typename Check>
    void CheckNowAndAfterReopen(Check check) {
        {
            SCOPED_TRACE("live store");
            check(*store_);
        }
        // For SQLite this destroys the store and builds another. A reference to *store_ taken
        // before the call is dangling afterwards, so tests that go on have to fetch a new one.
        maker_.Reopen(store_);
        ASSERT_NE(store_, nullptr);
        SCOPED_TRACE("reopened store");
        check(*store_);
    }

    // The order of these two members matters: store_ is initialized through maker_, and it is
    // destroyed first, while the folder that maker_ owns still exists.
    Maker maker_;
    std::unique_ptr<PreferenceStore> store_ = maker_.Open();
};

struct MakerNames {
    template <typename T>
    static std::string GetName(int) {
        // Labels the typed tests Memory and Sqlite in the test output, where a plain index would
        // stand otherwise.
        return std::is_same_v<T, MemoryMaker> ? "Memory" : "Sqlite";
    }
};
using Makers = ::testing::Types<MemoryMaker, SqliteMaker>;
TYPED_TEST_SUITE(PreferenceStoreTest, Makers, MakerNames);

TYPED_TEST(PreferenceStoreTest, MissingKeysReadAsTheDefault) {
    PreferenceStore& store = *this->store_;
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", -7), -7);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_THAT(store.Entries(), IsEmpty());
}

TYPED_TEST(PreferenceStoreTest, ValuesOfEveryTypeRoundTripExactly) {
    // The ends of each range show narrowing on the way to disk and back. A float survives SQLite's
    // 8-byte REAL unchanged, the smallest denormal and infinity included.
    const std::vector<int> ints = {0, -1, INT_MIN, INT_MAX};
    const std::vector<float> floats = {0.1f, -0.5f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity()};
    // The length 10 counts the NUL (3 + 1 + 6), so the part behind it belongs to the value.
    const std::vector<std::string> strings = {"", "snow", std::string("nul\0inside", 10),
                                              std::string(100000, 'x')};
    PreferenceStore& store = *this->store_;
    for (size_t i = 0; i < ints.size(); ++i) store.SetInt(Numbered("i", i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store.SetFloat(Numbered("f", i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) {
        store.SetString(Numbered("s", i), strings[i]);
    }
    this->CheckNowAndAfterReopen([&](PreferenceStore& s) {
        for (size_t i = 0; i < ints.size(); ++i) {
            // The default 12345 is not among the saved values, so a key that got lost cannot pass
            // for a match.
            EXPECT_EQ(s.GetInt(Numbered("i", i), 12345), ints[i]) << i;
        }
        for (size_t i = 0; i < floats.size(); ++i) {
            EXPECT_EQ(s.GetFloat(Numbered("f", i), 12345.0f), floats[i]) << i;
        }
        for (size_t i = 0; i < strings.size(); ++i) {
            EXPECT_EQ(s.GetString(Numbered("s", i), "default"), strings[i]) << i;
        }
    });
}

// Each value is some form of 42, which a lenient store could convert to any of the three types;
// the defaults must come back instead. HasKey still answers true, because it asks about the key
// and not the type.
TYPED_TEST(PreferenceStoreTest, ValueOfAnotherTypeReadsAsTheDefaultWithoutConverting) {
    PreferenceStore& store = *this->store_;
    store.SetInt("int", 42);
    store.SetFloat("float", 42.0f);
    store.SetString("string", "42");
    this->CheckNowAndAfterReopen([](PreferenceStore& s) {
        EXPECT_EQ(s.GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(s.GetString("int", "d"), "d");
        EXPECT_EQ(s.GetInt("float", -1), -1);
        EXPECT_EQ(s.GetString("float", "d"), "d");
        EXPECT_EQ(s.GetInt("string", -1), -1);
        EXPECT_EQ(s.GetFloat("string", -1.0f), -1.0f);
        EXPECT_TRUE(s.HasKey("int") && s.HasKey("float") && s.HasKey("string"));
    });
}

TYPED_TEST(PreferenceStoreTest, SettingAnotherTypeReplacesValueAndType) {
    this->store_->SetInt("a", 1);
    this->store_->SetString("b", "text");
    this->store_->SetFloat("c", 9.5f);
    this->CheckNowAndAfterReopen([](PreferenceStore&) {});  // replace rows already on disk
    // Fetched after the reopening above, which replaced the store.
    PreferenceStore& store = *this->store_;
    store.SetString("a", "now text");
    store.SetFloat("b", 0.25f);
    store.SetInt("c", 3);
    this->CheckNowAndAfterReopen([](PreferenceStore& s) {
        // Entries() is sorted by key, and each key appears once with its new kind, so the earlier
        // row was replaced and not joined by a second one.
        EXPECT_THAT(s.Entries(), ElementsAre(StringEntry("a", "now text"), FloatEntry("b", 0.25f),
                                             IntEntry("c", 3)));
        EXPECT_EQ(s.GetInt("a", -1), -1);
        EXPECT_EQ(s.GetString("b", "d"), "d");
        EXPECT_EQ(s.GetFloat("c", -1.0f), -1.0f);
    });
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
    PreferenceStore& store = *this->store_;
    // Set out of order, so the sorted keys at the end cannot come from the order of insertion.
    store.SetInt("c", 3);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("d", 4);
    this->CheckNowAndAfterReopen([](PreferenceStore&) {});  // the deletes below hit saved rows
    PreferenceStore& reopened = *this->store_;
    reopened.DeleteKey("b");
    // Deleting a key that is not there has to be harmless.
    reopened.DeleteKey("absent");
    reopened.DeleteKey("d");
    // Delete and set of the same key fall into one save; the later one has to win.
    reopened.SetString("d", "back");
    this->CheckNowAndAfterReopen([](PreferenceStore& s) {
        EXPECT_THAT(Keys(s), ElementsAre("a", "c", "d"));
        EXPECT_FALSE(s.HasKey("b"));
        EXPECT_EQ(s.GetInt("b", -1), -1);
        EXPECT_EQ(s.GetString("d"), "back");
    });
}

TYPED_TEST(PreferenceStoreTest, DeleteAllClearsSavedAndPendingKeysButNotLaterOnes) {
    this->store_->SetInt("saved", 1);
    this->CheckNowAndAfterReopen([](PreferenceStore&) {});
    PreferenceStore& store = *this->store_;
    store.SetInt("pending", 2);
    // Has to clear a row already on disk and a change not yet saved. The key set after it belongs
    // to the same save, so the wipe must be written before that key.
    store.DeleteAll();
    EXPECT_THAT(store.Entries(), IsEmpty());
    store.SetFloat("after", 0.5f);
    this->CheckNowAndAfterReopen([](PreferenceStore& s) {
        EXPECT_THAT(s.Entries(), ElementsAre(FloatEntry("after", 0.5f)));
        EXPECT_FALSE(s.HasKey("saved"));
        EXPECT_FALSE(s.HasKey("pending"));
    });
}

TYPED_TEST(PreferenceStoreTest, KeysMayHoldQuotesNonAsciiNulAndBeEmpty) {
    const std::vector<std::string> keys = {
        "",  // sorts first
        std::string("a\0b", 3),
        "it's \"\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80\" key",
        "x'); DROP TABLE prefs; --",
    };
    PreferenceStore& store = *this->store_;
    // This key equals the second one up to its NUL. A store that treated keys as C strings would
    // merge the two.
    store.SetString("a", "plain a, not the NUL key");
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 10);
    this->CheckNowAndAfterReopen([&](PreferenceStore& s) {
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_TRUE(s.HasKey(keys[i])) << i;
            EXPECT_EQ(s.GetInt(keys[i]), static_cast<int>(i) + 10) << i;
        }
        EXPECT_EQ(s.GetString("a"), "plain a, not the NUL key");
        // The order is by bytes: the empty key, then a, then a followed by a NUL, then the keys
        // that start with i and x.
        EXPECT_THAT(Keys(s), ElementsAre(keys[0], "a", keys[1], keys[2], keys[3]));
    });
}

TYPED_TEST(PreferenceStoreTest, NanIsRefusedAndDoesNotBlockSaving) {
    PreferenceStore& store = *this->store_;
    store.SetFloat("speed", 1.5f);
    LogCapture log;
    // SQLite stores NaN as NULL, which the NOT NULL on the value column rejects, and that would
    // fail the save. The setter therefore refuses it with a warning: speed keeps 1.5 and fresh is
    // not created.
    store.SetFloat("speed", std::nanf(""));
    store.SetFloat("fresh", std::nanf(""));
    EXPECT_EQ(log.Count(LogLevel::kWarning), 2);
    this->CheckNowAndAfterReopen([](PreferenceStore& s) {
        EXPECT_EQ(s.GetFloat("speed"), 1.5f);
        EXPECT_FALSE(s.HasKey("fresh"));
    });
    EXPECT_EQ(log.Count(LogLevel::kError), 0);
}

TYPED_TEST(PreferenceStoreTest, ToJsonWritesTypedValuesByKey) {
    PreferenceStore& store = *this->store_;
    EXPECT_EQ(store.ToJson(), "{}");
    store.SetFloat("ratio", 0.1f);
    store.SetString("name", "say \"hi\"");
    store.SetInt("count", 3);
    store.SetFloat("whole", 2.0f);
    // Keys come out sorted, whatever the order they were set in. 0.1 is written in its short form,
    // not with the digits of the nearest double, and 2.0 keeps its decimal point, so a whole float
    // still differs from an int.
    EXPECT_EQ(store.ToJson(), R"({"count":3,"name":"say \"hi\"","ratio":0.1,"whole":2.0})");
}

// ---- The on-disk store ---------------------------------------------------------------------

class SqliteStoreTest : public ::testing::Test {
protected:
    // Tests call this again after a reset to see what is on disk. Other than in the typed tests,
    // the result may be null and is for the test to check.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        return SqlitePreferenceStore::Open(folder_.Data());
    }
    std::string DbPath() const { return folder_.File("prefs.sqlite3"); }

    TempFolder folder_;
};

TEST_F(SqliteStoreTest, SaveCommitsAndTheDestructorFlushesTheRest) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Path(), DbPath());
    store->SetInt("level", 4);
    ASSERT_TRUE(store->Save());
    // Left unsaved on purpose: the second connection below must not see it, yet the destructor has
    // to write it.
    store->SetString("name", "fox");
    {
        RawDb raw(DbPath());
        EXPECT_EQ(raw.Query("SELECT key FROM prefs"),
                  (std::vector<std::vector<std::string>>{{"level"}}));
    }
    store.reset();

    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_THAT(store->Entries(), ElementsAre(IntEntry("level", 4), StringEntry("name", "fox")));
    EXPECT_FALSE(store->RecoveredFromDamage());
}

TEST_F(SqliteStoreTest, SaveWithNothingPendingWritesNothing) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("level", 4);
    ASSERT_TRUE(store->Save());
    RawDb raw(DbPath());
    // data_version changes on a connection when another connection commits, so both readings have
    // to come from the same raw object.
    auto version = [&] { return raw.Query("PRAGMA data_version"); };
    const auto before = version();

    EXPECT_TRUE(store->Save());
    // Removing an absent key leaves nothing to write, so the following save must not commit
    // either.
    store->DeleteKey("absent");
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(version(), before);

    // Counter-check: a real change has to move the version, or the equality above would prove
    // nothing.
    store->SetInt("level", 5);
    EXPECT_TRUE(store->Save());
    EXPECT_NE(version(), before);
}

TEST_F(SqliteStoreTest, FileHasTheAgreedSchemaAndSqliteTypes) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("i", 7);
    store->SetFloat("f", 0.5f);
    store->SetString("s", "text");
    ASSERT_TRUE(store->Save());

    RawDb raw(DbPath());
    using Rows = std::vector<std::vector<std::string>>;
    // Compares the stored statement letter by letter, so even a change of spacing in the store's
    // CREATE TABLE shows up here.
    EXPECT_EQ(raw.Query("SELECT sql FROM sqlite_master WHERE type = 'table'"),
              (Rows{{"CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                     "CHECK (kind IN ('int','float','string')), value NOT NULL)"}}));
    // typeof tells how SQLite holds each value. The value column has no declared type, so nothing
    // is converted on the way in.
    EXPECT_EQ(raw.Query("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
              (Rows{{"f", "float", "real", "0.5"},
                    {"i", "int", "integer", "7"},
                    {"s", "string", "text", "text"}}));
    // The journal mode is recorded in the file, so a separate connection sees what the store
    // chose.
    EXPECT_EQ(raw.Query("PRAGMA journal_mode"), (Rows{{"wal"}}));
}

TEST_F(SqliteStoreTest, SaveFailureReportsFalseAndKeepsTheChanges) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("level", 1);
    store->SetInt("gone", 1);
    ASSERT_TRUE(store->Save());

    RawDb blocker(DbPath());
    // Holds the write lock from a second connection. In WAL mode others may still read, so the
    // store fails when it writes and not before.
    blocker.Exec("BEGIN EXCLUSIVE");
    store->SetInt("level", 2);
    store->DeleteKey("gone");
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(log.Count(LogLevel::kError), 1);
        EXPECT_TRUE(log.Contains(DbPath()));
    }
    // The failed save must not roll back the values in memory.
    EXPECT_EQ(store->GetInt("level"), 2);
    blocker.Exec("ROLLBACK");

    // Update and delete must both still be pending: after reopening, level is 2 and gone is
    // missing, without either having been repeated.
    EXPECT_TRUE(store->Save());
    store.reset();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_THAT(store->Entries(), ElementsAre(IntEntry("level", 2)));
}

TEST_F(SqliteStoreTest, UnusableFolderKeepsProgressInMemoryAndSavesOnceItIsFixed) {
    fs::create_directories(fs::path(folder_.Data()).parent_path());
    // A plain file takes the place of the folder, so creating the folder fails even for root, whom
    // permissions would not stop.
    WriteFile(folder_.Data(), "a file where the folder should be");
    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->SavingFails());
    store->SetInt("level", 2);
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("level"), 2);
    EXPECT_EQ(log.Count(LogLevel::kError), 1) << "said once, not at every save";

    fs::remove(folder_.Data());
    fs::create_directories(folder_.Data());
    // Save tries again to open the database, so it is enough to repair the folder; the same store
    // object carries its changes over.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->SavingFails());
    store.reset();
    EXPECT_EQ(Open()->GetInt("level"), 2);
}

// ---- Damaged files ---------------------------------------------------------------------------

struct DamageCase {
    const char* name;
    // Called when the folder exists but holds no database; each function creates the broken file
    // itself.
    void (*damage)(const std::string& dbPath);
};

// Writes a broken log next to the broken file, so the test can check that the two are set aside
// together.
void WriteGarbage(const std::string& dbPath) {
    WriteFile(dbPath, std::string(5000, '\x5A') + "not a database");
    WriteFile(dbPath + "-wal", "garbage log");
}

// 200 rows of over 100 bytes fill well over 8192 bytes. The inner block closes the store first,
// which folds the log into the main file that is edited below. The first 4096 bytes stay as they
// are, so the file still begins like a database and the damage appears further in.
void CorruptPages(const std::string& dbPath) {
    {
        auto store = SqlitePreferenceStore::Open(fs::path(dbPath).parent_path().string());
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 200; ++i) store->SetString(Numbered("key", i), std::string(100, 'v'));
    }
    std::string bytes = ReadFile(dbPath);
    ASSERT_GT(bytes.size(), 8192u);
    std::fill(bytes.begin() + 4096, bytes.end(), '\xA5');
    WriteFile(dbPath, bytes);
}

// A valid SQLite file whose prefs table lacks the kind column, so its row cannot be given a type.
void WrongShape(const std::string& dbPath) {
    RawDb raw(dbPath);
    raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('a', 1)");
}

// The layout has the right columns but no CHECK, and the single row claims to be an int while
// holding text. Nothing usable remains, so the store starts empty.
void MismatchedKind(const std::string& dbPath) {
    RawDb raw(dbPath);
    raw.Exec(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
        "value NOT NULL); INSERT INTO prefs VALUES('a', 'int', 'not a number')");
}

class DamagedFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(folder_.Data())) {
            std::string name = item.path().filename().string();
            if (name.rfind("prefs.sqlite3.damaged-", 0) == 0) names.push_back(name);
        }
        // A name sorts before the same name with a suffix, so the first element is the database
        // and its -wal file comes after it.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_P(DamagedFileTest, IsSetAsideAndTheStoreStartsFromDefaults) {
    fs::create_directories(folder_.Data());
    GetParam().damage(DbPath());
    // Read before Open, which moves the file away.
    const std::string damagedBytes = ReadFile(DbPath());
    const bool hadWal = fs::exists(DbPath() + "-wal");

    {
        LogCapture log;
        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->RecoveredFromDamage());
        EXPECT_THAT(store->Entries(), IsEmpty());
        // A recovery is reported in exactly one line, a warning and not an error, since the store
        // works afterwards.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::kWarning);

        const std::vector<std::string> aside = SetAsideFiles();
        ASSERT_FALSE(aside.empty());
        EXPECT_TRUE(log.Contains(aside[0])) << log.Lines()[0].text;
        // Compared inside EXPECT_TRUE, so a mismatch does not print thousands of raw bytes.
        EXPECT_TRUE(ReadFile(folder_.File(aside[0])) == damagedBytes) << "set aside as found";
        if (hadWal) {
            EXPECT_EQ(ReadFile(folder_.File(aside[0] + "-wal")), "garbage log");
        }

        // The fresh file has to be fully usable. The second half of the test opens it again and
        // expects neither a recovery nor a log line.
        store->SetInt("level", 3);
        EXPECT_TRUE(store->Save());
    }

    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->RecoveredFromDamage());
    EXPECT_THAT(log.Lines(), IsEmpty());
    EXPECT_EQ(store->GetInt("level"), 3);
}

// The case name becomes part of the test name, so it has to consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedFileTest,
                         ::testing::Values(DamageCase{"Garbage", WriteGarbage},
                                           DamageCase{"CorruptPages", CorruptPages},
                                           DamageCase{"WrongShape", WrongShape},
                                           DamageCase{"MismatchedKind", MismatchedKind}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, EarlierSetAsideFilesAreNeverOverwritten) {
    fs::create_directories(folder_.Data());
    const long now = static_cast<long>(std::time(nullptr));
    std::vector<std::string> earlier;
    // Set-aside names end in a time in seconds. Taking the names for now and the two seconds after
    // it forces a clash even if the clock ticks on before Open runs.
    for (long t = now; t <= now + 2; ++t) {
        earlier.push_back(Numbered("prefs.sqlite3.damaged-", t));
        WriteFile(folder_.File(earlier.back()), Numbered("earlier ", t));
    }
    WriteGarbage(DbPath());

    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->RecoveredFromDamage());
    for (const std::string& name : earlier) {
        EXPECT_EQ(ReadFile(folder_.File(name)), "earlier " + name.substr(name.rfind('-') + 1));
    }
    size_t holdingGarbage = 0;
    for (const auto& item : fs::directory_iterator(folder_.Data())) {
        // Adds 1 for each file that contains the marker from WriteGarbage. A total of 1 means that
        // the damaged file was moved, neither lost nor copied.
        holdingGarbage +=
            ReadFile(item.path().string()).find("not a database") != std::string::npos;
    }
    EXPECT_EQ(holdingGarbage, 1u);
}

// ---- Keeping what a damaged file still holds -------------------------------------------------

constexpr int kSavedRows = 86;

// The rows every salvage case starts from: ints, floats and strings long enough that the table
// spans several pages.
PreferenceEntry SavedRow(int i) {
    // Five characters and the NUL fit for the numbers used, 0 to 85. Two digits also make the keys
    // sort in the order of i.
    char key[8];
    std::snprintf(key, sizeof key, "row%02d", i);
    // The kinds take turns, so for example row00 is an int, row01 a float and row02 a string; the
    // damage functions pick their rows by this. The 28 string rows alone hold 28 * 400 = 11200
    // bytes.
    switch (i % 3) {
        case 0:
            return IntEntry(key, i * 1000);
        case 1:
            return FloatEntry(key, static_cast<float>(i) + 0.5f);
        default:
            return StringEntry(key, std::string(400, static_cast<char>('a' + i % 26)));
    }
}

// The store closes when this returns, which folds the log into the main file. The damage functions
// read and edit that file directly and depend on this.
void WriteSavedRows(const std::string& folder) {
    auto store = SqlitePreferenceStore::Open(folder);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < kSavedRows; ++i) {
        const PreferenceEntry row = SavedRow(i);
        if (row.kind == PreferenceKind::kInt) store->SetInt(row.key, row.intValue);
        if (row.kind == PreferenceKind::kFloat) store->SetFloat(row.key, row.floatValue);
        if (row.kind == PreferenceKind::kString) store->SetString(row.key, row.stringValue);
    }
    ASSERT_TRUE(store->Save());
}

struct Page {
    std::uint32_t number;
    // On a leaf page of this table one cell is one row, so this is also the number of rows lost
    // when the page is overwritten.
    int cells;
};

// SQLite keeps the numbers in its file high byte first: the bytes 01 02 read with width 2 give 1 *
// 256 + 2 = 258. The cast to unsigned char matters, since a negative char would set all the higher
// bits. The width may be at most 4.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The table's leaf pages in rowid order, read from its interior root page.
std::vector<Page> TableLeaves(const std::string& dbPath, std::uint32_t& pageSize) {
    std::uint32_t root = 0;
    {
        // Scoped, so the connection is closed before the file is read as plain bytes.
        RawDb raw(dbPath);
        root = static_cast<std::uint32_t>(
            std::stoul(raw.Query("SELECT rootpage FROM sqlite_master WHERE name = 'prefs'")[0][0]));
        pageSize = static_cast<std::uint32_t>(std::stoul(raw.Query("PRAGMA page_size")[0][0]));
    }
    const std::string bytes = ReadFile(dbPath);
    // Pages count from 1, so page 3 with 4096-byte pages starts at 8192. The 100-byte file header
    // lies on page 1, which belongs to the schema table, so no further offset is needed here.
    const std::size_t at = (root - 1) * std::size_t{pageSize};
    std::vector<Page> leaves;
    // A table small enough for one page has a leaf as its root and gives an empty list, which the
    // callers check for.
    if (static_cast<unsigned char>(bytes[at]) != 0x05) return leaves;  // not an interior page
    const int cells = static_cast<int>(BigEndian(bytes, at + 3, 2));
    std::vector<std::uint32_t> numbers;
    for (int i = 0; i < cells; ++i) {
        // The pointer array follows the 12-byte header of an interior page, two bytes per entry:
        // entry 2 lies at offset 12 + 4 = 16. Each entry is the offset of a cell within the page,
        // and the cell begins with the 4-byte number of its child page.
        numbers.push_back(BigEndian(bytes, at + BigEndian(bytes, at + 12 + 2 * i, 2), 4));
    }
    // The rightmost child has no cell of its own; its number is in the page header at offset 8. It
    // covers the highest row ids and so belongs at the end.
    numbers.push_back(BigEndian(bytes, at + 8, 4));
    for (std::uint32_t number : numbers) {
        const std::size_t leaf = (number - 1) * std::size_t{pageSize};
        // The children are taken to be leaves, which holds for a tree of two levels such as these
        // rows make. The cell count lies at offset 3, as on the root.
        leaves.push_back({number, static_cast<int>(BigEndian(bytes, leaf + 3, 2))});
    }
    return leaves;
}

// Overwrites a whole page, its header included, so nothing on it can be parsed. Page numbers count
// from 1.
void Scribble(const std::string& dbPath, std::uint32_t page, std::uint32_t pageSize) {
    std::string bytes = ReadFile(dbPath);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * pageSize), pageSize,
                '\xA5');
    WriteFile(dbPath, bytes);
}

// The test expects 86 minus the returned number of rows to survive and looks for logSays in the
// single warning, so both have to be exact.
struct SalvageCase {
    const char* name;
    // Damages the saved file; answers how many rows it made unreadable or invalid.
    int (*damage)(const std::string& dbPath);
    const char* logSays;
};

// Byte 47 is the lowest byte of the four-byte schema format number in the file header. The rows
// themselves are untouched, so none may be lost.
int HeaderByte47(const std::string& dbPath) {
    std::string bytes = ReadFile(dbPath);
    EXPECT_EQ(bytes[47], '\x04');
    bytes[47] = '\x05';  // schema format 5, which SQLite refuses as "unsupported file format"
    WriteFile(dbPath, bytes);
    return 0;
}

// SQLite accepts this because the value column has no type and the CHECK covers kind alone. 0 % 3
// is 0, so row00 is an int row.
int KindNotMatchingValue(const std::string& dbPath) {
    RawDb(dbPath).Exec("UPDATE prefs SET value = 'not a number' WHERE key = 'row00'");
    return 1;
}

// 5000000000 fits SQLite's 64-bit integers but is more than INT_MAX, 2147483647. The row has to be
// dropped, not cut down to some other number.
int IntBeyond32Bits(const std::string& dbPath) {
    RawDb(dbPath).Exec("UPDATE prefs SET value = 5000000000 WHERE key = 'row03'");
    return 1;
}

// 2 % 3 is 2, so row02 is a string row, and a blob is not accepted in place of text.
int BlobValue(const std::string& dbPath) {
    RawDb(dbPath).Exec("UPDATE prefs SET value = x'0102' WHERE key = 'row02'");
    return 1;
}

int NullForcedIn(const std::string& dbPath) {
    // NOT NULL cannot be switched off; loosen the declaration, write the NULL, restore it.
    {
        RawDb raw(dbPath);
        raw.Exec(
            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
            "replace(sql, 'value NOT NULL', 'value') WHERE name = 'prefs'");
    }
    {
        // A new connection reads the loosened declaration; the earlier one had already parsed the
        // strict one.
        RawDb raw(dbPath);
        raw.Exec("UPDATE prefs SET value = NULL WHERE key = 'row01'");
        // Puts NOT NULL back, so the file again declares the expected schema while row01 breaks
        // it.
        raw.Exec(
            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
            "replace(sql, 'value)', 'value NOT NULL)') WHERE name = 'prefs'");
    }
    return 1;
}

// The index behind the primary key repeats the keys, while the rows themselves lie in the table's
// own pages; all of them must survive. TableLeaves is called here for the page size.
int DamagedIndexPage(const std::string& dbPath) {
    std::uint32_t pageSize = 0, index = 0;
    TableLeaves(dbPath, pageSize);
    {
        RawDb raw(dbPath);
        index = static_cast<std::uint32_t>(
            std::stoul(raw.Query("SELECT rootpage FROM sqlite_master WHERE type = 'index'")[0][0]));
    }
    Scribble(dbPath, index, pageSize);
    return 0;
}

// Returns the cell count read before the page was overwritten. EXPECT_GE does not stop the
// function, so the empty list is handled separately.
int DamagedLastTablePage(const std::string& dbPath) {
    std::uint32_t pageSize = 0;
    const std::vector<Page> leaves = TableLeaves(dbPath, pageSize);
    EXPECT_GE(leaves.size(), 3u);
    if (leaves.empty()) return 0;
    Scribble(dbPath, leaves.back().number, pageSize);
    return leaves.back().cells;
}

// Readable pages lie on both sides of the damaged one, so the salvage has to go on after the gap
// and not stop at the first error.
int DamagedMiddleTablePage(const std::string& dbPath) {
    std::uint32_t pageSize = 0;
    const std::vector<Page> leaves = TableLeaves(dbPath, pageSize);
    EXPECT_GE(leaves.size(), 3u);
    if (leaves.size() < 3) return 0;
    Scribble(dbPath, leaves[1].number, pageSize);
    return leaves[1].cells;
}

int LogOfAnotherDatabase(const std::string& dbPath) {
    const std::string other = dbPath + ".other";
    {
        RawDb raw(other);
        raw.Exec(
            "PRAGMA journal_mode = WAL; CREATE TABLE notes(text); "
            "INSERT INTO notes VALUES(randomblob(3000))");
        // Copied while the connection is open: closing the last connection folds the log into its
        // database and deletes it.
        fs::copy_file(other + "-wal", dbPath + "-wal");
    }
    fs::remove(other);
    // The saved database itself is intact, so all rows have to come through and none may come from
    // the foreign log.
    return 0;
}

class SalvageTest : public SqliteStoreTest, public ::testing::WithParamInterface<SalvageCase> {};

TEST_P(SalvageTest, SetsTheFileAsideAndCarriesEveryRowThatReadsBack) {
    WriteSavedRows(folder_.Data());
    const int lost = GetParam().damage(DbPath());
    // Taken after the damage and before Open, to prove later that the set-aside file was not
    // altered.
    const std::string damagedBytes = ReadFile(DbPath());
    const int kept = kSavedRows - lost;

    {
        LogCapture log;
        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->RecoveredFromDamage());
        EXPECT_FALSE(store->SavingFails());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::kWarning);
        // For a case that loses one row this reads: kept 85 rows and dropped 1.
        const std::string counts =
            "kept " + std::to_string(kept) + " rows and dropped " + std::to_string(lost);
        EXPECT_TRUE(log.Contains(counts)) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(GetParam().logSays)) << log.Lines()[0].text;
        EXPECT_EQ(store->Entries().size(), static_cast<size_t>(kept));
    }
    // Kept rows are in the fresh file, exactly as saved; the damaged one is set aside as found.
    LogCapture log;
    // A second store reads from disk, so this shows that the kept rows were written to the new
    // file and not merely held in memory.
    auto store = Open();
    EXPECT_FALSE(store->RecoveredFromDamage());
    EXPECT_THAT(log.Lines(), IsEmpty());
    const std::vector<PreferenceEntry> entries = store->Entries();
    EXPECT_EQ(entries.size(), static_cast<size_t>(kept));
    for (const PreferenceEntry& entry : entries) {
        // The number in the key rebuilds the expected row: row07 gives 7, and SavedRow(7) is the
        // float 7.5.
        EXPECT_EQ(entry, SavedRow(std::stoi(entry.key.substr(3)))) << entry.key;
    }
    size_t setAside = 0;
    for (const auto& item : fs::directory_iterator(folder_.Data())) {
        const std::string name = item.path().filename().string();
        const bool sideFile =
            name.find("-wal") != std::string::npos || name.find("-shm") != std::string::npos;
        // A set-aside database may have -wal and -shm files with it that share its name; these are
        // skipped so that databases alone are counted.
        if (name.find(".damaged-") == std::string::npos || sideFile) continue;
        ++setAside;
        EXPECT_TRUE(ReadFile(item.path().string()) == damagedBytes) << name;
    }
    EXPECT_EQ(setAside, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SalvageTest,
    ::testing::Values(SalvageCase{"HeaderByte47", HeaderByte47, "unsupported file format"},
                      SalvageCase{"KindNotMatchingValue", KindNotMatchingValue,
                                  "holds text as kind 'int'"},
                      SalvageCase{"IntBeyond32Bits", IntBeyond32Bits, "beyond 32 bits"},
                      SalvageCase{"BlobValue", BlobValue, "holds blob as kind 'string'"},
                      SalvageCase{"NullForcedIn", NullForcedIn, "NULL value in prefs.value"},
                      SalvageCase{"DamagedIndexPage", DamagedIndexPage, "damaged"},
                      SalvageCase{"DamagedLastTablePage", DamagedLastTablePage, "damaged"},
                      SalvageCase{"DamagedMiddleTablePage", DamagedMiddleTablePage, "damaged"},
                      SalvageCase{"LogOfAnotherDatabase", LogOfAnotherDatabase,
                                  "write-ahead log does not belong"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, ALogWithoutItsFileIsSetAsideAndItsRowsKept) {
    std::string log;
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("level", 4);
        store->SetString("name", "fox");
        ASSERT_TRUE(store->Save());
        // Has to be read while the store is open, because closing it folds the log into the main
        // file and removes it.
        log = ReadFile(DbPath() + "-wal");
    }
    ASSERT_FALSE(log.empty());
    // From here on the rows exist in the log alone.
    fs::remove(DbPath());
    WriteFile(DbPath() + "-wal", log);

    LogCapture capture;
    auto store = Open();
    EXPECT_TRUE(store->RecoveredFromDamage());
    EXPECT_TRUE(capture.Contains("missing beside its write-ahead log"));
    EXPECT_TRUE(capture.Contains("kept 2 rows and dropped 0"));
    EXPECT_THAT(store->Entries(), ElementsAre(IntEntry("level", 4), StringEntry("name", "fox")));
    // Reset before reopening, so the second check reads the rows from the new file.
    store.reset();
    EXPECT_THAT(Open()->Entries(), ElementsAre(IntEntry("level", 4), StringEntry("name", "fox")));
}

// ---- Looking without touching ----------------------------------------------------------------

// Every file of a folder with its bytes and permissions.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With the error code, a folder that is missing or cannot be listed gives an empty map and no
    // exception.
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        const auto perms = static_cast<int>(fs::status(item.path()).permissions());
        // The permissions go in front of the bytes, so a mere change of rights also makes two
        // snapshots differ.
        files[item.path().filename().string()] =
            std::to_string(perms) + ":" + ReadFile(item.path().string());
    }
    return files;
}

TEST_F(SqliteStoreTest, ReadingForADumpChangesNoFileAndSeesTheRunningGamesLastSave) {
    auto game = Open();
    ASSERT_NE(game, nullptr);
    for (int i = 1; i <= 3; ++i) {
        game->SetInt("level", i);
        ASSERT_TRUE(game->Save());
    }
    // With the game still open, its saves are in the log beside the file. A reader that left the
    // log out could miss the last value.
    ASSERT_TRUE(fs::exists(DbPath() + "-wal"));
    const auto before = Snapshot(folder_.Data());
    PreferenceReadout seen = PreferenceSalvage::Read(DbPath());
    EXPECT_EQ(Snapshot(folder_.Data()), before);
    EXPECT_TRUE(seen.damage.empty()) << seen.damage;
    EXPECT_EQ(seen.rows.GetInt("level", 0), 3);
    // Closes the game's store, so the log is folded in before HeaderByte47 edits the main file.
    game.reset();

    // Damaged: read what can be read, move nothing.
    HeaderByte47(DbPath());
    const auto damaged = Snapshot(folder_.Data());
    seen = PreferenceSalvage::Read(DbPath());
    EXPECT_EQ(Snapshot(folder_.Data()), damaged);
    EXPECT_NE(seen.damage.find("unsupported file format"), std::string::npos) << seen.damage;
    EXPECT_EQ(seen.rows.GetInt("level", 0), 3);

    // Missing: nothing is created.
    const std::string missing = folder_.File("nowhere/prefs.sqlite3");
    seen = PreferenceSalvage::Read(missing);
    // A file that does not exist counts neither as damage nor as a read error; it simply has no
    // rows.
    EXPECT_TRUE(seen.damage.empty() && seen.readError.empty());
    EXPECT_FALSE(fs::exists(fs::path(missing).parent_path()));
}

// ---- Readable but not writable --------------------------------------------------------------

// What a child process saw, as name -> value; the parent checks it.
using Observations = std::map<std::string, std::string>;

// Runs `body` in a forked child and hands back what it observed. With `unprivileged`, a root
// test drops to the user nobody first, so file permissions bind it as they bind a player.
// Answers false, with `skip` set, when that is impossible here.
bool RunInChild(bool unprivileged, const std::function<void(Observations&)>& body,
                Observations& seen, std::string& skip) {
    int fds[2];
    if (pipe(fds) != 0) {
        skip = "no pipe";
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Child and parent each close the pipe end they do not use.
        close(fds[0]);
        Observations observed;
        const passwd* nobody = getpwnam("nobody");
        // Groups go first, then the group id, then the user id: once the user id is given up, the
        // process no longer has the right to change the others. The three-id calls also replace
        // the saved ids, so root cannot be regained.
        if (unprivileged && geteuid() == 0 &&
            (!nobody || setgroups(0, nullptr) != 0 ||
             setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
             setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)) {
            observed["skip"] = "cannot become the user nobody";
        } else {
            // A failed expectation in the child would be lost with its copy of the test state, so
            // the body records values and the parent checks them.
            body(observed);
        }
        std::string text;
        // One observation per line, so a value must not contain a line break. An equals sign
        // within a value does no harm, since the parent splits at the first one; names must not
        // contain any.
        for (const auto& [name, value] : observed) text += name + "=" + value + "\n";
        if (write(fds[1], text.data(), text.size()) < 0) _exit(1);
        // _exit skips destructors and exit handlers, so the child does not delete the temporary
        // folder the parent still uses, nor run the rest of the tests.
        _exit(0);
    }
    // Without this the parent would itself hold a write end open, and the read loop below would
    // not come to an end.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    // Reads to the end before waiting; a child blocked on a full pipe could not exit.
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) seen[line.substr(0, equals)] = line.substr(equals + 1);
    }
    if (seen.count("skip")) {
        skip = seen["skip"];
        return false;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
    return true;
}

std::string Said(bool value) {
    return value ? "yes" : "no";
}

struct ReadOnlyCase {
    const char* name;
    // Run as root on the saved folder: takes the rights away.
    void (*lock)(const std::string& folder, const std::string& dbPath);
    // Run in the child, as the player: gives them back; null when the player cannot.
    void (*unlock)(const std::string& folder, const std::string& dbPath);
};

// Makes the child's user the owner, so the owner bits set afterwards are those that bind it, and
// as owner it can later restore them itself.
void GiveToNobody(const std::string& folder, const std::string& dbPath) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return;
    EXPECT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    EXPECT_EQ(chown(dbPath.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
}

class ReadOnlyTest : public SqliteStoreTest, public ::testing::WithParamInterface<ReadOnlyCase> {
protected:
    void SetUp() override {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("level", 4);
        store->SetString("name", "fox");
        ASSERT_TRUE(store->Save());
        // Closing the store folds the log in, so each case locks a folder with a complete database
        // file.
        store.reset();
        // The parents of the folder must let the player through.
        for (fs::path p = folder_.Data(); p != p.root_path(); p = p.parent_path()) {
            // mkdtemp makes its folder private to its owner, which would shut out the user nobody.
            // The name test limits the change to the folders of this test and leaves the system's
            // temporary folder above them alone.
            if (p.string().find("fp-prefs-") != std::string::npos) {
                fs::permissions(p, fs::perms::owner_all | fs::perms::group_exec |
                                       fs::perms::others_exec | fs::perms::group_read |
                                       fs::perms::others_read);
            }
        }
    }
    void TearDown() override {
        // Root cleans up whatever the case left read-only.
        std::error_code ignored;
        // Adds the owner's rights back so that the folder's content can be deleted afterwards.
        fs::permissions(folder_.Data(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
};

TEST_P(ReadOnlyTest, ShowsTheProgressSaysOnceThatItIsNotSavedAndSavesOnceAllowed) {
    GetParam().lock(folder_.Data(), DbPath());
    // Taken after the lock, which itself changes the permissions that a snapshot records.
    const auto before = Snapshot(folder_.Data());
    const ReadOnlyCase c = GetParam();
    const std::string folder = folder_.Data(), dbPath = DbPath();
    Observations seen;
    std::string skip;
    const bool ran = RunInChild(
        true,
        [&](Observations& out) {
            LogCapture log;
            auto store = SqlitePreferenceStore::Open(folder);
            // Reading has to work although writing does not: the saved progress is shown, not the
            // defaults.
            out["level"] = std::to_string(store->GetInt("level"));
            out["name"] = store->GetString("name");
            out["failing"] = Said(store->SavingFails());
            store->SetInt("level", 5);
            out["saved"] = Said(store->Save());
            // A second attempt checks that the error is not logged again; the total recorded below
            // has to be 1.
            out["saved again"] = Said(store->Save());
            out["errors"] = std::to_string(log.Count(LogLevel::kError));
            // Neither opening nor the failed saves may leave a trace, such as a new log file or a
            // changed permission.
            out["untouched"] = Said(Snapshot(folder) == before);
            // Without a way to regain the rights, the case ends here; the parent tests the same
            // pointer before it looks for the later values.
            if (!c.unlock) return;
            c.unlock(folder, dbPath);
            out["saved once allowed"] = Said(store->Save());
            out["failing once allowed"] = Said(store->SavingFails());
            store.reset();
            auto reopened = SqlitePreferenceStore::Open(folder);
            out["level after reopening"] = std::to_string(reopened->GetInt("level"));
            // The child did not change this key, so it shows that regaining the rights did not
            // cost the rows that were already saved.
            out["name after reopening"] = reopened->GetString("name");
        },
        seen, skip);
    // Skipped and not failed, for instance where the user nobody does not exist.
    if (!ran) GTEST_SKIP() << skip;
    EXPECT_EQ(seen["level"], "4");
    EXPECT_EQ(seen["name"], "fox");
    EXPECT_EQ(seen["failing"], "yes");
    EXPECT_EQ(seen["saved"], "no");
    EXPECT_EQ(seen["saved again"], "no");
    EXPECT_EQ(seen["errors"], "1");
    EXPECT_EQ(seen["untouched"], "yes");
    if (c.unlock) {
        EXPECT_EQ(seen["saved once allowed"], "yes");
        EXPECT_EQ(seen["failing once allowed"], "no");
        EXPECT_EQ(seen["level after reopening"], "5");
        EXPECT_EQ(seen["name after reopening"], "fox");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rights, ReadOnlyTest,
    ::testing::Values(
        ReadOnlyCase{"ReadOnlyFolder",
                     [](const std::string& folder, const std::string& db) {
                         GiveToNobody(folder, db);
                         // The file stays writable, but the folder takes no new files, and WAL
                         // mode needs its -wal and -shm files beside the database.
                         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                     },
                     [](const std::string& folder, const std::string&) {
                         fs::permissions(folder, fs::perms::owner_all);
                     }},
        ReadOnlyCase{"ReadOnlyFile",
                     [](const std::string& folder, const std::string& db) {
                         GiveToNobody(folder, db);
                         // The reverse of the case above: the folder accepts new files while the
                         // database refuses writes.
                         fs::permissions(db, fs::perms::owner_read);
                     },
                     [](const std::string&, const std::string& db) {
                         fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
                     }},
        // Damaged, so it must be set aside, which the folder does not allow yet.
        ReadOnlyCase{"DamagedInAReadOnlyFolder",
                     [](const std::string& folder, const std::string& db) {
                         // The rows are intact behind an unusable header, so the store has to show
                         // them even though it cannot yet move the file.
                         HeaderByte47(db);
                         GiveToNobody(folder, db);
                         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                     },
                     [](const std::string& folder, const std::string&) {
                         fs::permissions(folder, fs::perms::owner_all);
                     }},
        ReadOnlyCase{"SomeoneElsesFolder",
                     [](const std::string& folder, const std::string& db) {
                         // Ownership stays as it is, and others may look but not write. Someone
                         // who is not the owner cannot change permissions, hence the missing
                         // unlock.
                         fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read |
                                                     fs::perms::group_exec |
                                                     fs::perms::others_read |
                                                     fs::perms::others_exec);
                         fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::others_read);
                     },
                     nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, AnotherProcessHoldingTheLockDoesNotHideProgress) {
    {
        auto store = Open();
        store->SetInt("level", 4);
        ASSERT_TRUE(store->Save());
    }
    // Two pipes keep the processes in step: ready tells the test that the lock is held, and
    // release tells the holder to let go.
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        // Another program keeps the file locked after writing to it.
        sqlite3* db = nullptr;
        sqlite3_open(DbPath().c_str(), &db);
        // With locking_mode=EXCLUSIVE the connection keeps its lock after the COMMIT until it is
        // closed. The value 7 is thus committed while other connections are shut out.
        const int rc = sqlite3_exec(db,
                                    "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs "
                                    "SET value = 7 WHERE key = 'level'; COMMIT",
                                    nullptr, nullptr, nullptr);
        const char byte = rc == SQLITE_OK ? 'y' : 'n';
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        char ignored;
        // Blocks until the test writes a byte, which keeps the lock in place for as long as the
        // checks below need it.
        if (read(release[0], &ignored, 1) < 0) _exit(1);
        sqlite3_close(db);
        _exit(0);
    }
    char locked = 0;
    // Waits for the holder's answer, so that Open below is sure to meet the lock.
    ASSERT_EQ(read(ready[0], &locked, 1), 1);
    ASSERT_EQ(locked, 'y');

    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("level"), 7) << "the other program's committed write is shown";
    EXPECT_TRUE(store->SavingFails());
    store->SetInt("level", 8);
    // 8 has to stay pending and must survive until the lock is gone.
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(log.Count(LogLevel::kError), 1);

    ASSERT_EQ(write(release[1], "x", 1), 1);
    // The lock goes when the holder closes its connection. Waiting for its exit ensures this has
    // happened before Save tries again.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->SavingFails());
    store.reset();
    EXPECT_EQ(Open()->GetInt("level"), 8);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

TEST_F(SqliteStoreTest, AFileThatMayNotGrowKeepsTheChangesUntilItMay) {
    {
        auto store = Open();
        store->SetInt("level", 4);
        ASSERT_TRUE(store->Save());
    }
    const std::string folder = folder_.Data();
    Observations seen;
    std::string skip;
    // Run in a child because the limit applies to the whole process. File rights play no part
    // here, so the user is not changed.
    const bool ran = RunInChild(
        false,
        [&](Observations& out) {
            // A full disk, as far as this process is concerned: no file may pass 256 KiB.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlimit small{256 << 10, limit.rlim_max};
            // Lowers the soft limit to 256 * 1024 = 262144 bytes and leaves the hard limit alone,
            // so it can be raised again below. With SIGXFSZ ignored, a write beyond the limit
            // returns an error and does not kill the process.
            setrlimit(RLIMIT_FSIZE, &small);
            LogCapture log;
            auto store = SqlitePreferenceStore::Open(folder);
            // 1 << 20 is 1048576 bytes, four times what a file may hold here, so the save cannot
            // fit.
            store->SetString("journal", std::string(1 << 20, 'j'));
            out["saved"] = Said(store->Save());
            out["failing"] = Said(store->SavingFails());
            out["errors"] = std::to_string(log.Count(LogLevel::kError));
            setrlimit(RLIMIT_FSIZE, &limit);
            // No value is set again in between: the failed save has to have kept the change
            // pending.
            out["saved once allowed"] = Said(store->Save());
            store.reset();
            out["journal after reopening"] =
                std::to_string(SqlitePreferenceStore::Open(folder)->GetString("journal").size());
        },
        seen, skip);
    // Without a change of user, a missing pipe is the one reason for false, so this is a failure
    // and not a skip.
    ASSERT_TRUE(ran) << skip;
    EXPECT_EQ(seen["saved"], "no");
    EXPECT_EQ(seen["failing"], "yes");
    EXPECT_EQ(seen["errors"], "1");
    EXPECT_EQ(seen["saved once allowed"], "yes");
    EXPECT_EQ(seen["journal after reopening"], std::to_string(1 << 20));
}

// ---- The shared store and the data folder -----------------------------------------------------

TEST(PreferencesTest, SharedStoreCanBeSwappedAndRestored) {
    // Takes out the store the process was using, to be put back in the last line. Shared() creates
    // another when none is installed.
    std::unique_ptr<PreferenceStore> previous = Preferences::ReleaseShared();
    Preferences::Shared().SetInt("left behind", 1);

    auto mine = std::make_unique<MemoryPreferenceStore>();
    // Noted before the move, after which mine is null.
    PreferenceStore* installed = mine.get();
    Preferences::SetShared(std::move(mine));
    EXPECT_EQ(&Preferences::Shared(), installed);
    // The replaced store held this key; nothing may be carried over into the new one.
    EXPECT_FALSE(Preferences::Shared().HasKey("left behind"));

    EXPECT_EQ(Preferences::ReleaseShared().get(), installed);
    EXPECT_NE(&Preferences::Shared(), installed);
    EXPECT_THAT(Preferences::Shared().Entries(), IsEmpty());
    Preferences::SetShared(std::move(previous));
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = getenv(name);
            // An optional keeps an unset variable apart from an empty one, so TearDown can restore
            // either state.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            Set(name.c_str(), value ? value->c_str() : nullptr);
    }
    // A null value removes the variable, which setenv cannot do.
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataFolderTest, PrefersAbsoluteXdgDataHomeThenHome) {
    struct Case {
        const char* xdgDataHome;
        const char* expected;
    };
    // An unset, empty or relative XDG_DATA_HOME falls back to .local/share below HOME; a relative
    // path would depend on the working directory.
    const Case cases[] = {
        {"/xdg/data", "/xdg/data/lynx"},
        {nullptr, "/home/fox/.local/share/lynx"},
        {"", "/home/fox/.local/share/lynx"},
        {"relative/data", "/home/fox/.local/share/lynx"},
    };
    for (const Case& c : cases) {
        Set("XDG_DATA_HOME", c.xdgDataHome);
        Set("HOME", "/home/fox");
        EXPECT_EQ(DataFolder::Default("lynx"), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "unset");
    }
}

}  // namespace
}  // namespace fp
