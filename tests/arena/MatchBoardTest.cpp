/*
 * Checks the gem board on its own: finding lines, filling a start board, swapping, gravity with
 * refill, and hints. Most tests draw a board as text, turn it into a grid and compare the cells
 * that come back. Each gem has a number that stays with it as it moves, and the board keeps the
 * links from cell to gem and from gem to cell in step. After a burst, Destroy has to come before
 * DropAndRefill, which closes the gaps it left.
 */
#include "game/minigames/arena/MatchBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

// Rows top to bottom; '1'..'3' are the gems under test, '.' a filler of kinds 4..6 that never lines up.
MatchBoard::Grid Parse(const std::vector<std::string>& rows) {
    MatchBoard::Grid g{};
    // The filler steps by 1 across and by 2 down, modulo 3, so no two neighbours are equal, and
    // its kinds 4 to 6 cannot extend a line of the digits under test.
    for (int y = 0; y < MatchBoard::H; ++y)
        for (int x = 0; x < MatchBoard::W; ++x) {
            const char c = rows[y][x];
            g[x][y] = c == '.' ? static_cast<TileTypes>(4 + (x + 2 * y) % 3) : static_cast<TileTypes>(c - '0');
        }
    return g;
}

// Keeps the order of the list, so comparing the text also checks the order in which cells were
// found.
std::string Points(const MatchList& list) {
    std::string s;
    for (const auto& e : list) s += e.point.ToString();
    return s;
}

TEST(MatchBoard, FindMatchListsEveryLineCellOnceVerticalFirst) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* points;
    };
    // In the T, column 1 is listed first with (1, 0) at its top; row 0 then adds only (0, 0) and
    // (2, 0), because the shared cell is already there. A cell listed twice would be counted twice
    // when it bursts.
    const Case cases[] = {
        {"vertical three",
         {".......", "..1....", "..1....", "..1....", ".......", ".......", "......."},
         "(2, 1)(2, 2)(2, 3)"},
        {"vertical four",
         {"1......", "1......", "1......", "1......", ".......", ".......", "......."},
         "(0, 0)(0, 1)(0, 2)(0, 3)"},
        {"horizontal four",
         {".1111..", ".......", ".......", ".......", ".......", ".......", "......."},
         "(1, 0)(2, 0)(3, 0)(4, 0)"},
        {"horizontal five",
         {".......", ".......", ".......", ".......", ".......", ".......", "11111.."},
         "(0, 6)(1, 6)(2, 6)(3, 6)(4, 6)"},
        {"a whole row",
         {".......", ".......", ".......", "2222222", ".......", ".......", "......."},
         "(0, 3)(1, 3)(2, 3)(3, 3)(4, 3)(5, 3)(6, 3)"},
        {"L",
         {"1......", "1......", "111....", ".......", ".......", ".......", "......."},
         "(0, 0)(0, 1)(0, 2)(1, 2)(2, 2)"},
        {"T",
         {"111....", ".1.....", ".1.....", ".......", ".......", ".......", "......."},
         "(1, 0)(1, 1)(1, 2)(0, 0)(2, 0)"},
        {"cross",
         {".......", ".......", "...3...", "..333..", "...3...", ".......", "......."},
         "(3, 2)(3, 3)(3, 4)(2, 3)(4, 3)"},
        {"two lines",
         {"111....", ".......", ".......", ".......", ".......", "...222.", "......."},
         "(0, 0)(1, 0)(2, 0)(3, 5)(4, 5)(5, 5)"},
        {"pairs only", {"11.11..", "1......", ".......", "2.2....", "2......", ".......", "......."}, ""},
    };
    for (const Case& c : cases) {
        const MatchList found = MatchBoard::FindMatch(Parse(c.rows));
        EXPECT_EQ(Points(found), c.points) << c.what;
        for (const auto& e : found) EXPECT_NE(e.type, TileTypes::Empty) << c.what;
    }
}

TEST(MatchBoard, StartBoardHasNoLineAndIsTheSameForTheSameSeed) {
    for (uint32_t seed : {1u, 2u, 77u, 12345u}) {
        // Two separate boards with one seed must agree cell by cell, so the fill may depend on
        // nothing but the seed.
        MatchBoard a(seed), b(seed);
        a.Start();
        b.Start();
        EXPECT_TRUE(a.FindMatch().empty()) << seed;
        EXPECT_EQ(a.Cells(), b.Cells()) << seed;
        for (int x = 0; x < MatchBoard::W; ++x)
            for (int y = 0; y < MatchBoard::H; ++y) EXPECT_NE(a.Cells()[x][y], TileTypes::Empty);
    }
}

TEST(MatchBoard, SwapMovesKindsWithTheirGems) {
    MatchBoard board;
    board.SetCells(Parse({"12.....", ".......", ".......", ".......", ".......", ".......", "......."}));
    // The gem numbers are taken before the swap, because afterwards the cells hold the other gem.
    const int g1 = board.GemAt({0, 0}), g2 = board.GemAt({1, 0});
    // The board does not judge the swap: no line results here and the gems still stay where they
    // were put.
    board.Swap({0, 0}, {1, 0});
    EXPECT_EQ(board.GemAt({0, 0}), g2);
    EXPECT_EQ(board.PointOf(g1), (TilePoint{1, 0}));
    EXPECT_EQ(board.TypeOf(g1), TileTypes::Red);
    EXPECT_EQ(board.TypeAt({0, 0}), TileTypes::Violet);
}

TEST(MatchBoard, GravityKeepsSurvivorsInOrderAndRefillsFromAbove) {
    MatchBoard board(9);
    board.Start();
    // Burst a line-shaped set by hand: three of column 2, two of column 5 and one of column 0.
    MatchList burst;
    for (TilePoint p :
         {TilePoint{2, 2}, TilePoint{2, 3}, TilePoint{2, 4}, TilePoint{5, 6}, TilePoint{5, 0}, TilePoint{0, 3}})
        burst.Insert(p, board.TypeAt(p));
    // Must be collected before Destroy: the gems that stay, per column from top to bottom.
    std::vector<std::vector<int>> survivors(MatchBoard::W);
    for (int x = 0; x < MatchBoard::W; ++x)
        for (int y = 0; y < MatchBoard::H; ++y)
            if (!burst.Contains({x, y})) survivors[x].push_back(board.GemAt({x, y}));
    int destroyed = 0;
    ElementTally tally;
    board.Destroy(burst, destroyed, &tally, nullptr);
    EXPECT_EQ(destroyed, 6);
    EXPECT_EQ(tally.Total(), 6);

    // Indexed by gem number, not by cell: the row a new gem starts falling from, or NOT_REFILLED
    // for one that was already on the board.
    MatchBoard::RefillRows rows;
    board.DropAndRefill(rows);
    // Guards against one gem sitting in two cells after the refill.
    std::vector<bool> seen(MatchBoard::GEMS, false);
    for (int x = 0; x < MatchBoard::W; ++x) {
        // 3 for column 2, 2 for column 5, 1 for column 0 and 0 elsewhere.
        const int lost = MatchBoard::H - static_cast<int>(survivors[x].size());
        for (int y = 0; y < MatchBoard::H; ++y) {
            const int gem = board.GemAt({x, y});
            EXPECT_EQ(board.PointOf(gem), (TilePoint{x, y})) << "each gem knows its place";
            EXPECT_NE(board.TypeAt({x, y}), TileTypes::Empty);
            EXPECT_FALSE(seen[gem]);
            seen[gem] = true;
            if (y < lost) {
                ASSERT_NE(rows[gem], MatchBoard::NOT_REFILLED) << x << "," << y;
                // Start rows lie above the board: in column 2 the new gems for rows 0, 1 and 2
                // start at -3, -2 and -1, so they fall as one block.
                EXPECT_EQ(y - rows[gem], lost) << "a new gem falls as many rows as its column lost";
            } else {
                EXPECT_EQ(rows[gem], MatchBoard::NOT_REFILLED);
                // In column 2 the gems from rows 0 and 1 move down to rows 3 and 4, while those in
                // rows 5 and 6 stay.
                EXPECT_EQ(gem, survivors[x][y - lost]) << "survivors keep their order";
            }
        }
    }
}

TEST(MatchBoard, HintsAreTheSwapsThatMakeALineAndLeaveTheBoard) {
    MatchBoard board;
    board.SetCells(Parse({"11.....", "..1....", ".......", ".......", ".......", ".......", "......."}));
    // Kept for comparison, since looking for hints must leave no trial swap behind.
    const MatchBoard::Grid before = board.Cells();
    const MatchList hints = board.FindHint();
    EXPECT_EQ(board.Cells(), before);
    // Moving (2, 1) up into row 0 completes 1 1 1.
    EXPECT_TRUE(hints.Contains({2, 0}));
    EXPECT_TRUE(hints.Contains({2, 1}));
    // Both cells of the swap are listed, and nothing else: no swap within the filler makes a line.
    EXPECT_EQ(hints.size(), 2);

    // A board with no move has no hints (and nothing reshuffles it).
    MatchBoard stuck;
    MatchBoard::Grid g{};
    // Row 0 reads 1 2 3 4 5 6 1 and column 0 reads 1 4 1 4 1 4 1. Equal kinds do stand two apart
    // in a column, but the cell between them has only other kinds beside it to swap in.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) g[x][y] = static_cast<TileTypes>(1 + (x + 3 * y) % 6);
    stuck.SetCells(g);
    // Without this, an empty hint list would say nothing about a board that already had a line.
    ASSERT_TRUE(stuck.FindMatch().empty());
    EXPECT_TRUE(stuck.FindHint().empty());
}

} // namespace
} // namespace tolvane
