// What a screen full of texts costs: loading the shipped table, looking a key up,
// formatting a pattern, and relabelling every text when the player switches language.
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/i18n/TextFormat.h"
#include "game/core/LanguageSettings.h"
#include "game/core/Utils.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmarks share one loaded table, and this runs before their timed loops. A failed load
// leaves the flag false, so the next caller tries again.
void LoadTable() {
    static bool loaded = false;
    if (!loaded) loaded = tolvane::LanguageSettings::LoadTexts();
}

void BM_LoadStringsTable(benchmark::State& state) {
    for (auto _ : state) {
        // A new table each time means every load starts from nothing; destroying it is part of the
        // measured time.
        engine::LocalizationTable table;
        benchmark::DoNotOptimize(table.LoadFile(tolvane::LanguageSettings::DefaultTablePath()));
    }
}
BENCHMARK(BM_LoadStringsTable)->Unit(benchmark::kMicrosecond);

void BM_TranslateKey(benchmark::State& state) {
    LoadTable();
    engine::Localization::SetCurrentLanguage("Polish");
    for (auto _ : state) benchmark::DoNotOptimize(tolvane::Utils::Translate("achievement/runnerSpender.description"));
}
BENCHMARK(BM_TranslateKey);

void BM_FormatTranslation(benchmark::State& state) {
    LoadTable();
    engine::Localization::SetCurrentLanguage("German");
    for (auto _ : state) benchmark::DoNotOptimize(tolvane::Utils::FormatTranslation("lvl", 12));
}
BENCHMARK(BM_FormatTranslation);

void BM_FormatDuration(benchmark::State& state) {
    LoadTable();
    // This is 1 day, 2 hours, 3 minutes, 4 seconds and 5 ms, so every unit down to the
    // milliseconds is non-zero.
    int64_t ms = 93784005;
    // The value grows by 1 ms per iteration, so no two calls get the same input.
    for (auto _ : state) benchmark::DoNotOptimize(tolvane::Utils::FormatBuildableItemSecondsAsTime(ms++, 20));
}
BENCHMARK(BM_FormatDuration);

// Switching the language with N translated texts on screen.
void BM_RelabelOnLanguageSwitch(benchmark::State& state) {
    LoadTable();
    engine::World world;
    for (int i = 0; i < state.range(0); ++i)
        world.CreateObject("text").AddComponent<engine::LocalizedText>("achievement/foodsPrepared.description",
                                                                       std::vector<std::string>{"250"});
    bool german = false;
    for (auto _ : state) {
        // Alternating makes each iteration a real change of language, the first one to German.
        german = !german;
        engine::Localization::SetCurrentLanguage(german ? "German" : "Spanish");
    }
    // Counting texts, not switches, makes the two sizes comparable: with 100 texts, 50 switches
    // count as 5000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RelabelOnLanguageSwitch)->Arg(100)->Arg(1000);

} // namespace
