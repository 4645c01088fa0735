#pragma once
#include "game/building/BuildableItemConfig.h"
#include "game/building/BuildableItems.h"

#include <cstdint>

namespace tolvane {

// The catalogue of structures: one fixed configuration per kind, built fresh on every call so
// that the name follows the current language.
class BuildableItemsConfig {
public:
    // One minute in seconds (construction times) and in milliseconds (production times).
    static constexpr int64_t BUILD_MINUTE = 60;
    static constexpr int64_t MINUTE = 60000;

    static BuildableItemConfig GetConfig(BuildableItems item);

    static BuildableItemConfig GetAppleTreeConfig();
    static BuildableItemConfig GetTestAppleTreeConfig();
    static BuildableItemConfig GetDragonRunnerEntranceConfig();
    static BuildableItemConfig GetFlowerbedConfig();
    static BuildableItemConfig GetFirebowlConfig();
    static BuildableItemConfig GetFisherConfig();
    static BuildableItemConfig GetDiamondsMineConfig();
    static BuildableItemConfig GetSawmillConfig();
    static BuildableItemConfig GetQuarryConfig();
    static BuildableItemConfig GetAvocadoTreeConfig();
    static BuildableItemConfig GetDonutsTreeConfig();
    static BuildableItemConfig GetPumpkinFieldConfig();
    static BuildableItemConfig GetWatermelonFieldConfig();
    static BuildableItemConfig GetFairyPondConfig();
    // The placeholder every kind without a row of its own gets.
    static BuildableItemConfig GetTest1Config();
};

} // namespace tolvane
