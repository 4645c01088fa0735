#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

// The walkable ground of a scene as a grid of cells over the x-z plane, built from its terrain and obstacles.
// Agents plan on it; ground heights come from the terrain so paths follow hills.
class NavGrid {
public:
    using HeightSampler = std::function<float(float x, float z)>;

    struct Cell {
        int x = 0;
        int z = 0;
        bool operator==(const Cell&) const = default;
    };

    // A grid covering [origin.x, origin.x + width*cellSize) by [origin.y, origin.y + depth*cellSize) in x-z.
    NavGrid(glm::vec2 origin, float cellSize, int width, int depth);

    // Reads ground heights from the terrain; cells steeper than maxSlopeDegrees to a neighbour become blocked.
    void SetTerrain(const HeightSampler& heights, float maxSlopeDegrees = 45.0f);
    // Blocks the cells an obstacle covers, grown by `clearance` (the agents' radius).
    void BlockBox(glm::vec3 center, glm::vec2 halfExtentsXZ, float yawRadians, float clearance);
    void BlockCircle(glm::vec3 center, float radius, float clearance);
    void SetWalkable(Cell c, bool walkable);
    // Must follow the last change: labels connected areas so unreachable targets are known at once, and
    // measures, for every cell and each of the eight directions, how far a straight walk goes before it meets a
    // turning point (> 0) or a wall (-cells, 0 = blocked at once). Planning then skips whole runs at a time.
    void Finish();
    // Where the last Finish found its work: remembered from earlier in this run, read from the cache
    // folder, or worked out (and then kept in both).
    enum class FinishedFrom { Memory, File, Work };
    FinishedFrom FinishedFromWhere() const { return finishedFrom_; }
    // The folder finished grids are kept in between runs (NavGridFile); empty, the default, keeps them in
    // memory only. Set once at start-up, before any scene builds its grid.
    static void SetCacheFolder(std::filesystem::path folder);
    // Drops the grids remembered in memory (the files stay).
    static void ForgetRemembered();
    // Walking distances (in cells) from a few landmark cells near the corners to every cell, for a planner's
    // estimate of what is left: |d(L, goal) - d(L, n)| never overestimates. Negative = not reachable.
    static constexpr int kLandmarks = 4;
    float LandmarkDistance(int landmark, size_t index) const {
        return landmarks_[static_cast<size_t>(landmark) * walkable_.size() + index];
    }
    bool HasLandmarks() const { return !landmarks_.empty(); }
    // Directions 0..7: +x, +x+z, +z, -x+z, -x, -x-z, -z, +x-z.
    int JumpDistance(size_t index, int direction) const { return jump_[index * 8 + static_cast<size_t>(direction)]; }

    int Width() const { return width_; }
    int Depth() const { return depth_; }
    float CellSize() const { return cellSize_; }
    glm::vec2 Origin() const { return origin_; }

    bool Inside(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < width_ && c.z < depth_; }
    bool Walkable(Cell c) const { return Inside(c) && walkable_[Index(c)] != 0; }
    Cell CellAt(float x, float z) const;
    glm::vec3 CellCenter(Cell c) const;
    float HeightAt(float x, float z) const;
    bool HasTerrain() const { return static_cast<bool>(sampler_); }
    int Region(Cell c) const { return Inside(c) ? region_[Index(c)] : -1; }
    size_t Index(Cell c) const {
        return static_cast<size_t>(c.z) * static_cast<size_t>(width_) + static_cast<size_t>(c.x);
    }
    Cell CellOf(size_t index) const {
        return {static_cast<int>(index % static_cast<size_t>(width_)),
                static_cast<int>(index / static_cast<size_t>(width_))};
    }

    // True when a straight walk between two points crosses only walkable cells.
    bool LineWalkable(glm::vec3 from, glm::vec3 to) const;
    // The nearest walkable cell to `near` (searching rings up to maxCells out), limited to one region when >= 0.
    std::optional<Cell> NearestWalkable(Cell near, int maxCells, int region = -1) const;

private:
    friend class NavGridFile;
    // Finish's work itself: jump table, landmarks and regions.
    void Work();
    void BuildJumpTable();
    void BuildLandmarks();

    glm::vec2 origin_;
    float cellSize_;
    int width_;
    int depth_;
    std::vector<uint8_t> walkable_;
    std::vector<float> heights_;
    std::vector<int> region_;
    std::vector<int16_t> jump_;
    std::vector<float> landmarks_;
    HeightSampler sampler_;
    FinishedFrom finishedFrom_ = FinishedFrom::Work;
};

} // namespace engine
