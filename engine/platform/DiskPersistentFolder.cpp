#include "engine/platform/PersistentFolder.h"

namespace fp {

// SQLite's commit (synchronous=FULL) is the durable write on disk.
void PersistentFolder::Persist(const std::string& /*folder*/) {}

}  // namespace fp
