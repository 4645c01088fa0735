#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

// The three body parts that can wear one decoration each. Stored by member name.
enum class WearableType : int32_t { HEAD_DECORATION = 0, NECK_DECORATION = 1, TAIL_DECORATION = 2 };

inline constexpr std::array<WearableType, 3> kWearableTypes = {
    WearableType::HEAD_DECORATION, WearableType::NECK_DECORATION, WearableType::TAIL_DECORATION};

constexpr std::string_view WearableTypeName(WearableType type) {
    switch (type) {
    case WearableType::NECK_DECORATION: return "NECK_DECORATION";
    case WearableType::TAIL_DECORATION: return "TAIL_DECORATION";
    default: return "HEAD_DECORATION";
    }
}

} // namespace tolvane
