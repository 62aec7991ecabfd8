// How many durable saves per second the preference store manages, next to how many raw fsyncs
// per second the same folder allows: a save is bounded by the disk's sync rate, so the ratio
// shows what the store costs on top of the disk.
//
// Runs in $TMPDIR when set, else next to this program (inside the build tree), because /tmp
// is often a RAM disk whose fsync proves nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/platform/PreferenceSqliteStore.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
public:
    BenchFolder() {
        const char* tmp = getenv("TMPDIR");
        fs::path base =
            tmp && *tmp ? fs::path(tmp) : fs::read_symlink("/proc/self/exe").parent_path();
        std::string pattern = (base / "fp-bench-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_PreferenceSave(benchmark::State& state) {
    BenchFolder folder;
    auto store = fp::SqlitePreferenceStore::Open(folder.Path());
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        store->SetInt("progress", ++value);
        if (!store->Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(folder.Path());
}

void BM_RawFsync(benchmark::State& state) {
    BenchFolder folder;
    const std::string file = folder.Path() + "/fsync.bin";
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) {
        state.SkipWithError("cannot create the file");
        return;
    }
    const char bytes[8] = {'f', 'r', 'o', 's', 't', 'p', 'a', 'w'};
    for (auto _ : state) {
        if (write(fd, bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes) ||
            fsync(fd) != 0) {
            state.SkipWithError("write or fsync failed");
            break;
        }
    }
    close(fd);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(folder.Path());
}

// A save and a raw sync of the same folder in turn, each timed on its own: on a disk shared with
// other work the load drifts between two separate runs, but hits both halves here alike.
// "save_vs_fsync" is the speed of a save relative to a raw sync (1 = as fast).
void BM_SaveAgainstRawFsync(benchmark::State& state) {
    BenchFolder folder;
    auto store = fp::SqlitePreferenceStore::Open(folder.Path());
    const std::string file = folder.Path() + "/fsync.bin";
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (!store || fd < 0) {
        state.SkipWithError("cannot open the store or the file");
        if (fd >= 0) close(fd);
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration saving{}, syncing{};
    const char bytes[8] = {'f', 'r', 'o', 's', 't', 'p', 'a', 'w'};
    int value = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        store->SetInt("progress", ++value);
        const bool saved = store->Save();
        const auto between = Clock::now();
        const bool synced =
            write(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes) && fsync(fd) == 0;
        syncing += Clock::now() - between;
        saving += between - start;
        if (!saved || !synced) {
            state.SkipWithError("save, write or fsync failed");
            break;
        }
    }
    close(fd);
    if (saving.count() > 0) {
        state.counters["save_vs_fsync"] =
            static_cast<double>(syncing.count()) / static_cast<double>(saving.count());
    }
    state.SetLabel(folder.Path());
}

}  // namespace

// Both wait on the disk, not the CPU: rates must come from wall-clock time.
BENCHMARK(BM_PreferenceSave)->UseRealTime();
BENCHMARK(BM_RawFsync)->UseRealTime();
BENCHMARK(BM_SaveAgainstRawFsync)->UseRealTime();

BENCHMARK_MAIN();
