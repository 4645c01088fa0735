/*
 * Moves foods between the wallet and the stored cauldron list. Both are kept in the same
 * preferences: the changes are set first and flushed together at the end, by SubtractResource or
 * by Clear, so each move reaches the store as one commit.
 */
#include "game/care/CauldronMemory.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/SaturatingMath.h"
#include "game/economy/ResourcesMemory.h"

#include <map>

namespace tolvane {

using engine::Prefs;

namespace {

// Adds the counts to the wallet without flushing, so the caller commits them with its own change.
void AddUnflushed(const std::map<Resource, int32_t>& counts) {
    for (const auto& [resource, quantity] : counts)
        Prefs().SetInt(ResourcesMemory::Key(resource), SaturatingAdd(ResourcesMemory::GetResource(resource), quantity));
}

} // namespace

void CauldronMemory::TakeFromWallet(Resource food, const std::vector<FoodDescription>& foods) {
    std::string text;
    for (const FoodDescription& f : foods) {
        if (!text.empty()) text += ',';
        text += ResourceName(f.resource);
    }
    // Has to come before SubtractResource, whose flush would otherwise miss this text.
    Prefs().SetString(CAULDRON_FOODS, text);
    ResourcesMemory::SubtractResource(food, 1); // flushes both
}

void CauldronMemory::GiveBack(const std::vector<FoodDescription>& foods) {
    std::map<Resource, int32_t> counts;
    for (const FoodDescription& f : foods) ++counts[f.resource];
    AddUnflushed(counts);
    Clear();
}

void CauldronMemory::Clear() {
    Prefs().DeleteKey(CAULDRON_FOODS);
    Prefs().Flush();
}

void CauldronMemory::ReturnLeftovers() {
    const std::string text = Prefs().GetString(CAULDRON_FOODS);
    std::map<Resource, int32_t> counts;
    // "APPLE,FISH,APPLE" yields two apples and one fish. Empty text skips the loop, and after the
    // last name `from` passes the end and stops it.
    for (size_t from = 0; from < text.size();) {
        size_t to = text.find(',', from);
        if (to == std::string::npos) to = text.size();
        if (auto r = ParseResource(std::string_view(text).substr(from, to - from))) ++counts[*r];
        from = to + 1;
    }
    AddUnflushed(counts);
    Clear();
}

} // namespace tolvane
