#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

// The balls the dragon fetches. Member names are part of the stored format (owned-ball keys).
enum class Balls : int32_t { BASIC = 0, SOCCER = 1, EYE = 2, YOYO = 3, WHEEL = 4, SPIKE = 5, BOMB = 6 };

inline constexpr std::array<std::string_view, 7> kBallNames = {"BASIC", "SOCCER", "EYE", "YOYO",
                                                               "WHEEL", "SPIKE",  "BOMB"};

constexpr std::string_view BallName(Balls ball) {
    const auto i = static_cast<size_t>(ball);
    return i < kBallNames.size() ? kBallNames[i] : std::string_view("BASIC");
}

constexpr std::optional<Balls> ParseBall(std::string_view name) {
    for (size_t i = 0; i < kBallNames.size(); ++i)
        if (kBallNames[i] == name) return static_cast<Balls>(i);
    return std::nullopt;
}

} // namespace tolvane
