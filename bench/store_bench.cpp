// The key-value store's costs as the game pays them: a write (memory only) and the commit of a
// frame's worth of dirty keys to the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/key_value_store.h"

namespace {

// Gives each benchmark its own temporary directory. Declare it before the store, so that the store
// is destroyed first and the directory is removed after it.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "squish-store-bench-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern holds the real name only after success;
        // otherwise path_ stays empty, which the destructor tests.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        // With an error code, remove_all reports a file system error instead of throwing out of
        // the destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path File() const { return path_ / "store.db"; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("UserSlime_" + std::to_string(i) + "_Color");
    return keys;
}

void BM_StoreSetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = engine::KeyValueStore::OpenFile(folder.File());
    const std::vector<std::string> keys = Keys(100);
    size_t i = 0;
    int value = 0;
    for (auto _ : state) {
        // The rising value makes each write a change: the first key gets 1, then 101 a round
        // later.
        store->SetInt(keys[i], ++value);
        i = (i + 1) % keys.size();
    }
    store->Flush();
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreFlush100DirtyKeys(benchmark::State& state) {
    BenchFolder folder;
    auto store = engine::KeyValueStore::OpenFile(folder.File());
    const std::vector<std::string> keys = Keys(100);
    int value = 0;
    for (auto _ : state) {
        // Refilling the keys is kept off the clock, so only Flush is measured.
        state.PauseTiming();
        for (const std::string& key : keys) store->SetInt(key, ++value);
        state.ResumeTiming();
        store->Flush();
    }
    if (store->DirtyCount() != 0) state.SkipWithError("flush left keys dirty");
    // Counts keys rather than flushes: 10 iterations report 1000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_StoreFlush100DirtyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
