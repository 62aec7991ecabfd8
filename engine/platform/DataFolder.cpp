/*
 * Picks the folder for a program's saved data from the environment, then the password database,
 * then the bare name. It only builds a path: nothing here creates the folder or checks that it
 * exists.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace fp {
namespace {

// The base-directory convention ignores relative values: they would depend on the cwd.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string DataFolder::Default(const std::string& name) {
    if (const char* dataHome = AbsoluteEnv("XDG_DATA_HOME")) {
        return std::string(dataHome) + "/" + name;
    }
    const char* home = AbsoluteEnv("HOME");
    if (!home) {
        const passwd* user = getpwuid(getuid());
        // An account may have no entry or no absolute home.
        if (user && user->pw_dir && user->pw_dir[0] == '/') home = user->pw_dir;
    }
    if (home) return std::string(home) + "/.local/share/" + name;
    return name;
}

}  // namespace fp
