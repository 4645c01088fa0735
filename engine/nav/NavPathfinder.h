#pragma once
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPath.h"

#include <cstdint>
#include <vector>

namespace engine {

// Plans paths on a walkable grid with A*; keeps its scratch memory between queries so planning allocates nothing.
// A target that cannot be reached gives a partial path to the reachable point nearest to it.
class NavPathfinder {
public:
    explicit NavPathfinder(const NavGrid& grid);

    NavPath FindPath(glm::vec3 from, glm::vec3 to);
    const NavGrid& Grid() const { return grid_; }

    // Cells expanded by the last query (for tuning and benchmarks).
    int LastExpanded() const { return expanded_; }

private:
    struct Node {
        float f;
        uint32_t index;
    };
    bool Search(NavGrid::Cell start, NavGrid::Cell goal, std::vector<uint32_t>& cells);
    void Smooth(const std::vector<uint32_t>& cells, glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& out) const;
    void Push(Node n);
    Node Pop();

    const NavGrid& grid_;
    std::vector<float> g_;
    std::vector<uint32_t> parent_;
    std::vector<uint32_t> seen_;   // generation stamp: g_/parent_ valid this query
    std::vector<uint32_t> closed_; // generation stamp: expanded this query
    std::vector<Node> heap_;
    uint32_t generation_ = 0;
    int expanded_ = 0;
};

} // namespace engine
