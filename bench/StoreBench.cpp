// The store's speed: a flushing set (one write and its commit) against saving the
// whole store as a file the classic way, with and without fsync (median, mean and
// p99.9 of each, docs/store.md), and a read from the in-memory map.
// Files go to $TOLVANE_BENCH_DIR, else the system's temporary folder: run it on the
// disk the game would use, not on a RAM disk, or the file's fsync costs nothing.
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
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
    fs::path dir =
        (env && *env ? fs::path(env) : fs::temp_directory_path()) / ("tolvane-store-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string Key(int i) { return "key_bench_value_" + std::to_string(i); }

// The keys of a store as big as a played game's: 300 of the three kinds.
void Fill(engine::KeyValueStore& s) {
    for (int i = 0; i < kKeys; ++i) {
        if (i % 3 == 0)
            s.SetInt(Key(i), i);
        else if (i % 3 == 1)
            s.SetFloat(Key(i), float(i) * 0.5f);
        else
            s.SetString(Key(i), "text value " + std::to_string(i));
    }
}

std::unique_ptr<engine::SqliteStore> FilledStore(const fs::path& file) {
    auto s = std::make_unique<engine::SqliteStore>(file);
    s->Open();
    Fill(*s);
    s->Flush();
    return s;
}

// The alternative: every save writes all keys to a new file and renames it over the old
// one. Without fsync it survives the app being killed, as the store's commits do
// (WAL, synchronous=NORMAL); with fsync it also survives a power cut, a stronger promise.
void SaveWholeFile(const engine::KeyValueStore& s, const fs::path& file, bool sync) {
    std::string text;
    for (const auto& [key, value] : s.Entries()) {
        text += key;
        text += '\t';
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    text += v;
                else
                    text += std::to_string(v);
            },
            value);
        text += '\n';
    }
    std::string temp = file.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (::write(fd, text.data(), text.size()) != ssize_t(text.size())) std::abort();
    if (sync) ::fsync(fd);
    ::close(fd);
    std::rename(temp.c_str(), file.c_str());
}

// Median, mean and 99.9th percentile of one side's samples, in microseconds.
struct Summary {
    double median = 0, mean = 0, p999 = 0, max = 0;
    std::size_t over1ms = 0;
};

Summary Summarise(std::vector<double> ns) {
    Summary out;
    if (ns.empty()) return out;
    std::sort(ns.begin(), ns.end());
    double sum = 0;
    for (double v : ns) sum += v;
    out.median = ns[ns.size() / 2] / 1000.0;
    out.mean = sum / double(ns.size()) / 1000.0;
    out.p999 = ns[std::min(ns.size() - 1, size_t(double(ns.size()) * 0.999))] / 1000.0;
    out.max = ns.back() / 1000.0;
    out.over1ms = std::size_t(ns.end() - std::upper_bound(ns.begin(), ns.end(), 1e6));
    return out;
}

template <typename F> double Time(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    auto t1 = std::chrono::steady_clock::now();
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
}

// One changed value written and committed: the store's flushing set, timed.
double TimedFlushingSet(engine::SqliteStore& store, int32_t n) {
    return Time([&] {
        store.SetInt(Key(n % kKeys), n);
        benchmark::DoNotOptimize(store.Flush());
    });
}

void Report(benchmark::State& state, const char* name, const char* label, const Summary& s, const Summary& base) {
    std::string n = name;
    state.counters[n + "_median_us"] = s.median;
    state.counters[n + "_mean_us"] = s.mean;
    state.counters[n + "_p999_us"] = s.p999;
    std::printf("  %-34s median %8.1f us  mean %8.1f us  p99.9 %8.1f us  max %8.1f us  over 1 ms %zu", label, s.median,
                s.mean, s.p999, s.max, s.over1ms);
    if (&s != &base && base.median > 0)
        std::printf("  (median %.1fx, mean %.1fx the store's)", s.median / base.median, s.mean / base.mean);
    std::printf("\n");
}

// The three ways of saving one changed value, interleaved in short rounds so that each
// meets the same disk, page cache and background work (the store's checkpoints included):
// per round ten flushing sets of the store, ten whole-file saves without fsync and one with
// fsync (fewer of those, as each waits for the disk). The whole-file saves keep their own
// copy of the values, so the store's transaction stays closed between its own writes, as
// in the game.
void BM_FlushingSet_VersusWholeFile(benchmark::State& state) {
    fs::path dir = BenchDir();
    auto store = FilledStore(dir / "store.db");
    engine::MemoryStore copy;
    Fill(copy);
    std::vector<double> sqlite, whole, wholeSync;
    int32_t n = 0;
    for (auto _ : state) {
        for (int round = 0; round < 2000; ++round) {
            for (int i = 0; i < 10; ++i) {
                ++n;
                sqlite.push_back(TimedFlushingSet(*store, n));
            }
            for (int i = 0; i < 10; ++i) {
                ++n;
                copy.SetInt(Key(n % kKeys), n);
                whole.push_back(Time([&] { SaveWholeFile(copy, dir / "store.txt", false); }));
            }
            ++n;
            copy.SetInt(Key(n % kKeys), n);
            wholeSync.push_back(Time([&] { SaveWholeFile(copy, dir / "store-sync.txt", true); }));
        }
    }
    Summary a = Summarise(sqlite), b = Summarise(whole), c = Summarise(wholeSync);
    std::printf("one changed value saved (%zu / %zu / %zu samples, interleaved):\n", sqlite.size(), whole.size(),
                wholeSync.size());
    Report(state, "store", "store flushing set (WAL, NORMAL)", a, a);
    Report(state, "wholefile", "whole-file save, no fsync", b, a);
    Report(state, "wholefile_fsync", "whole-file save with fsync", c, a);
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_FlushingSet_VersusWholeFile)->Iterations(1)->Unit(benchmark::kMillisecond);

// About as much plain CPU work as a flushing set takes, touching no file: how often the scheduler alone
// stretches such a step past 1 ms on these cores (other processes on them, our own threads).
double CpuStep() {
    return Time([] {
        volatile double x = 0;
        for (int k = 0; k < 6000; ++k) x = x + k * 0.5;
    });
}

// Commits back to back, as fast as it can (no game does), with the same loop doing only CPU work
// interleaved as a control: a tail both sides share is the cores', not the store's.
void BM_SqliteStoreFlushingSet(benchmark::State& state) {
    fs::path dir = BenchDir();
    auto store = FilledStore(dir / "store.db");
    std::vector<double> times, control;
    int32_t n = 0;
    for (auto _ : state) {
        ++n;
        times.push_back(TimedFlushingSet(*store, n));
        if (n % 4 == 0) control.push_back(CpuStep());
    }
    Summary t = Summarise(std::move(times)), c = Summarise(std::move(control));
    state.counters["median_us"] = t.median;
    state.counters["mean_us"] = t.mean;
    state.counters["p999_us"] = t.p999;
    state.counters["max_us"] = t.max;
    state.counters["over_1ms"] = double(t.over1ms);
    state.counters["cpu_step_p999_us"] = c.p999;
    state.counters["cpu_step_over_1ms"] = double(c.over1ms);
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreFlushingSet)->Unit(benchmark::kMicrosecond)->Iterations(40000);

// The store's table and upsert on a connection of the bench's own, for a commit in another durability class.
struct RawPrefs {
    explicit RawPrefs(const fs::path& file, const char* synchronous) {
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, (std::string("PRAGMA synchronous=") + synchronous).c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, 0, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &upsert, nullptr);
        for (int i = 0; i < kKeys; ++i) Set(Key(i), i);
    }
    ~RawPrefs() {
        sqlite3_finalize(upsert);
        sqlite3_close(db);
    }
    void Set(const std::string& key, int value) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, value);
        if (sqlite3_step(upsert) != SQLITE_DONE) std::abort();
        sqlite3_reset(upsert);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
};

// Where a commit's time goes once it must reach the disk: the store's flushing set (WAL, NORMAL: no
// fsync), the same commit with synchronous=FULL (an fsync of the log each time), and the disk's own
// price for that: one log frame's worth of bytes appended and fdatasync'ed, interleaved in rounds.
void BM_FlushingSet_NormalVersusFull(benchmark::State& state) {
    fs::path dir = BenchDir();
    auto store = FilledStore(dir / "store.db");
    RawPrefs full(dir / "full.db", "FULL");
    const int fd = ::open((dir / "append.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string frame(4096 + 24, 'x');
    std::vector<double> normal, fullSync, raw;
    int32_t n = 0;
    for (auto _ : state) {
        for (int round = 0; round < 1000; ++round) {
            for (int i = 0; i < 10; ++i) {
                ++n;
                normal.push_back(TimedFlushingSet(*store, n));
            }
            ++n;
            fullSync.push_back(Time([&] { full.Set(Key(n % kKeys), n); }));
            raw.push_back(Time([&] {
                if (::write(fd, frame.data(), frame.size()) != ssize_t(frame.size())) std::abort();
                ::fdatasync(fd);
            }));
        }
    }
    ::close(fd);
    Summary a = Summarise(normal), b = Summarise(fullSync), c = Summarise(raw);
    std::printf("one changed value committed (%zu / %zu / %zu samples, interleaved):\n", normal.size(), fullSync.size(),
                raw.size());
    Report(state, "normal", "store flushing set (WAL, NORMAL)", a, a);
    Report(state, "full", "the same commit, synchronous=FULL", b, a);
    Report(state, "fdatasync", "4 KiB appended + fdatasync", c, a);
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_FlushingSet_NormalVersusFull)->Iterations(1)->Unit(benchmark::kMillisecond);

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
