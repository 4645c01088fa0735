#pragma once
#include <cstdint>
#include <string_view>

namespace tolvane {

// Whose battle the arena fights: one picked from the ladder, or one started by a monster of the
// exploration (half rewards, and the way back leads to the exploration). Stored by name.
enum class ArenaMode : int32_t { EXPLORATOR = 0, ARENA = 1 };

constexpr std::string_view ArenaModeName(ArenaMode mode) {
    return mode == ArenaMode::EXPLORATOR ? "EXPLORATOR" : "ARENA";
}

} // namespace tolvane
