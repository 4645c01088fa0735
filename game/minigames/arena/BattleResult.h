#pragma once
#include <cstdint>
#include <string_view>

namespace tolvane {

// How a battle ended for the dragon; stored by name for the exploration's return.
enum class BattleResult : int32_t { WON = 0, LOST = 1 };

constexpr std::string_view BattleResultName(BattleResult result) {
    return result == BattleResult::WON ? "WON" : "LOST";
}

} // namespace tolvane
