#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

// Where the egg is on its way to hatching; stored by member name, so the names are part of the save.
enum class EggStadium : int32_t {
    BEGINNING = 0,
    HAS_SCALES_COLOUR = 1,
    HAS_PARTS_COLOUR = 2,
    HAS_ELEMENT = 3,
    IS_CRACKED = 4,
};

inline constexpr std::array<std::string_view, 5> kEggStadiumNames = {
    "BEGINNING", "HAS_SCALES_COLOUR", "HAS_PARTS_COLOUR", "HAS_ELEMENT", "IS_CRACKED",
};

constexpr std::string_view EggStadiumName(EggStadium stadium) {
    const auto i = static_cast<size_t>(stadium);
    return i < kEggStadiumNames.size() ? kEggStadiumNames[i] : std::string_view{};
}

// The member named exactly `name`, if any.
constexpr std::optional<EggStadium> ParseEggStadium(std::string_view name) {
    for (size_t i = 0; i < kEggStadiumNames.size(); ++i)
        if (kEggStadiumNames[i] == name) return static_cast<EggStadium>(i);
    return std::nullopt;
}

} // namespace tolvane
