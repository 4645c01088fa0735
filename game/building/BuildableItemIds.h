/*
 * Defines the building slots and converts between a slot and its name. The enum value doubles as
 * the index into the name table, so the enum, the count and the table must change together and
 * keep the same order.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

// The building slots around the home; every per-slot key ends in the member's name.
enum class BuildableItemIds : int32_t {
    // Values run from 0 without gaps, and differ from the number in the name: ITEM_001 is 0 and
    // ITEM_999 is 19.
    ITEM_001 = 0,
    ITEM_002 = 1,
    ITEM_003_DRAGON_RUNNER_ENTRANCE = 2,
    ITEM_004 = 3,
    ITEM_005 = 4,
    ITEM_006 = 5,
    ITEM_007 = 6,
    ITEM_008 = 7,
    ITEM_009 = 8,
    ITEM_010 = 9,
    ITEM_011 = 10,
    ITEM_012 = 11,
    ITEM_013 = 12,
    ITEM_014 = 13,
    ITEM_015 = 14,
    ITEM_016 = 15,
    ITEM_017 = 16,
    ITEM_018 = 17,
    ITEM_019 = 18,
    ITEM_999 = 19,
};

inline constexpr int kBuildableItemIdsCount = 20;

// Too many names for the count fail to compile, but too few leave the last entries empty without
// an error.
inline constexpr std::array<std::string_view, kBuildableItemIdsCount> kBuildableItemIdsNames = {
    "ITEM_001", "ITEM_002", "ITEM_003_DRAGON_RUNNER_ENTRANCE",
    "ITEM_004", "ITEM_005", "ITEM_006",
    "ITEM_007", "ITEM_008", "ITEM_009",
    "ITEM_010", "ITEM_011", "ITEM_012",
    "ITEM_013", "ITEM_014", "ITEM_015",
    "ITEM_016", "ITEM_017", "ITEM_018",
    "ITEM_019", "ITEM_999",
};

// There is no range check, so id must be one of the enumerators, not an arbitrary cast number.
constexpr std::string_view BuildableItemIdName(BuildableItemIds id) {
    return kBuildableItemIdsNames[static_cast<size_t>(id)];
}

// The slot a text names exactly (layouts and scenario files name slots).
constexpr std::optional<BuildableItemIds> ParseBuildableItemId(std::string_view text) {
    // The whole name has to match: "ITEM_003" alone finds nothing, since that slot's name goes on.
    for (int i = 0; i < kBuildableItemIdsCount; ++i)
        if (kBuildableItemIdsNames[static_cast<size_t>(i)] == text) return static_cast<BuildableItemIds>(i);
    return std::nullopt;
}

// Every slot in enumeration order.
constexpr std::array<BuildableItemIds, kBuildableItemIdsCount> AllBuildableItemIds() {
    std::array<BuildableItemIds, kBuildableItemIdsCount> all{};
    for (int i = 0; i < kBuildableItemIdsCount; ++i) all[static_cast<size_t>(i)] = static_cast<BuildableItemIds>(i);
    return all;
}

} // namespace tolvane
