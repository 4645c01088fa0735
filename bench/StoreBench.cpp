// The store's speed: a flushing set (one write and its commit) against saving the
// whole store as a file the classic way, and a read from the in-memory map.
// Files go to $TOLVANE_BENCH_DIR, else the system's temporary folder: run it on the
// disk the game would use, not on a RAM disk, or the file's fsync costs nothing.
#include "engine/store/SqliteStore.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 300;

fs::path BenchDir() {
    const char* env = std::getenv("TOLVANE_BENCH_DIR");
    fs::path dir = (env && *env ? fs::path(env) : fs::temp_directory_path()) /
                   ("tolvane-store-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string Key(int i) { return "key_bench_value_" + std::to_string(i); }

// A store as big as a played game's: 300 keys of the three kinds.
std::unique_ptr<engine::SqliteStore> FilledStore(const fs::path& file) {
    auto s = std::make_unique<engine::SqliteStore>(file);
    s->Open();
    for (int i = 0; i < kKeys; ++i) {
        if (i % 3 == 0) s->SetInt(Key(i), i);
        else if (i % 3 == 1) s->SetFloat(Key(i), float(i) * 0.5f);
        else s->SetString(Key(i), "text value " + std::to_string(i));
    }
    s->Flush();
    return s;
}

// The alternative: every save writes all keys to a new file, fsyncs it and renames it over the old one.
void SaveWholeFile(const engine::SqliteStore& s, const fs::path& file) {
    std::string text;
    for (const auto& [key, value] : s.Entries()) {
        text += key;
        text += '\t';
        std::visit([&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) text += v;
            else text += std::to_string(v);
        }, value);
        text += '\n';
    }
    std::string temp = file.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (::write(fd, text.data(), text.size()) != ssize_t(text.size())) std::abort();
    ::fsync(fd);
    ::close(fd);
    std::rename(temp.c_str(), file.c_str());
}

double MedianMicros(std::vector<double>& ns) {
    if (ns.empty()) return 0;
    std::nth_element(ns.begin(), ns.begin() + ptrdiff_t(ns.size() / 2), ns.end());
    return ns[ns.size() / 2] / 1000.0;
}

template <typename F>
double Time(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    auto t1 = std::chrono::steady_clock::now();
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
}

// Both ways of saving in one run: first the store's flushing sets, then the whole-file
// saves, each on a quiet disk as the game would meet it.
void BM_FlushingSet_VersusWholeFile(benchmark::State& state) {
    fs::path dir = BenchDir();
    auto store = FilledStore(dir / "store.db");
    std::vector<double> sqlite, whole;
    int32_t n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3000; ++i) {
            ++n;
            sqlite.push_back(Time([&] {
                store->SetInt(Key(n % kKeys), n);
                store->Flush();
            }));
        }
        for (int i = 0; i < 500; ++i) {
            ++n;
            store->SetInt(Key(n % kKeys), n);
            whole.push_back(Time([&] { SaveWholeFile(*store, dir / "store.txt"); }));
        }
    }
    double a = MedianMicros(sqlite), b = MedianMicros(whole);
    state.counters["sqlite_median_us"] = a;
    state.counters["wholefile_median_us"] = b;
    state.counters["ratio"] = a > 0 ? b / a : 0;
    std::printf("flushing set: SQLite store median %.1f us, whole-file save median %.1f us, ratio %.1fx\n", a, b,
                a > 0 ? b / a : 0);
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_FlushingSet_VersusWholeFile)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_SqliteStoreFlushingSet(benchmark::State& state) {
    fs::path dir = BenchDir();
    auto store = FilledStore(dir / "store.db");
    std::vector<double> times;
    int32_t n = 0;
    for (auto _ : state) {
        ++n;
        times.push_back(Time([&] {
            store->SetInt(Key(n % kKeys), n);
            benchmark::DoNotOptimize(store->Flush());
        }));
    }
    state.counters["median_us"] = MedianMicros(times);
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreFlushingSet)->Unit(benchmark::kMicrosecond);

void BM_SqliteStoreNonFlushingSet(benchmark::State& state) {
    fs::path dir = BenchDir();
    auto store = FilledStore(dir / "store.db");
    int32_t n = 0;
    for (auto _ : state) {
        ++n;
        store->SetInt(Key(n % kKeys), n);
    }
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreNonFlushingSet);

// Google Benchmark's median over repetitions of the mean time per read.
void BM_SqliteStoreRead(benchmark::State& state) {
    fs::path dir = BenchDir();
    auto store = FilledStore(dir / "store.db");
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; i += 3) keys.push_back(Key(i));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[i], -1));
        if (++i == keys.size()) i = 0;
    }
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreRead)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
