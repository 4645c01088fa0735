// Feeds arbitrary bytes to the first-edition snapshot reader, as a saved-game slot would hold
// them. Besides not crashing: a slot either stages the whole dragon or writes nothing at all,
// and whatever it answers agrees with what it staged.
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/menu/TolvaneDataProcessor.h"

#include <cstddef>
#include <cstdint>
#include <span>

using tolvane::TolvaneDataProcessor;

namespace {
void Check(bool ok) {
    if (!ok) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    const bool holdsDragon = TolvaneDataProcessor::ProcessSlot(std::span<const uint8_t>(data, size));
    const auto staged = [&](const char* name) { return store.HasKey(TolvaneDataProcessor::CreateKey(name)); };
    const bool pet = staged("hasDragon");
    for (const char* name : {"name", "age", "skinBase", "skinParts"}) Check(staged(name) == pet);
    if (!pet) Check(store.Entries().empty());
    Check(holdsDragon == (pet && store.GetInt(TolvaneDataProcessor::CreateKey("hasDragon")) == 1));
    engine::SetPrefs(nullptr);
    return 0;
}
