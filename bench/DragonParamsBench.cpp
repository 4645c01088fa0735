// One needs-and-evolution update as the home controller runs it every 15 seconds:
// five reads, four need writes and the evolution write, each flushed.
#include "engine/core/Clocks.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/core/GameMemory.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonParams.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

void RunUpdates(benchmark::State& state, engine::KeyValueStore& store) {
    engine::ManualWallClock clock(1'700'000'000'000);
    engine::SetPrefs(&store);
    engine::SetWallClock(&clock);
    tolvane::DragonMemory::setDragonStadium(tolvane::DragonStadium::BABY);
    tolvane::DragonMemory::SetDefaultDragonParams();
    // The last run is set to the clock's present time, so the first update sees one UPDATE_DELAY
    // elapsed and not a gap from an unset time.
    tolvane::GameMemory::setLastGameRunTime(clock.NowMs());
    int64_t n = 0;
    for (auto _ : state) {
        clock.Advance(tolvane::DragonParams::UPDATE_DELAY);
        tolvane::DragonParams::Update();
        // Keep the needs away from 0 so every iteration does the same work.
        if (++n % 200 == 0) tolvane::DragonMemory::SetDefaultDragonParams();
    }
    // Reads through the prefs, so it has to stay above the line that detaches them.
    benchmark::DoNotOptimize(tolvane::DragonMemory::getHunger());
    engine::SetPrefs(nullptr);
    engine::SetWallClock(nullptr);
}

void BM_DragonParamsUpdate_Sqlite(benchmark::State& state) {
    // The process id in the name keeps benchmark runs going on at the same time out of each
    // other's database.
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block destroys the store before remove_all deletes the folder holding its
        // file.
        engine::SqliteStore store(dir / "store.db");
        if (store.Open() != engine::SqliteStore::OpenStatus::Ok) {
            // SkipWithError only marks the run as failed and does not return, hence the else.
            state.SkipWithError("could not open the SQLite store");
        } else {
            RunUpdates(state, store);
        }
    }
    std::filesystem::remove_all(dir);
}

void BM_DragonParamsUpdate_Memory(benchmark::State& state) {
    engine::MemoryStore store;
    RunUpdates(state, store);
}

} // namespace

BENCHMARK(BM_DragonParamsUpdate_Sqlite)
    ->Name("DragonParams.Update/SqliteStore")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DragonParamsUpdate_Memory)
    ->Name("DragonParams.Update/MemoryStore")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
