#pragma once
// Makes what a store wrote to its folder outlive the program. On disk a committed SQLite
// transaction already has. In a browser the folder lives in the page's memory: the page fills it
// from the browser's persistent storage (IndexedDB) before the game starts, and each Persist
// writes it back, in the background, one write-back at a time (a Persist during one queues one
// more, so the last save always reaches the storage).
#include <string>

namespace fp {

class PersistentFolder {
public:
    // Called by a store after every successful save to a file in `folder`.
    static void Persist(const std::string& folder);
};

}  // namespace fp
