#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tolvane {

// The kinds of structure a building slot can hold; member names are stored as text per slot.
enum class BuildableItems : int32_t {
    NONE = 0,
    Test1 = 1,
    Test2 = 2,
    Test3 = 3,
    Test4 = 4,
    Test5 = 5,
    Test6 = 6,
    APPLE_TREE = 7,
    TEST_APPLE_TREE = 8,
    DRAGON_RUNNER_ENTRANCE = 9,
    FLOWERBED = 10,
    FIREBOWL = 11,
    FISHERY = 12,
    DIAMONDS_MINE = 13,
    SAWMILL = 14,
    QUARRY = 15,
    AVOCADO_TREE = 16,
    DONUTS_TREE = 17,
    PUMPKIN_FIELD = 18,
    WATERMELON_FIELD = 19,
    FAIRY_POND = 20,
};

inline constexpr int kBuildableItemsCount = 21;

inline constexpr std::array<std::string_view, kBuildableItemsCount> kBuildableItemsNames = {
    "NONE",       "Test1",        "Test2",       "Test3",           "Test4",
    "Test5",      "Test6",        "APPLE_TREE",  "TEST_APPLE_TREE", "DRAGON_RUNNER_ENTRANCE",
    "FLOWERBED",  "FIREBOWL",     "FISHERY",     "DIAMONDS_MINE",   "SAWMILL",
    "QUARRY",     "AVOCADO_TREE", "DONUTS_TREE", "PUMPKIN_FIELD",   "WATERMELON_FIELD",
    "FAIRY_POND",
};

// The stored name of a kind; a value outside the enumeration reads as "NONE".
constexpr std::string_view BuildableItemName(BuildableItems item) {
    const auto i = static_cast<int32_t>(item);
    return i >= 0 && i < kBuildableItemsCount ? kBuildableItemsNames[static_cast<size_t>(i)] : kBuildableItemsNames[0];
}

// The kind a stored text names, ignoring case; text naming no kind reads as NONE.
constexpr BuildableItems ParseBuildableItem(std::string_view text) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (int i = 0; i < kBuildableItemsCount; ++i) {
        const std::string_view name = kBuildableItemsNames[static_cast<size_t>(i)];
        if (name.size() != text.size()) continue;
        bool same = true;
        for (size_t k = 0; k < name.size() && same; ++k) same = lower(name[k]) == lower(text[k]);
        if (same) return static_cast<BuildableItems>(i);
    }
    return BuildableItems::NONE;
}

} // namespace tolvane
