#pragma once
// Where the game keeps its saved data when --data-dir is not given.
#include <string>

namespace fp {

class DataFolder {
public:
    // $XDG_DATA_HOME/frostpaw when that is set to an absolute path, else
    // $HOME/.local/share/frostpaw (HOME from the password database when unset), else
    // "frostpaw" in the working directory.
    static std::string Default();
};

}  // namespace fp
