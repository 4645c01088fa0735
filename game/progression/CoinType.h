#pragma once
#include <cstdint>

namespace tolvane {

// Where a collectible coin lies: only the fetching game's coins are counted as a statistic.
enum class CoinType : int32_t {
    FETCH = 0,
    REGULAR = 1,
    EXPLORE = 2,
};

} // namespace tolvane
