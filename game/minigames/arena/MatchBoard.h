#pragma once
#include "game/care/Elements.h"
#include "game/minigames/arena/Data.h"
#include "game/minigames/arena/ElementTally.h"
#include "game/minigames/arena/MatchList.h"
#include "game/minigames/arena/TilePoint.h"

#include <array>
#include <cstdint>
#include <random>

namespace tolvane {

// The 7 x 7 board of gems as rules only: 49 gems that keep their identity for the whole battle
// (a gem owns its kind and knows its place), lines of three or more, swaps, gravity and refill,
// and the swaps that would make a line. The battle scene draws gem g wherever PointOf(g) says.
class MatchBoard {
public:
    static constexpr int32_t W = Data::tileWidth;
    static constexpr int32_t H = Data::tileHeight;
    static constexpr int32_t GEMS = W * H;
    static constexpr int32_t KINDS = static_cast<int32_t>(TileTypes::Length) - 1;
    // The kinds by place, indexed [x][y].
    using Grid = std::array<std::array<TileTypes, H>, W>;
    // For each gem the row it starts its fall from after a refill (negative: above the board),
    // or NOT_REFILLED for a gem that was not new.
    static constexpr int8_t NOT_REFILLED = 127;
    using RefillRows = std::array<int8_t, GEMS>;

    explicit MatchBoard(uint32_t seed = 1);

    // Every place on a horizontal or vertical line of three or more equal kinds: vertical lines
    // first (column by column, top to bottom), then the rest of the horizontal ones (row by row).
    static MatchList FindMatch(const Grid& cells);
    MatchList FindMatch() const { return FindMatch(cells_); }
    // Every place that takes part in a swap of neighbours that would make a line; the board stays.
    MatchList FindHint() const;

    // Draws whole boards until one has no line (it may have no move; it is never reshuffled).
    void Start();
    // Sets the kinds outright (tests; [x][y]); gem x * 7 + y stands at (x, y).
    void SetCells(const Grid& cells);

    static bool Inside(TilePoint p) { return p.x >= 0 && p.x < W && p.y >= 0 && p.y < H; }
    TileTypes TypeAt(TilePoint p) const { return cells_[p.x][p.y]; }
    int32_t GemAt(TilePoint p) const { return gemAt_[p.x][p.y]; }
    TilePoint PointOf(int32_t gem) const { return points_[gem]; }
    TileTypes TypeOf(int32_t gem) const { return cells_[points_[gem].x][points_[gem].y]; }
    const Grid& Cells() const { return cells_; }

    // Exchanges the gems at a and b: kinds and places travel with the gems.
    void Swap(TilePoint a, TilePoint b);
    // Empties the listed places and tallies them per element (gem number to element).
    void Destroy(const MatchList& gems, int32_t& destroyed, ElementTally* tallyA, ElementTally* tallyB);
    // Empty places bubble to the top of their columns, the rest keep their order below, and the
    // emptied gems come back with new random kinds, stacked above the board in order.
    void DropAndRefill(RefillRows& startRows);

    // The element a gem of this kind counts for.
    static Elements ElementOf(TileTypes type);

private:
    TileTypes RandomTile();

    Grid cells_{};
    std::array<std::array<int8_t, H>, W> gemAt_{};
    std::array<TilePoint, GEMS> points_{};
    std::mt19937 random_;
};

} // namespace tolvane
