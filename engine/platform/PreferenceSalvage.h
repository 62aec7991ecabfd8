#pragma once
// Reads every preference that reads back valid from a saved file, however damaged, and says
// what was wrong and how much was dropped. It reads an in-memory copy (SqliteFileImage), so the
// file is never changed: the store uses it to carry what is good out of a file it sets aside,
// or to show progress it cannot write, and --dump-prefs to look without touching anything.
#include <cstddef>
#include <string>

#include "engine/platform/PreferenceTable.h"
#include "engine/platform/SqliteFileImage.h"

namespace fp {

struct PreferenceReadout {
    PreferenceTable rows;
    std::size_t kept = 0;
    // Rows found but invalid, duplicated, or listed by the key index but unreadable.
    std::size_t dropped = 0;
    // Empty when the file is sound (or missing); otherwise why it cannot serve as the store.
    std::string damage;
    // Set when the file could not be read at all (no permission, I/O error).
    std::string readError;
    bool hasTable = false;
};

class PreferenceSalvage {
public:
    // The file and its write-ahead log as SQLite would read them. When that view is damaged or
    // has lost the prefs table but the main file alone is sound, the log was not written for
    // this file: it is left out and the readout names it as the damage.
    static PreferenceReadout Read(const std::string& path);
    static PreferenceReadout ReadImage(SqliteFileImage image);
};

}  // namespace fp
