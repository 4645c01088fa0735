#pragma once
#include <cstdint>
#include <string>

namespace tolvane {

// A place on the board: column x from the left, row y from the top.
struct TilePoint {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const TilePoint&, const TilePoint&) = default;
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

} // namespace tolvane
