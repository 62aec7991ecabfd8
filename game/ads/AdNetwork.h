#pragma once
// One advertising network as the mediation sees it.
#include <functional>
#include <string>

namespace fp {

enum class AdKind { kInterstitial, kRewardedVideo };
enum class AdOutcome { kWatched, kClosedEarly, kFailed };

class AdNetwork {
public:
    using Done = std::function<void(AdOutcome)>;
    virtual ~AdNetwork() = default;
    virtual std::string Name() const = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    // Starts showing; `done` is called exactly once, when the advertisement ends.
    virtual void Show(AdKind kind, Done done) = 0;
    // Real seconds, for networks that run their own countdown.
    virtual void Advance(float /*seconds*/) {}
};

// A partner network whose SDK does not exist on this platform: never has anything to show.
class UnavailableAdNetwork final : public AdNetwork {
public:
    explicit UnavailableAdNetwork(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    bool IsReady(AdKind) const override { return false; }
    void Show(AdKind, Done done) override {
        if (done) done(AdOutcome::kFailed);
    }

private:
    std::string name_;
};

}  // namespace fp
