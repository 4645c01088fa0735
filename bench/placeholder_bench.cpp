/*
 * Times repeated reads of one integer that is stored once before the loop starts.
 */
#include "engine/store/MemoryStore.h"

#include <benchmark/benchmark.h>

static void BM_MemoryStoreRead(benchmark::State& state) {
    engine::MemoryStore s;
    s.SetInt("key_dragon_stadium", 1);
    for (auto _ : state) benchmark::DoNotOptimize(s.GetInt("key_dragon_stadium"));
}
BENCHMARK(BM_MemoryStoreRead);
