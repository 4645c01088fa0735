/*
 * Turns two world positions into a list of corners in three stages that run in order: the end
 * points are settled on walkable cells of one region, a search links those cells, and the
 * resulting turning points are thinned to the ones a straight walk needs. The search state lives
 * in the object and is shared by successive queries, so one pathfinder can serve only one query at
 * a time. A generation number marks which cell records belong to the current query, which spares
 * clearing them all each time.
 */
#include "engine/nav/NavPathfinder.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kSqrt2 = 1.41421356f;
constexpr int kSnapCells = 8; // a start or end this many cells inside an obstacle is moved out of it
}

// The grid is held by reference and the records are sized once here, so the grid must outlive this
// object and keep its dimensions. Stamp 0 reads as not seen, because Search raises the generation
// to at least 1 first.
NavPathfinder::NavPathfinder(const NavGrid& grid) : grid_(grid) {
    const size_t n = static_cast<size_t>(grid.Width()) * static_cast<size_t>(grid.Depth());
    visits_.assign(n, Visit{0.0f, 0, 0});
}

void NavPathfinder::Push(Node n) {
    // Absurdly long walks (a maze) share the last bucket rather than growing the list without bound.
    constexpr size_t kMaxBuckets = size_t{1} << 18;
    // The bucket is f divided by the width, rounded down: 3.1 / 0.25 = 12.4 goes into bucket 12.
    // The cap at 1e9 comes before the cast because converting a float too large for the integer
    // type is undefined.
    const size_t b = std::min(kMaxBuckets - 1, static_cast<size_t>(std::min(std::max(0.0f, n.f) / kBucketWidth, 1e9f)));
    if (b >= buckets_.size()) buckets_.resize(b + 64);
    buckets_[b].push_back(n.index);
    highest_ = std::max(highest_, b);
    // A node may land below the bucket now being emptied; without stepping back, Pop would never
    // look there again.
    cursor_ = std::min(cursor_, b);
    ++queued_;
}

// Needs a non-empty queue, or the scan for a filled bucket would run off the end. The newest node
// of the bucket comes out first, and the returned f is only the bucket's lower edge (3.0 for a
// node pushed with 3.1).
NavPathfinder::Node NavPathfinder::Pop() {
    while (buckets_[cursor_].empty()) ++cursor_;
    const uint32_t i = buckets_[cursor_].back();
    buckets_[cursor_].pop_back();
    --queued_;
    return {static_cast<float>(cursor_) * kBucketWidth, i};
}

namespace {
int Sign(int v) { return (v > 0) - (v < 0); }
// Even directions run straight and odd ones diagonally, in turning order, so adding 1 or 7 modulo
// 8 turns by 45 degrees. The tests on k & 1 in Search rely on this order.
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDz[8] = {0, 1, 1, 1, 0, -1, -1, -1};
int DirectionOf(int dx, int dz) {
    for (int k = 0; k < 8; ++k) {
        if (kDx[k] == dx && kDz[k] == dz) return k;
    }
    return -1;
}
} // namespace

bool NavPathfinder::Search(NavGrid::Cell start, NavGrid::Cell goal, std::vector<uint32_t>& cells) {
    // Stamps hold the generation shifted left by one, which leaves it 31 bits. Old stamps must go
    // at the wrap, or records from long ago would pass for current ones.
    if (++generation_ >= (1u << 31)) { // stamps wrapped: start clean
        for (Visit& v : visits_) v.stamp = 0;
        generation_ = 1;
    }
    // A search that found its goal leaves nodes queued. Only buckets up to the highest one used
    // can hold any, and clearing them keeps their memory.
    for (size_t b = 0; b <= highest_ && b < buckets_.size(); ++b) buckets_[b].clear();
    cursor_ = 0;
    highest_ = 0;
    queued_ = 0;
    expanded_ = 0;
    const uint32_t w = static_cast<uint32_t>(grid_.Width());
    // Length of the shortest walk on an empty grid with diagonal steps: 5 across and 2 down give 5
    // + 0.414 * 2 = 5.83.
    auto octile = [](int dx, int dz) {
        const float ax = static_cast<float>(std::abs(dx));
        const float az = static_cast<float>(std::abs(dz));
        return std::max(ax, az) + (kSqrt2 - 1.0f) * std::min(ax, az);
    };
    const uint32_t s = static_cast<uint32_t>(grid_.Index(start));
    const uint32_t goalIndex = static_cast<uint32_t>(grid_.Index(goal));
    // Landmark distances of the goal: what is left from a cell is at least |d(L, goal) - d(L, cell)|.
    float goalToLandmark[NavGrid::kLandmarks];
    int landmarks = 0;
    int landmarkOf[NavGrid::kLandmarks];
    if (grid_.HasLandmarks()) {
        for (int k = 0; k < NavGrid::kLandmarks; ++k) {
            const float d = grid_.LandmarkDistance(k, goalIndex);
            // A negative distance is unusable, so that landmark is left out and the remaining ones
            // are packed to the front.
            if (d < 0.0f) continue;
            goalToLandmark[landmarks] = d;
            landmarkOf[landmarks++] = k;
        }
    }
    // Takes the largest of several lower bounds. If the goal is 30 from a landmark and this cell
    // is 12 from it, at least 18 remain, even where the octile distance says less because of
    // walls.
    auto estimate = [&](NavGrid::Cell c, uint32_t index) {
        float h = octile(goal.x - c.x, goal.z - c.z);
        for (int k = 0; k < landmarks; ++k) {
            const float d = grid_.LandmarkDistance(landmarkOf[k], index);
            if (d >= 0.0f) h = std::max(h, std::fabs(goalToLandmark[k] - d));
        }
        return h;
    };
    visits_[s] = Visit{0.0f, s, generation_ << 1};
    Push({estimate(start, s), s});
    while (!Empty()) {
        const Node n = Pop();
        // A cell is queued again whenever a cheaper way to it turns up; the first pop closes it
        // and the leftover entries are dropped here.
        if (Closed(n.index)) continue;
        visits_[n.index].stamp = (generation_ << 1) | 1u;
        ++expanded_;
        if (n.index == goalIndex) {
            cells.clear();
            // Parents lead from the goal back to the start, hence the reversal. The result holds
            // jump points, not every cell walked over, and a single cell when start and goal
            // coincide.
            for (uint32_t i = goalIndex;; i = visits_[i].parent) {
                cells.push_back(i);
                if (i == s) break;
            }
            std::reverse(cells.begin(), cells.end());
            return true;
        }
        const NavGrid::Cell c{static_cast<int>(n.index % w), static_cast<int>(n.index / w)};
        // Directions worth trying: all from the start; otherwise straight on, and the sides a turn can open.
        int dirs[8];
        int count = 0;
        if (n.index == s) {
            for (int k = 0; k < 8; ++k) dirs[count++] = k;
        } else {
            const NavGrid::Cell p = grid_.CellOf(visits_[n.index].parent);
            // The parent may lie many cells back, so the signs reduce the offset to one step: from
            // (2,3) to (6,3) is (1,0), direction 0. The start, whose parent is itself, has no
            // direction and is handled above.
            const int k = DirectionOf(Sign(c.x - p.x), Sign(c.z - p.z));
            dirs[count++] = k;
            dirs[count++] = (k + 1) & 7;
            dirs[count++] = (k + 7) & 7;
            // Arriving straight also allows right-angle turns: direction 0 tries 0, 1, 7, 2 and 6,
            // while diagonal 1 tries only 1, 2 and 0.
            if ((k & 1) == 0) {
                dirs[count++] = (k + 2) & 7;
                dirs[count++] = (k + 6) & 7;
            }
        }
        const int gx = goal.x - c.x;
        const int gz = goal.z - c.z;
        for (int i = 0; i < count; ++i) {
            const int k = dirs[i];
            // A positive value is a distance to stop at. Otherwise only its size counts, as the
            // range within which the goal can still be met on the way.
            const int jd = grid_.JumpDistance(n.index, k);
            const int reach = std::abs(jd);
            int steps = 0;
            if ((k & 1) == 0) {
                // The goal need not be a jump point, so it is checked for on the line: with -7
                // stored and the goal 5 ahead, the step is 5; with 3 stored it is 3.
                const bool towardsGoal =
                    kDx[k] != 0 ? (gz == 0 && Sign(gx) == kDx[k]) : (gx == 0 && Sign(gz) == kDz[k]);
                const int toGoal = std::abs(gx) + std::abs(gz);
                if (towardsGoal && toGoal <= reach)
                    steps = toGoal;
                else if (jd > 0)
                    steps = jd;
            } else {
                // Stops level with the goal's row or column, from where a straight run can reach
                // it: 6 across and 3 down with a reach of 4 gives 3 diagonal steps.
                const bool quadrant = Sign(gx) == kDx[k] && Sign(gz) == kDz[k];
                if (quadrant && (std::abs(gx) <= reach || std::abs(gz) <= reach))
                    steps = std::min(std::abs(gx), std::abs(gz));
                else if (jd > 0)
                    steps = jd;
            }
            if (steps <= 0) continue;
            const NavGrid::Cell jp{c.x + kDx[k] * steps, c.z + kDz[k] * steps};
            const uint32_t ji = static_cast<uint32_t>(grid_.Index(jp));
            if (Closed(ji)) continue;
            const float g = visits_[n.index].g + static_cast<float>(steps) * ((k & 1) ? kSqrt2 : 1.0f);
            // Only a strictly cheaper way replaces a record, so equal routes are not queued twice.
            if (Seen(ji) && g >= visits_[ji].g) continue;
            visits_[ji] = Visit{g, n.index, generation_ << 1};
            // Nudged up a hair so ties resolve towards the goal.
            Push({g + estimate(jp, ji) * 1.0001f, ji});
        }
    }
    return false;
}

void NavPathfinder::Smooth(const std::vector<uint32_t>& cells, glm::vec3 from, glm::vec3 to,
                           std::vector<glm::vec3>& out) {
    // Cell centres in between, the true end points at both ends; then keep only the corners that a straight
    // walk cannot skip.
    std::vector<glm::vec3>& pts = points_;
    pts.clear();
    pts.push_back(from);
    // Straight there when nothing is in the way; otherwise the search's turning points (the straight runs
    // between them are open).
    if (grid_.LineWalkable(from, to)) {
        pts.push_back(to);
    } else {
        // The first and last cells are skipped because the exact end points stand in for their
        // centres.
        for (size_t i = 1; i + 1 < cells.size(); ++i) pts.push_back(grid_.CellCenter(grid_.CellOf(cells[i])));
        pts.push_back(to);
    }
    out.clear();
    out.push_back(pts.front());
    size_t anchor = 0;
    size_t i = 1;
    // Walks on from the last kept corner while it can see the point after the current one, and
    // keeps the current one when it cannot. With four points where the first sees the third but
    // not the fourth, the second is dropped. The final point is always kept.
    while (i < pts.size()) {
        if (i + 1 < pts.size() && grid_.LineWalkable(pts[anchor], pts[i + 1])) {
            ++i;
            continue;
        }
        out.push_back(pts[i]);
        anchor = i;
        ++i;
    }
    if (grid_.HasTerrain()) {
        for (glm::vec3& p : out) p.y = grid_.HeightAt(p.x, p.z);
    } else {
        // Flat ground without terrain: keep the start's height and end at the target's.
        for (glm::vec3& p : out) p.y = from.y;
        out.back().y = to.y;
    }
}

NavPath NavPathfinder::FindPath(glm::vec3 from, glm::vec3 to) {
    NavPath path;
    FindPath(from, to, path);
    return path;
}

void NavPathfinder::FindPath(glm::vec3 from, glm::vec3 to, NavPath& path) {
    path.corners.clear();
    // Stays Invalid, with no corners, through every early return below; the real status is set
    // last.
    path.status = NavPathStatus::Invalid;
    expanded_ = 0;
    auto startCell = grid_.NearestWalkable(grid_.CellAt(from.x, from.z), kSnapCells);
    if (!startCell) return;
    // Only a start on a blocked cell is moved to a cell centre; otherwise the path begins exactly
    // where asked.
    if (!(grid_.Walkable(grid_.CellAt(from.x, from.z)))) from = grid_.CellCenter(*startCell);
    const int region = grid_.Region(*startCell);

    const NavGrid::Cell asked = grid_.CellAt(to.x, to.z);
    NavPathStatus status = NavPathStatus::Complete;
    NavGrid::Cell goal = asked;
    // Comparing regions first avoids a search that would visit everything reachable before
    // failing.
    if (!grid_.Walkable(asked) || grid_.Region(asked) != region) {
        // Out of reach: head for the reachable cell closest to the target instead.
        const int reach = std::max(grid_.Width(), grid_.Depth());
        // The target may lie off the grid, so the hunt for a substitute starts from the nearest
        // cell inside. Its reach is the longer grid side, and it accepts only cells of the start's
        // region.
        const NavGrid::Cell clamped{std::clamp(asked.x, 0, grid_.Width() - 1),
                                    std::clamp(asked.z, 0, grid_.Depth() - 1)};
        auto nearest = grid_.NearestWalkable(clamped, reach, region);
        if (!nearest) return;
        goal = *nearest;
        status = NavPathStatus::Partial;
        to = grid_.CellCenter(goal);
    }
    if (!Search(*startCell, goal, cells_)) return;
    Smooth(cells_, from, to, path.corners);
    path.status = status;
}

} // namespace engine
