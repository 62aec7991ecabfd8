#pragma once
// What sharing does on this machine: the platform side of the share plug-ins. A share writes
// its text, and a picture of the screen, as files in a folder beside the saves, puts the text
// on the clipboard where there is one, and says where it went. Nothing leaves the machine.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace fp {

struct ShareResult {
    bool shared = false;
    std::string textPath;
    std::string imagePath;  // empty when no picture could be taken
    bool copiedToClipboard = false;
};

class LocalShareService {
public:
    static LocalShareService& Shared();

    // Where shares are written; made on first use. Empty: sharing fails.
    void SetFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& folder() const { return folder_; }

    // Takes a picture of the next frame for the share when `png` is empty.
    void Share(const std::string& text, std::vector<std::uint8_t> png = {});
    // A message from the plug-in gateway (a JSON object); unknown or malformed ones are ignored.
    void Receive(const std::string& json);
    // Endpoints that registered through the gateway.
    const std::set<std::string>& registeredBunches() const { return registered_; }

    Event<void(const ShareResult&)> OnShared;

    // Back to process start (tests).
    void Reset();

private:
    void Write(const std::string& text, const std::vector<std::uint8_t>& png);
    // A fresh base name in the folder: "share-20261226-071500", then "-2", "-3"...
    std::string FreshBaseName() const;

    std::string folder_;
    std::set<std::string> registered_;
};

}  // namespace fp
