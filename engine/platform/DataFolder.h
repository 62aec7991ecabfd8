#pragma once
// Where a program keeps its saved data when it is given no folder of its own.
#include <string>

namespace fp {

class DataFolder {
public:
    // $XDG_DATA_HOME/<name> when that is set to an absolute path, else
    // $HOME/.local/share/<name> (HOME from the password database when unset), else
    // <name> in the working directory. `name` is the program's own folder name.
    static std::string Default(const std::string& name);
};

}  // namespace fp
