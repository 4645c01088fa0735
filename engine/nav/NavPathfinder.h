#pragma once
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPath.h"

#include <cstdint>
#include <vector>

namespace engine {

// Plans paths on a walkable grid with A* over jump points (straight runs are skipped, not queued), guided by
// landmark distances; keeps its scratch memory between queries so planning allocates nothing.
// A target that cannot be reached gives a partial path to the reachable point nearest to it.
class NavPathfinder {
public:
    explicit NavPathfinder(const NavGrid& grid);

    NavPath FindPath(glm::vec3 from, glm::vec3 to);
    // The same into `out`, whose memory is reused: a walker that plans again and again allocates nothing.
    void FindPath(glm::vec3 from, glm::vec3 to, NavPath& out);
    const NavGrid& Grid() const { return grid_; }

    // Cells expanded by the last query (for tuning and benchmarks).
    int LastExpanded() const { return expanded_; }

private:
    struct Node {
        float f;
        uint32_t index;
    };
    bool Search(NavGrid::Cell start, NavGrid::Cell goal, std::vector<uint32_t>& cells);
    void Smooth(const std::vector<uint32_t>& cells, glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& out);
    void Push(Node n);
    Node Pop();
    bool Empty() const { return queued_ == 0; }

    const NavGrid& grid_;
    // One record per cell, so that a visit touches one cache line.
    struct Visit {
        float g;
        uint32_t parent;
        uint32_t stamp; // generation * 2 when reached this query, + 1 once expanded
    };
    bool Seen(uint32_t i) const { return (visits_[i].stamp >> 1) == generation_; }
    bool Closed(uint32_t i) const { return visits_[i].stamp == ((generation_ << 1) | 1u); }
    std::vector<Visit> visits_;
    // The last query's cells and turning points, kept for their memory.
    std::vector<uint32_t> cells_;
    std::vector<glm::vec3> points_;
    // The open list as buckets of f (in cells): a pop takes any node within a bucket's width of the best,
    // which keeps paths within a fraction of a cell of the shortest at a fraction of a heap's cost.
    std::vector<std::vector<uint32_t>> buckets_;
    size_t cursor_ = 0;
    size_t highest_ = 0;
    size_t queued_ = 0;
    static constexpr float kBucketWidth = 0.25f;
    uint32_t generation_ = 0;
    int expanded_ = 0;
};

} // namespace engine
