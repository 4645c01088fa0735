#pragma once
#include "game/minigames/arena/Data.h"
#include "game/minigames/arena/TilePoint.h"

#include <array>
#include <cstdint>

namespace tolvane {

// Points of the board with their gem kinds, each at most once, in the order they were first
// inserted; fixed size, so finding lines and hints never touches the heap.
class MatchList {
public:
    struct Entry {
        TilePoint point;
        TileTypes type;
    };
    static constexpr int32_t CAPACITY = Data::tileWidth * Data::tileHeight;

    // False when the point is already present (its first kind stays).
    bool Insert(TilePoint p, TileTypes type) {
        const uint64_t bit = uint64_t{1} << (p.y * Data::tileWidth + p.x);
        if (seen_ & bit) return false;
        seen_ |= bit;
        entries_[count_++] = {p, type};
        return true;
    }
    bool Contains(TilePoint p) const { return (seen_ >> (p.y * Data::tileWidth + p.x)) & 1u; }
    int32_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Entry& operator[](int32_t i) const { return entries_[i]; }
    const Entry* begin() const { return entries_.data(); }
    const Entry* end() const { return entries_.data() + count_; }
    void clear() {
        count_ = 0;
        seen_ = 0;
    }

private:
    std::array<Entry, CAPACITY> entries_{};
    int32_t count_ = 0;
    uint64_t seen_ = 0;
};

} // namespace tolvane
