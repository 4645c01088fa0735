#include "engine/nav/NavPathfinder.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kSqrt2 = 1.41421356f;
constexpr int kSnapCells = 8; // a start or end this many cells inside an obstacle is moved out of it
}

NavPathfinder::NavPathfinder(const NavGrid& grid) : grid_(grid) {
    const size_t n = static_cast<size_t>(grid.Width()) * static_cast<size_t>(grid.Depth());
    g_.assign(n, 0.0f);
    parent_.assign(n, 0);
    seen_.assign(n, 0);
    closed_.assign(n, 0);
}

void NavPathfinder::Push(Node n) {
    heap_.push_back(n);
    std::push_heap(heap_.begin(), heap_.end(), [](const Node& a, const Node& b) { return a.f > b.f; });
}

NavPathfinder::Node NavPathfinder::Pop() {
    std::pop_heap(heap_.begin(), heap_.end(), [](const Node& a, const Node& b) { return a.f > b.f; });
    const Node n = heap_.back();
    heap_.pop_back();
    return n;
}

bool NavPathfinder::Search(NavGrid::Cell start, NavGrid::Cell goal, std::vector<uint32_t>& cells) {
    if (++generation_ == 0) { // stamps wrapped: start clean
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        generation_ = 1;
    }
    heap_.clear();
    expanded_ = 0;
    const int w = grid_.Width();
    auto heuristic = [&](NavGrid::Cell c) {
        const float dx = static_cast<float>(std::abs(c.x - goal.x));
        const float dz = static_cast<float>(std::abs(c.z - goal.z));
        // Octile distance, nudged up a hair so ties resolve towards the goal.
        return (std::max(dx, dz) + (kSqrt2 - 1.0f) * std::min(dx, dz)) * 1.0001f;
    };
    const uint32_t s = static_cast<uint32_t>(grid_.Index(start));
    const uint32_t goalIndex = static_cast<uint32_t>(grid_.Index(goal));
    g_[s] = 0.0f;
    parent_[s] = s;
    seen_[s] = generation_;
    Push({heuristic(start), s});
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDz[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!heap_.empty()) {
        const Node n = Pop();
        if (closed_[n.index] == generation_) continue;
        closed_[n.index] = generation_;
        ++expanded_;
        if (n.index == goalIndex) {
            cells.clear();
            for (uint32_t i = goalIndex;; i = parent_[i]) {
                cells.push_back(i);
                if (i == s) break;
            }
            std::reverse(cells.begin(), cells.end());
            return true;
        }
        const NavGrid::Cell c{static_cast<int>(n.index % static_cast<uint32_t>(w)), static_cast<int>(n.index / static_cast<uint32_t>(w))};
        for (int k = 0; k < 8; ++k) {
            const NavGrid::Cell nb{c.x + kDx[k], c.z + kDz[k]};
            if (!grid_.Walkable(nb)) continue;
            if (k >= 4 && (!grid_.Walkable({c.x + kDx[k], c.z}) || !grid_.Walkable({c.x, c.z + kDz[k]}))) continue;
            const uint32_t ni = static_cast<uint32_t>(grid_.Index(nb));
            if (closed_[ni] == generation_) continue;
            const float g = g_[n.index] + (k >= 4 ? kSqrt2 : 1.0f);
            if (seen_[ni] == generation_ && g >= g_[ni]) continue;
            seen_[ni] = generation_;
            g_[ni] = g;
            parent_[ni] = n.index;
            Push({g + heuristic(nb), ni});
        }
    }
    return false;
}

void NavPathfinder::Smooth(const std::vector<uint32_t>& cells, glm::vec3 from, glm::vec3 to,
                           std::vector<glm::vec3>& out) const {
    // Cell centres in between, the true end points at both ends; then keep only the corners that a straight
    // walk cannot skip.
    std::vector<glm::vec3> pts;
    pts.reserve(cells.size() + 1);
    pts.push_back(from);
    // Only cells where the grid walk changes direction can be corners.
    for (size_t i = 1; i + 1 < cells.size(); ++i) {
        const NavGrid::Cell a = grid_.CellOf(cells[i - 1]);
        const NavGrid::Cell b = grid_.CellOf(cells[i]);
        const NavGrid::Cell c = grid_.CellOf(cells[i + 1]);
        if (b.x - a.x != c.x - b.x || b.z - a.z != c.z - b.z) pts.push_back(grid_.CellCenter(b));
    }
    pts.push_back(to);
    if (grid_.LineWalkable(from, to)) pts = {from, to};
    out.clear();
    out.push_back(pts.front());
    size_t anchor = 0;
    size_t i = 1;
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
    expanded_ = 0;
    auto startCell = grid_.NearestWalkable(grid_.CellAt(from.x, from.z), kSnapCells);
    if (!startCell) return path;
    if (!(grid_.Walkable(grid_.CellAt(from.x, from.z)))) from = grid_.CellCenter(*startCell);
    const int region = grid_.Region(*startCell);

    const NavGrid::Cell asked = grid_.CellAt(to.x, to.z);
    path.status = NavPathStatus::Complete;
    NavGrid::Cell goal = asked;
    if (!grid_.Walkable(asked) || grid_.Region(asked) != region) {
        // Out of reach: head for the reachable cell closest to the target instead.
        const int reach = std::max(grid_.Width(), grid_.Depth());
        const NavGrid::Cell clamped{std::clamp(asked.x, 0, grid_.Width() - 1), std::clamp(asked.z, 0, grid_.Depth() - 1)};
        auto nearest = grid_.NearestWalkable(clamped, reach, region);
        if (!nearest) return {};
        goal = *nearest;
        path.status = NavPathStatus::Partial;
        to = grid_.CellCenter(goal);
    }
    std::vector<uint32_t> cells;
    if (!Search(*startCell, goal, cells)) return {};
    Smooth(cells, from, to, path.corners);
    return path;
}

} // namespace engine
