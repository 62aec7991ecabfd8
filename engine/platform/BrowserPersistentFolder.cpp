#include <emscripten/emscripten.h>

#include "engine/platform/PersistentFolder.h"

namespace fp {
namespace {

// The page's file system writes every persistent mount back at once. Module.frostpawStore
// tells the page (and its test) how far the write-backs are: `written` counts finished ones,
// `busy` is true while one runs.
EM_JS(void, WriteBackPersistentFolders, (), {
    var store = Module.frostpawStore =
        Module.frostpawStore || {written : 0, busy : false, again : false};
    if (store.busy) {
        store.again = true;
        return;
    }
    var run = function() {
        store.busy = true;
        store.again = false;
        FS.syncfs(
            false, function(error) {
                if (error)
                    console.warn(
                        'frostpaw: the progress could not be written to the browser storage',
                        error);
                store.written++;
                store.busy = false;
                if (store.again) run();
            });
    };
    run();
});

}  // namespace

void PersistentFolder::Persist(const std::string& /*folder*/) {
    WriteBackPersistentFolders();
}

}  // namespace fp
