#pragma once
#include <string_view>

namespace tolvane {

// Which of the exploration's monsters are still alive (by index 0..25, stored by name).
class ExplorerEnemiesMemory {
public:
    static constexpr std::string_view KEY_IS_ALIVE = "explorer-enemies-mem-is-alive-";

    static bool IsAlive(int enemy);
    static void Kill(int enemy);
    // Kills the monster of that stored name (the arena's record of whom it fought).
    static void Kill(std::string_view enemyName);
    static void Reset();
};

// Which chests are still closed (by TreasureIds index, stored by name).
class TreasureMemory {
public:
    static constexpr std::string_view KEY_IS_FULL = "explorer-treasure-mem-is-full-";

    static bool IsFull(int treasure);
    static void Open(int treasure);
    static void Reset();
};

} // namespace tolvane
