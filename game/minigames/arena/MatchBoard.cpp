/*
 * Keeps the gem grid and its three linked tables: the kind at a place, the gem at a place and the
 * place of a gem. A turn runs through Swap, FindMatch, Destroy and DropAndRefill, and since a
 * refill can form new lines, the caller has to search again after it. Gems are never created or
 * removed: Destroy blanks a kind, and the same gem number returns from the top with a new one. Row
 * 0 is the top row, so falling means a growing y.
 */
#include "game/minigames/arena/MatchBoard.h"

#include "game/care/ElementsHelper.h"

#include <utility>

namespace tolvane {

MatchBoard::MatchBoard(uint32_t seed) : random_(seed) {
    for (int32_t x = 0; x < W; ++x)
        for (int32_t y = 0; y < H; ++y) {
            // Gems are numbered down the columns: the one at (2, 3) is 2 * 7 + 3 = 17.
            gemAt_[x][y] = static_cast<int8_t>(x * H + y);
            points_[x * H + y] = {x, y};
            cells_[x][y] = TileTypes::Empty;
        }
}

TileTypes MatchBoard::RandomTile() {
    // Both bounds are inclusive, so a draw gives 1 to KINDS.
    std::uniform_int_distribution<int32_t> kind(1, KINDS);
    return static_cast<TileTypes>(kind(random_));
}

Elements MatchBoard::ElementOf(TileTypes type) { return ElementsHelper::gemNrToElement(static_cast<int>(type)); }

// The vertical pass marks three places from each start, so a run of five in rows 1 to 5 is found
// from rows 1, 2 and 3; Insert drops the repeats. A place on two crossing lines keeps its position
// from the vertical pass.
MatchList MatchBoard::FindMatch(const Grid& cells) {
    MatchList found;
    for (int32_t x = 0; x < W; ++x)
        for (int32_t y = 0; y < H; ++y) {
            const TileTypes t = cells[x][y];
            if (t == TileTypes::Empty) continue;
            int32_t count = 0;
            for (int32_t k = 1; k <= 2 && y + k < H && cells[x][y + k] == t; ++k) ++count;
            if (count == 2)
                for (int32_t k = 0; k <= 2; ++k) found.Insert({x, y + k}, t);
        }
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            const TileTypes t = cells[x][y];
            if (t == TileTypes::Empty) continue;
            int32_t count = 0;
            // Looks up to three places ahead. A run of five at x 0 to 4 gives 0 to 3 from the
            // first start, and the next start adds 4.
            for (int32_t k = 1; k <= 3 && x + k < W && cells[x + k][y] == t; ++k) ++count;
            if (count >= 2)
                for (int32_t k = 0; k <= count; ++k) found.Insert({x + k, y}, t);
        }
    return found;
}

// Tries each of the 84 neighbouring pairs on a copy. The whole copy is searched, so the board must
// have no line yet, or pairs far from that line would count as hints too.
MatchList MatchBoard::FindHint() const {
    MatchList hints;
    Grid copy = cells_;
    const auto tryPair = [&](TilePoint a, TilePoint b) {
        std::swap(copy[a.x][a.y], copy[b.x][b.y]);
        if (!FindMatch(copy).empty()) {
            // The kind stored is the one that has just moved into the place, not the one standing
            // there on the real board.
            hints.Insert(a, copy[a.x][a.y]);
            hints.Insert(b, copy[b.x][b.y]);
        }
        std::swap(copy[a.x][a.y], copy[b.x][b.y]);
    };
    for (int32_t x = 0; x + 1 < W; ++x)
        for (int32_t y = 0; y < H; ++y) tryPair({x, y}, {x + 1, y});
    for (int32_t x = 0; x < W; ++x)
        for (int32_t y = 1; y < H; ++y) tryPair({x, y - 1}, {x, y});
    return hints;
}

void MatchBoard::Start() {
    do {
        for (int32_t x = 0; x < W; ++x)
            for (int32_t y = 0; y < H; ++y) cells_[x][y] = RandomTile();
    } while (!FindMatch(cells_).empty());
}

// The fresh board puts every gem back at its starting place and reseeds the dice with 0, so the
// refills that follow are repeatable.
void MatchBoard::SetCells(const Grid& cells) {
    *this = MatchBoard(0);
    cells_ = cells;
}

void MatchBoard::Swap(TilePoint a, TilePoint b) {
    std::swap(cells_[a.x][a.y], cells_[b.x][b.y]);
    std::swap(gemAt_[a.x][a.y], gemAt_[b.x][b.y]);
    // Must come after the exchange: gemAt_ at a now names the gem that came from b.
    points_[gemAt_[a.x][a.y]] = a;
    points_[gemAt_[b.x][b.y]] = b;
}

// Goes by the kind on the board, not the one in the list, and skips places already empty. The
// count and tallies are added to, not reset, and either tally may be null.
void MatchBoard::Destroy(const MatchList& gems, int32_t& destroyed, ElementTally* tallyA, ElementTally* tallyB) {
    for (const MatchList::Entry& e : gems) {
        const TileTypes type = cells_[e.point.x][e.point.y];
        if (type == TileTypes::Empty) continue;
        const Elements element = ElementOf(type);
        if (tallyA) ++(*tallyA)[element];
        if (tallyB) ++(*tallyB)[element];
        ++destroyed;
        cells_[e.point.x][e.point.y] = TileTypes::Empty;
    }
}

void MatchBoard::DropAndRefill(RefillRows& startRows) {
    startRows.fill(NOT_REFILLED);
    for (int32_t x = 0; x < W; ++x) {
        // Each gap is swapped upward to row 0, top gaps first. A column A, gap, B, gap becomes
        // gap, A, B, gap and then gap, gap, A, B, so A stays above B.
        for (int32_t y = 1; y < H; ++y)
            if (cells_[x][y] == TileTypes::Empty)
                for (int32_t r = y; r >= 1; --r) Swap({x, r}, {x, r - 1});
        int32_t lowestEmpty = -1;
        for (int32_t y = H - 1; y >= 0; --y)
            if (cells_[x][y] == TileTypes::Empty) {
                lowestEmpty = y;
                break;
            }
        for (int32_t b = 0; b <= lowestEmpty; ++b) {
            cells_[x][b] = RandomTile();
            // With two gaps lowestEmpty is 1, and the new gems of rows 0 and 1 start at -2 and -1:
            // both fall two rows and keep their order. A full column leaves lowestEmpty at -1 and
            // the loop does not run.
            startRows[gemAt_[x][b]] = static_cast<int8_t>(b - (lowestEmpty + 1));
        }
    }
}

} // namespace tolvane
