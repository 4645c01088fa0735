// What drawing the dragon's portrait costs: it is made on the CPU when a panel first shows it and again only
// when the dragon's colours change (the picture is kept per form and colours).
#include "game/models/DragonPortrait.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DragonPortrait(benchmark::State& state) {
    const auto form = static_cast<tolvane::DragonModel::Form>(state.range(0));
    const tolvane::DragonPortrait::Look look{form, engine::Color::FromRgb(0x62097B), engine::Color::FromRgb(0xD78500)};
    tolvane::DragonModel::Get(form); // the model is built once per form, outside the timing
    for (auto _ : state)
        benchmark::DoNotOptimize(tolvane::DragonPortrait::Draw(look, static_cast<int>(state.range(1))));
    state.counters["triangles"] = double(tolvane::DragonModel::Get(form).TriangleCount());
}
BENCHMARK(BM_DragonPortrait)
    ->Args({0, 64})
    ->Args({0, 256})
    ->Args({2, 256})
    ->Args({2, 384})
    ->Unit(benchmark::kMillisecond);

} // namespace
