#pragma once
#include <cstdint>

namespace tolvane {

// The medal an achievement shows around its icon; NONE has no border.
enum class AchievementGrade : int32_t {
    NONE = 0,
    BRONZE = 1,
    SILVER = 2,
    GOLD = 3,
};

} // namespace tolvane
