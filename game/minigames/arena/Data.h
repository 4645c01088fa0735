#pragma once
#include <cstdint>

namespace tolvane {

// The board's size and its kinds of gem.
struct Data {
    static constexpr int32_t tileWidth = 7;
    static constexpr int32_t tileHeight = 7;

    // A gem's kind; Empty only between a burst and the refill.
    enum class TileTypes : int32_t {
        Empty = 0,
        Red = 1,
        Violet = 2,
        Green = 3,
        Blue = 4,
        Purple = 5,
        Gold = 6,
        Length = 7
    };
};

using TileTypes = Data::TileTypes;

} // namespace tolvane
