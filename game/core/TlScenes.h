#pragma once
#include <cstdint>

namespace tolvane {

// The game's scenes. The values are fixed: scene content refers to scenes by them.
enum class TlScenes : int32_t {
    ARENA = 0,
    ARENA_MENU = 1,
    ARENA_MENU_ENEMIES_GRID = 2,
    GAMES_BOOK = 3,
    DRESSER = 4,
    DRAGON_RUNNER_MENU = 5,
    DRAGON_RUNNER_GAME = 6,
    GAME_REGULAR = 7,
    GAME_EGG = 8,
    FIRE_SHOOTER = 9,
    EXPLORER = 10,
    MAIN_MENU = 11,
    TREASURY_CAVE = 12,
};

} // namespace tolvane
