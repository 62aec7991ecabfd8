/*
 * Stores numbers and strings in the shared preference store. A number is written under GetKey as
 * text from GetValue or GetLongValue, and read back under the same key by ReadWrapped, which uses
 * only the part after the "$". Strings bypass both steps. Since the key contains a hash of the
 * name, the UTF-16 conversion and the hash are part of the stored format: a change in either would
 * make existing values unreachable.
 */
#include "game/gameflow/VellPrefs.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/platform/Preferences.h"

namespace fp {
namespace {

std::vector<std::uint16_t> ToUtf16(const std::string& utf8) {
    std::vector<std::uint16_t> units;
    // The byte count is an upper bound on the units: even a four-byte character yields only two.
    units.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        // This stays the result for an invalid lead byte or a failed sequence; one byte is then
        // consumed and decoding resumes at the next.
        std::uint32_t cp = 0xFFFD;
        std::size_t length = 1;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b < 0xE0) {
            length = 2;
        } else if (b >= 0xE0 && b < 0xF0) {
            length = 3;
        } else if (b >= 0xF0 && b < 0xF5) {
            length = 4;
        }
        if (length > 1) {
            bool valid = i + length <= n;
            // The shift leaves just the payload bits of the lead byte: 0x1F for length 2, 0x0F for
            // 3 and 0x07 for 4.
            std::uint32_t value = b & (0x7F >> length);
            for (std::size_t k = 1; valid && k < length; ++k) {
                if ((s[i + k] & 0xC0) != 0x80) valid = false;
                value = (value << 6) | (s[i + k] & 0x3F);
            }
            // Overlong forms, surrogates and values past U+10FFFF are not characters.
            static const std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
            if (valid && value >= kMinimum[length] && value <= 0x10FFFF &&
                !(value >= 0xD800 && value <= 0xDFFF)) {
                cp = value;
            } else {
                length = 1;
            }
        }
        if (cp >= 0x10000) {
            // Characters above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, which gives
            // 0xD83D and 0xDE00.
            cp -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(cp));
        }
        i += length;
    }
    return units;
}

// Decimal text with optional surrounding blanks and sign; false when it does not fit.
template <typename Int>
bool ParseDecimal(const std::string& text, Int& out) {
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    if (*begin == '\0') return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE would
    // otherwise reject a good number.
    errno = 0;
    long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    // Needed for types narrower than long long: 2147483648 parses, but does not fit a 32-bit int.
    // `out` is untouched on every failure.
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return false;
    out = static_cast<Int>(value);
    return true;
}

// The number after the first "$"; 0 for a value with no "$" or a number that does not parse.
template <typename Int>
Int ReadWrapped(const std::string& stored) {
    // "42$42" gives 42, and a second "$" would end the number. A result of 0 can therefore mean a
    // stored zero or text that could not be read.
    std::size_t first = stored.find('$');
    if (first == std::string::npos) return 0;
    std::size_t second = stored.find('$', first + 1);
    std::string part = stored.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                           : second - first - 1);
    Int value = 0;
    return ParseDecimal(part, value) ? value : 0;
}

}  // namespace

std::int32_t VellPrefs::StringHash(const std::string& utf8) {
    std::vector<std::uint16_t> units = ToUtf16(utf8);
    // Units at even indices feed h1 and those at odd indices h2. The arithmetic is unsigned so
    // that overflow wraps modulo 2^32, which signed integers do not guarantee.
    std::uint32_t h1 = 5381, h2 = 5381;
    for (std::size_t i = 0; i < units.size(); i += 2) {
        if (units[i] == 0) break;
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

// A value from 0 to 2147483647 hashes to itself, while -1 gives 0 because its two halves are equal
// and cancel out.
std::int32_t VellPrefs::LongHash(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                     static_cast<std::uint32_t>(bits >> 32));
}

// For "A" the hash is 372029405, so the stored key is "372029405A".
std::string VellPrefs::GetKey(const std::string& key) { return std::to_string(StringHash(key)) + key; }

// An int serves as its own hash, so the number appears twice: -7 becomes "-7$-7".
std::string VellPrefs::GetValue(int value) {
    return std::to_string(value) + "$" + std::to_string(value);
}

std::string VellPrefs::GetLongValue(std::int64_t value) {
    return std::to_string(LongHash(value)) + "$" + std::to_string(value);
}

void VellPrefs::SetInt(const std::string& key, int value) {
    PreferenceStore& store = Preferences::Shared();
    store.SetString(GetKey(key), GetValue(value));
    store.Save();
}

// Ints and longs share one key per name, so a long written there is visible here too; 3000000000
// does not fit an int and reads as 0.
int VellPrefs::GetInt(const std::string& key) {
    return ReadWrapped<int>(Preferences::Shared().GetString(GetKey(key), ""));
}

void VellPrefs::SetLong(const std::string& key, std::int64_t value) {
    PreferenceStore& store = Preferences::Shared();
    store.SetString(GetKey(key), GetLongValue(value));
    store.Save();
}

std::int64_t VellPrefs::GetLong(const std::string& key) {
    return ReadWrapped<std::int64_t>(Preferences::Shared().GetString(GetKey(key), ""));
}

// The key has no hash prefix, so a string and a number saved under the same name occupy separate
// entries.
void VellPrefs::SetString(const std::string& key, const std::string& value) {
    PreferenceStore& store = Preferences::Shared();
    store.SetString(key, value);
    store.Save();
}

std::string VellPrefs::GetString(const std::string& key) {
    return Preferences::Shared().GetString(key, "");
}

// Clears the whole shared store, including entries written to it without this class.
void VellPrefs::Reset() {
    PreferenceStore& store = Preferences::Shared();
    store.DeleteAll();
    store.Save();
}

}  // namespace fp
