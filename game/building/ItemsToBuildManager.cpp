/*
 * Keeps each slot's state as separate stored values, addressed by a prefix plus the slot's name,
 * with no copy held in memory. A construction runs from StartBuilding or LevelUp, which store a
 * start time, to Build, which sets the built flag and raises the level. BuildNow only removes the
 * start time, so a caller must still notice the completion and call Build.
 */
#include "game/building/ItemsToBuildManager.h"

#include "game/building/BuildableItemsUtil.h"
#include "game/core/GameClock.h"
#include "game/core/TLMemory.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace tolvane {

// Entries are never erased, so the returned reference stays valid for later callers.
const std::string& ItemsToBuildManager::Key(std::string_view prefix, BuildableItemIds slot) {
    // Each key with the prefix it was made from; the table's own key views that copy of the prefix.
    struct Made {
        std::string prefix, key;
    };
    static std::map<std::pair<std::string_view, BuildableItemIds>, std::unique_ptr<Made>> made;
    auto it = made.find({prefix, slot});
    if (it == made.end()) {
        auto m = std::make_unique<Made>(Made{std::string(prefix), std::string(prefix)});
        m->key += BuildableItemIdName(slot);
        // The view points into the heap object, which stays in place when the unique_ptr is moved
        // into the map. A view of the caller's prefix could outlive its text.
        const std::string_view own = m->prefix;
        it = made.emplace(std::make_pair(own, slot), std::move(m)).first;
    }
    return it->second->key;
}

BuildableItems ItemsToBuildManager::GetBuildableItems(BuildableItemIds slot) {
    return ParseBuildableItem(TLMemory::getString(Key(ITEM_TYPE_PREFIX, slot), "NONE"));
}

void ItemsToBuildManager::SetBuildableItem(BuildableItemIds slot, BuildableItems item) {
    TLMemory::setString(Key(ITEM_TYPE_PREFIX, slot), BuildableItemName(item));
}

bool ItemsToBuildManager::IsBuilt(BuildableItemIds slot) { return TLMemory::getBool(Key(ITEM_PREFIX, slot), false); }

// The start time is left stored. The level goes from 0 to 1 on the first build and by one on each
// upgrade, stopping at INT32_MAX instead of overflowing.
void ItemsToBuildManager::Build(BuildableItemIds slot) {
    TLMemory::setBool(Key(ITEM_PREFIX, slot), true);
    const int32_t level = GetItemLevel(slot);
    SetItemLevel(slot, level < INT32_MAX ? level + 1 : level);
}

int32_t ItemsToBuildManager::GetItemLevel(BuildableItemIds slot) {
    return std::max(0, TLMemory::getInt(Key(ITEM_LEVEL_PREFIX, slot), 0));
}

void ItemsToBuildManager::SetItemLevel(BuildableItemIds slot, int32_t level) {
    TLMemory::setInt(Key(ITEM_LEVEL_PREFIX, slot), level);
}

void ItemsToBuildManager::StartBuilding(BuildableItemIds slot) {
    TLMemory::setLong(Key(ITEM_CONSTRUCTION_TIME_PREFIX, slot), GameClock::GetTime());
}

// A missing or negative value reads as 0, which means that no construction was started.
int64_t ItemsToBuildManager::GetStartBuildingTime(BuildableItemIds slot) {
    return std::max<int64_t>(0, TLMemory::getLong(Key(ITEM_CONSTRUCTION_TIME_PREFIX, slot), 0));
}

// The built flag is not consulted, so this can hold for a finished slot too; test IsBuilt first
// where that matters.
bool ItemsToBuildManager::IsUnderConstruction(BuildableItemIds slot) {
    return GetStartBuildingTime(slot) > 0 && GetBuildableItems(slot) != BuildableItems::NONE;
}

bool ItemsToBuildManager::IsBuildingDone(BuildableItemIds slot, const BuildableItemRequirements& requirements) {
    return BuildableItemsUtil::GetTimeToBuild(requirements, slot) <= 0 &&
           GetBuildableItems(slot) != BuildableItems::NONE;
}

void ItemsToBuildManager::BuildNow(BuildableItemIds slot) {
    TLMemory::deleteKey(Key(ITEM_CONSTRUCTION_TIME_PREFIX, slot));
    TLMemory::flush();
}

void ItemsToBuildManager::LevelUp(BuildableItemIds slot) {
    TLMemory::setBool(Key(ITEM_PREFIX, slot), false);
    StartBuilding(slot);
    // Writes back the level as read, so a missing or negative value is stored as 0.
    SetItemLevel(slot, GetItemLevel(slot));
}

void ItemsToBuildManager::Destroy(BuildableItemIds slot) {
    // The flag is written without a flush so that one flush at the end covers the whole removal.
    TLMemory::setBoolNoFlush(Key(ITEM_PREFIX, slot), false);
    for (std::string_view prefix : {ITEM_TYPE_PREFIX, ITEM_LEVEL_PREFIX, ITEM_CONSTRUCTION_TIME_PREFIX,
                                    ITEM_LAST_COLLECT_TIME, ITEM_PRODUCED_COLLECTABLES})
        TLMemory::deleteKey(Key(prefix, slot));
    TLMemory::flush();
}

void ItemsToBuildManager::Reset() {
    for (BuildableItemIds slot : AllBuildableItemIds()) Destroy(slot);
}

// Each call raises every slot's level by one and leaves its kind as it was.
void ItemsToBuildManager::BuildAll() {
    for (BuildableItemIds slot : AllBuildableItemIds()) Build(slot);
}

} // namespace tolvane
