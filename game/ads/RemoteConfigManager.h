#pragma once
// The game's remote configuration. There is no server to reach, so "fetching" reads the JSON
// file of defaults that ships with the game; values are then offered by key. The completion
// callback of each Initialize call runs exactly once, when the values are in force.
#include <functional>
#include <string>

#include <memory>

namespace fp {

class RemoteConfigManager {
public:
    static RemoteConfigManager& Shared();

    // The defaults file; read at Initialize. A missing or broken file leaves every value at the
    // caller's default (and says so in the log).
    void SetSourcePath(std::string path) { sourcePath_ = std::move(path); }
    void Initialize(const std::function<void()>& onComplete);
    bool IsReady() const { return ready_; }

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool GetBool(const std::string& key, bool fallback = false) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;

    // Loads values from JSON text; answers false (keeping nothing) when it is not an object.
    bool LoadFromText(const std::string& json);

    RemoteConfigManager();
    ~RemoteConfigManager();

private:
    struct Values;
    std::string sourcePath_;
    std::unique_ptr<Values> values_;
    bool ready_ = false;
};

}  // namespace fp
