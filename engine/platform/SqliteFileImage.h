#pragma once
// A saved SQLite file as its readers would see it, copied into memory without opening the file
// for writing or touching any file beside it: the main file with the committed frames of its
// write-ahead log laid over it. Used to look at progress that cannot be opened normally (the
// file or folder is read-only, another process holds the lock, the file is damaged) and by
// --dump-prefs, which must change nothing.
#include <cstddef>
#include <string>
#include <vector>

namespace fp {

class SqliteFileImage {
public:
    enum class LogUse { kApply, kIgnore };

    // False with `error` set when the main file exists but cannot be read. A missing file reads
    // as an empty image. A log that is torn, empty or was written for another page size adds
    // nothing: exactly what SQLite would replay, and no more.
    static bool Read(const std::string& path, LogUse logUse, SqliteFileImage& out,
                     std::string& error);

    const std::vector<unsigned char>& Bytes() const { return bytes_; }
    bool Exists() const { return exists_; }
    // Committed log frames were laid over the main file.
    bool LogApplied() const { return logApplied_; }
    // Empty when the header is sound; otherwise what is wrong with it.
    std::string HeaderFault() const;
    // Rewrites the header fields SQLite needs before it reads any page (magic, version bytes,
    // payload fractions, schema format, text encoding) and marks the image as a plain
    // (rollback) file, which an in-memory database requires.
    void MakeReadable();

private:
    std::vector<unsigned char> bytes_;
    bool exists_ = false;
    bool logApplied_ = false;
};

}  // namespace fp
