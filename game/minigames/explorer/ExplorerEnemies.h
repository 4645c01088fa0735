#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tolvane {

// The exploration's 26 monsters, numbered from 0 and stored by name (NO_001 .. NO_026).

inline constexpr int EXPLORER_ENEMY_COUNT = 26;

inline std::string ExplorerEnemyName(int index) {
    const int n = index + 1;
    return std::string("NO_0") + char('0' + n / 10) + char('0' + n % 10);
}

// The chests, stored by name.
enum class TreasureIds : int32_t {
    TREASURE_TEST = 0,
    TREASURE_001,
    TREASURE_002,
    TREASURE_003,
    TREASURE_004,
    TREASURE_005
};

inline constexpr std::array<const char*, 6> kTreasureNames{"TREASURE_TEST", "TREASURE_001", "TREASURE_002",
                                                           "TREASURE_003",  "TREASURE_004", "TREASURE_005"};

} // namespace tolvane
