#pragma once
// The maker's thin wrapper over the preference store: integers and longs are kept as text
// "hash$value" under a key prefixed with the key's string hash. The format is what installed
// games already hold on disk, so it must not change. Every write saves at once.
#include <cstdint>
#include <string>

namespace fp {

class VellPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);
    static int GetActualValue(const std::string& key) { return GetInt(key); }
    static void SetLong(const std::string& key, std::int64_t value);
    static std::int64_t GetLong(const std::string& key);
    static std::int64_t GetActualLongValue(const std::string& key) { return GetLong(key); }
    // Strings are stored plain under the plain key.
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);

    // The stored key: the decimal hash of `key` immediately followed by `key`.
    static std::string GetKey(const std::string& key);
    static std::string GetValue(int value);
    static std::string GetLongValue(std::int64_t value);
    // Deletes every key of the store, then saves.
    static void Reset();

    // The two-accumulator hash over the UTF-16 code units of a UTF-8 string (invalid bytes read
    // as U+FFFD), stopping at the first zero unit.
    static std::int32_t StringHash(const std::string& utf8);
    // Low 32 bits XOR high 32 bits, as a signed 32-bit integer.
    static std::int32_t LongHash(std::int64_t value);
};

}  // namespace fp
