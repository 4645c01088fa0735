/*
 * Names the monster kinds and turns them into text and back, with the enum's value serving as the
 * index into the name table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tolvane {

// The seventeen kinds of monster; stored by member name.
enum class Enemies : int32_t {
    SKELETON = 0,
    BAT_RED = 1,
    BAT_VIOLET = 2,
    BAT_YELLOW = 3,
    BAT_GREEN = 4,
    SLIME_BLUE = 5,
    SLIME_GREEN = 6,
    SLIME_RED = 7,
    SLIME_YELLOW = 8,
    GHOST_VIOLET = 9,
    GHOST_WHITE = 10,
    GHOST_BROWN = 11,
    GHOST_GREEN = 12,
    RABBIT_CYAN = 13,
    RABBIT_GREEN = 14,
    RABBIT_RED = 15,
    RABBIT_YELLOW = 16,
};

// Keep this equal to the number of enumerators: a name table with fewer entries still compiles and
// pads with empty names.
inline constexpr int kEnemyKindCount = 17;

inline constexpr std::array<std::string_view, kEnemyKindCount> kEnemyNames = {
    "SKELETON",    "BAT_RED",     "BAT_VIOLET",   "BAT_YELLOW",   "BAT_GREEN",     "SLIME_BLUE",
    "SLIME_GREEN", "SLIME_RED",   "SLIME_YELLOW", "GHOST_VIOLET", "GHOST_WHITE",   "GHOST_BROWN",
    "GHOST_GREEN", "RABBIT_CYAN", "RABBIT_GREEN", "RABBIT_RED",   "RABBIT_YELLOW",
};

constexpr std::string_view EnemyName(Enemies kind) {
    // A negative kind becomes a huge unsigned index, so the one comparison below catches both ends
    // and returns an empty name.
    const auto i = static_cast<size_t>(kind);
    return i < kEnemyNames.size() ? kEnemyNames[i] : std::string_view{};
}

// The kind named exactly so; `fallback` for any other text.
constexpr Enemies ParseEnemy(std::string_view name, Enemies fallback) {
    // The match is exact and case-sensitive, so "bat_red" yields the fallback.
    for (size_t i = 0; i < kEnemyNames.size(); ++i)
        if (kEnemyNames[i] == name) return static_cast<Enemies>(i);
    return fallback;
}

} // namespace tolvane
