#pragma once
#include "game/building/BuildableItemIds.h"
#include "game/building/BuildableItemRequirements.h"
#include "game/building/BuildableItems.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

// The stored record of every building slot: which kind stands there, whether it is finished,
// its level, when its current construction started, and its production keys. Every write flushes.
class ItemsToBuildManager {
public:
    static constexpr std::string_view ITEM_TYPE_PREFIX = "Buildable-XXX-type-";
    static constexpr std::string_view ITEM_PREFIX = "Buildable-XXX-";
    static constexpr std::string_view ITEM_LEVEL_PREFIX = "Buildable-XXX-level-";
    static constexpr std::string_view ITEM_CONSTRUCTION_TIME_PREFIX = "Buildable-XXX-contruction-";
    static constexpr std::string_view ITEM_LAST_COLLECT_TIME = "ProductionItem-XXX-last-collect-";
    static constexpr std::string_view ITEM_PRODUCED_COLLECTABLES = "ProductionItem-XXX-produced-collectables-";

    // Made once per prefix and slot and kept: production clocks read several keys of every slot each second.
    static const std::string& Key(std::string_view prefix, BuildableItemIds slot);

    static BuildableItems GetBuildableItems(BuildableItemIds slot);
    static void SetBuildableItem(BuildableItemIds slot, BuildableItems item);
    static bool IsBuilt(BuildableItemIds slot);
    // Finished at the next level: built flag set, level + 1.
    static void Build(BuildableItemIds slot);
    static int32_t GetItemLevel(BuildableItemIds slot);
    static void SetItemLevel(BuildableItemIds slot, int32_t level);
    static void StartBuilding(BuildableItemIds slot);
    static int64_t GetStartBuildingTime(BuildableItemIds slot);
    static bool IsUnderConstruction(BuildableItemIds slot);
    // The remaining time has run out on a slot that holds a kind.
    static bool IsBuildingDone(BuildableItemIds slot, const BuildableItemRequirements& requirements);
    // Forgets the start time, so the next completion check finds the construction done.
    static void BuildNow(BuildableItemIds slot);
    // Starts an upgrade: not built, a new start time, the level kept.
    static void LevelUp(BuildableItemIds slot);
    // Back to an empty slot: the kind, level, start time and production keys go.
    static void Destroy(BuildableItemIds slot);
    static void Reset();
    static void BuildAll();
};

} // namespace tolvane
