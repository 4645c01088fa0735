#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

// Everything the player owns is a count of one of these; member names are part
// of the stored wallet keys.
enum class Resource : int32_t {
    COINS = 0,
    DIAMONDS = 1,
    WOOD = 2,
    STONE = 3,
    FAIRY_DUST = 4,
    APPLE = 5,
    FISH = 6,
    MILK = 7,
    CHEESE = 8,
    WATERMELON = 9,
    AVOCADO = 10,
    PUMPKIN = 11,
    MEAT_WITH_BONE = 12,
    HAMBURGER_STEAK = 13,
    CAKE = 14,
    DONUTS = 15,
    HAMBURGER = 16,
    HAM_EGG = 17,
    ICE_CREAM = 18,
    SAUSAGE = 19,
    BEEF_STEAK = 20,
    WIENER = 21,
    CHICKEN_THIGH = 22,
    WAFFLE = 23,
    RUNNER_COIN = 24,
};

inline constexpr int kResourceCount = 25;

inline constexpr std::array<std::string_view, kResourceCount> kResourceNames = {
    "COINS",  "DIAMONDS",      "WOOD",       "STONE",       "FAIRY_DUST", "APPLE",          "FISH",
    "MILK",   "CHEESE",        "WATERMELON", "AVOCADO",     "PUMPKIN",    "MEAT_WITH_BONE", "HAMBURGER_STEAK",
    "CAKE",   "DONUTS",        "HAMBURGER",  "HAM_EGG",     "ICE_CREAM",  "SAUSAGE",        "BEEF_STEAK",
    "WIENER", "CHICKEN_THIGH", "WAFFLE",     "RUNNER_COIN",
};

// The name saves, catalogues and scenario files use for a resource.
constexpr std::string_view ResourceName(Resource resource) { return kResourceNames[static_cast<size_t>(resource)]; }

// The member whose name is `name`, if any (catalogues and scenario files name resources).
constexpr std::optional<Resource> ParseResource(std::string_view name) {
    for (int i = 0; i < kResourceCount; ++i)
        if (kResourceNames[static_cast<size_t>(i)] == name) return static_cast<Resource>(i);
    return std::nullopt;
}

// Every resource in table order, for loops over the backpack.
constexpr std::array<Resource, kResourceCount> AllResources() {
    std::array<Resource, kResourceCount> all{};
    for (int i = 0; i < kResourceCount; ++i) all[static_cast<size_t>(i)] = static_cast<Resource>(i);
    return all;
}

} // namespace tolvane
