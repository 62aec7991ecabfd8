#include "engine/platform/SqliteFileImage.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

namespace fp {
namespace {

constexpr std::size_t kHeaderSize = 100;
constexpr char kMagic[] = "SQLite format 3";  // with its terminating NUL: 16 bytes
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
// A consistent copy is one during which the log's header did not change; a writer that keeps
// restarting its log for this many reads in a row gets the last copy as it is.
constexpr int kReadAttempts = 5;
// Far beyond any progress file; a bigger one is not ours.
constexpr std::uintmax_t kMaxBytes = std::uintmax_t{512} << 20;

std::uint32_t BigEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}
std::uint32_t LittleEndian32(const unsigned char* p) {
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 |
           std::uint32_t{p[0]};
}
void PutBigEndian32(unsigned char* p, std::uint32_t value) {
    for (int i = 3; i >= 0; --i, value >>= 8) p[i] = static_cast<unsigned char>(value);
}

bool IsPageSize(std::uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// The main file's page size, or 0 when its header holds none.
std::uint32_t PageSize(const std::vector<unsigned char>& image) {
    if (image.size() < kHeaderSize) return 0;
    const std::uint32_t raw = std::uint32_t{image[16]} << 8 | image[17];
    const std::uint32_t size = raw == 1 ? 65536 : raw;
    return IsPageSize(size) ? size : 0;
}

// The log's running checksum over `bytes` (a multiple of 8), words in the log's byte order.
void Checksum(const unsigned char* bytes, std::size_t size, bool bigEndian, std::uint32_t& s0,
              std::uint32_t& s1) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        s0 += (bigEndian ? BigEndian32(bytes + i) : LittleEndian32(bytes + i)) + s1;
        s1 += (bigEndian ? BigEndian32(bytes + i + 4) : LittleEndian32(bytes + i + 4)) + s0;
    }
}

std::vector<unsigned char> LogHeader(const std::vector<unsigned char>& log) {
    if (log.size() < kLogHeaderSize) return {};
    return {log.begin(), log.begin() + kLogHeaderSize};
}

enum class ReadResult { kRead, kMissing, kFailed };

ReadResult ReadWhole(const std::string& path, std::vector<unsigned char>& out, std::string& error) {
    out.clear();
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT) return ReadResult::kMissing;
        error = "cannot read " + path + ": " + std::strerror(errno);
        return ReadResult::kFailed;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxBytes) {
        error = path + " is too large to be a progress file";
        return ReadResult::kFailed;
    }
    in.seekg(0);
    out.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), size);
    out.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = "cannot read " + path;
        return ReadResult::kFailed;
    }
    return ReadResult::kRead;
}

// Lays every committed frame of `log` over `image`. False when the log adds nothing.
bool ApplyLog(const std::vector<unsigned char>& log, std::vector<unsigned char>& image) {
    if (log.size() < kLogHeaderSize) return false;
    const std::uint32_t magic = BigEndian32(log.data());
    if ((magic & ~1u) != 0x377f0682u || BigEndian32(log.data() + 4) != 3007000u) return false;
    const bool bigEndian = magic & 1u;
    const std::uint32_t pageSize = BigEndian32(log.data() + 8);
    if (!IsPageSize(pageSize)) return false;
    // A log for other pages than the main file's was not written for it.
    const std::uint32_t mainPageSize = PageSize(image);
    if (!image.empty() && mainPageSize != pageSize) return false;

    std::uint32_t s0 = 0, s1 = 0;
    Checksum(log.data(), 24, bigEndian, s0, s1);
    if (s0 != BigEndian32(log.data() + 24) || s1 != BigEndian32(log.data() + 28)) return false;
    const std::uint32_t salt1 = BigEndian32(log.data() + 16);
    const std::uint32_t salt2 = BigEndian32(log.data() + 20);

    std::map<std::uint32_t, std::size_t> uncommitted;  // page number -> frame offset
    bool applied = false;
    const std::size_t frameSize = kFrameHeaderSize + pageSize;
    for (std::size_t at = kLogHeaderSize; at + frameSize <= log.size(); at += frameSize) {
        const unsigned char* frame = log.data() + at;
        const std::uint32_t page = BigEndian32(frame);
        const std::uint32_t pagesAfterCommit = BigEndian32(frame + 4);
        if (page == 0 || BigEndian32(frame + 8) != salt1 || BigEndian32(frame + 12) != salt2) {
            break;
        }
        Checksum(frame, 8, bigEndian, s0, s1);
        Checksum(frame + kFrameHeaderSize, pageSize, bigEndian, s0, s1);
        if (s0 != BigEndian32(frame + 16) || s1 != BigEndian32(frame + 20)) break;
        uncommitted[page] = at + kFrameHeaderSize;
        if (pagesAfterCommit == 0) continue;

        image.resize(std::size_t{pagesAfterCommit} * pageSize);
        for (const auto& [number, offset] : uncommitted) {
            if (number > pagesAfterCommit) continue;
            std::copy_n(log.begin() + static_cast<std::ptrdiff_t>(offset), pageSize,
                        image.begin() + static_cast<std::ptrdiff_t>((number - 1) * pageSize));
        }
        uncommitted.clear();
        applied = true;
    }
    return applied;
}

}  // namespace

bool SqliteFileImage::Read(const std::string& path, LogUse logUse, SqliteFileImage& out,
                           std::string& error) {
    const std::string logPath = path + "-wal";
    std::vector<unsigned char> logBefore, log, image;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        std::string ignored;
        if (logUse == LogUse::kApply) ReadWhole(logPath, logBefore, ignored);
        const ReadResult main = ReadWhole(path, image, error);
        if (main == ReadResult::kFailed) return false;
        out = SqliteFileImage();
        out.exists_ = main == ReadResult::kRead;
        if (logUse == LogUse::kIgnore) break;
        if (ReadWhole(logPath, log, ignored) != ReadResult::kRead) log.clear();
        // The writer restarts its log only after copying it into the main file; an unchanged
        // log header means the main file read above is the one this log applies to.
        if (LogHeader(log) == LogHeader(logBefore)) break;
    }
    if (logUse == LogUse::kApply && !log.empty()) {
        out.logApplied_ = ApplyLog(log, image);
        out.exists_ = out.exists_ || out.logApplied_;
    }
    out.bytes_ = std::move(image);
    return true;
}

std::string SqliteFileImage::HeaderFault() const {
    if (bytes_.empty()) return {};
    if (bytes_.size() < kHeaderSize || !std::equal(kMagic, kMagic + 16, bytes_.begin())) {
        return "not a database";
    }
    if (PageSize(bytes_) == 0) return "bad page size";
    if (bytes_[18] < 1 || bytes_[18] > 2 || bytes_[19] < 1 || bytes_[19] > 2) {
        return "unsupported file format version";
    }
    if (bytes_[21] != 64 || bytes_[22] != 32 || bytes_[23] != 32) return "bad payload fractions";
    const std::uint32_t schemaFormat = BigEndian32(bytes_.data() + 44);
    if (schemaFormat > 4) return "unsupported file format";
    const std::uint32_t encoding = BigEndian32(bytes_.data() + 56);
    if (encoding > 3) return "unknown text encoding";
    return {};
}

void SqliteFileImage::MakeReadable() {
    if (bytes_.size() < kHeaderSize) return;
    std::copy(kMagic, kMagic + 16, bytes_.begin());
    if (PageSize(bytes_) == 0) {
        // The page size that divides the file, largest first; the common one otherwise.
        std::uint32_t guess = 4096;
        for (std::uint32_t size = 65536; size >= 512; size /= 2) {
            if (bytes_.size() % size == 0) {
                guess = size;
                break;
            }
        }
        bytes_[16] = static_cast<unsigned char>(guess == 65536 ? 0 : guess >> 8);
        bytes_[17] = static_cast<unsigned char>(guess == 65536 ? 1 : guess & 0xff);
    }
    bytes_[18] = bytes_[19] = 1;
    bytes_[21] = 64;
    bytes_[22] = bytes_[23] = 32;
    if (BigEndian32(bytes_.data() + 44) > 4) PutBigEndian32(bytes_.data() + 44, 4);
    if (BigEndian32(bytes_.data() + 56) > 3) PutBigEndian32(bytes_.data() + 56, 1);
}

}  // namespace fp
