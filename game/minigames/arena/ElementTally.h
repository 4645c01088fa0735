#pragma once
#include "game/care/Elements.h"

#include <array>
#include <cstdint>

namespace tolvane {

// Gems counted per element (a move's or a battle's), without touching the heap.
struct ElementTally {
    std::array<int32_t, kElementNames.size()> counts{};

    int32_t& operator[](Elements e) { return counts[static_cast<size_t>(e)]; }
    int32_t operator[](Elements e) const { return counts[static_cast<size_t>(e)]; }
    void Clear() { counts.fill(0); }
    int32_t Total() const {
        int32_t sum = 0;
        for (int32_t n : counts) sum += n;
        return sum;
    }
    friend bool operator==(const ElementTally&, const ElementTally&) = default;
};

} // namespace tolvane
