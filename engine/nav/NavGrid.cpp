#include "engine/nav/NavGrid.h"

#include "engine/nav/NavGridFile.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>

namespace engine {

NavGrid::NavGrid(glm::vec2 origin, float cellSize, int width, int depth)
    : origin_(origin),
      cellSize_(cellSize > 0.0f ? cellSize : 1.0f),
      width_(std::max(1, width)),
      depth_(std::max(1, depth)) {
    const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(depth_);
    walkable_.assign(n, 1);
    heights_.assign(n, 0.0f);
    region_.assign(n, 0);
}

namespace {

// A cell coordinate from a position in cells. Far-off or non-finite positions (a damaged save,
// a runaway body) become a coordinate just outside any grid instead of an unrepresentable int.
int CellCoordinate(float cells) {
    constexpr float kFar = 1 << 24;
    if (!(cells > -kFar)) return -(1 << 24); // also NaN
    if (!(cells < kFar)) return 1 << 24;
    return static_cast<int>(std::floor(cells));
}

} // namespace

NavGrid::Cell NavGrid::CellAt(float x, float z) const {
    return {CellCoordinate((x - origin_.x) / cellSize_), CellCoordinate((z - origin_.y) / cellSize_)};
}

glm::vec3 NavGrid::CellCenter(Cell c) const {
    const float x = origin_.x + (static_cast<float>(c.x) + 0.5f) * cellSize_;
    const float z = origin_.y + (static_cast<float>(c.z) + 0.5f) * cellSize_;
    return {x, Inside(c) ? heights_[Index(c)] : 0.0f, z};
}

float NavGrid::HeightAt(float x, float z) const {
    if (sampler_) return sampler_(x, z);
    const Cell c = CellAt(x, z);
    return Inside(c) ? heights_[Index(c)] : 0.0f;
}

void NavGrid::SetTerrain(const HeightSampler& heights, float maxSlopeDegrees) {
    sampler_ = heights;
    if (!heights) return;
    for (int z = 0; z < depth_; ++z) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec3 c = CellCenter({x, z});
            heights_[Index({x, z})] = heights(c.x, c.z);
        }
    }
    const float maxRise = std::tan(glm::radians(std::clamp(maxSlopeDegrees, 0.0f, 89.0f))) * cellSize_;
    std::vector<uint8_t> steep(walkable_.size(), 0);
    for (int z = 0; z < depth_; ++z) {
        for (int x = 0; x < width_; ++x) {
            const float h = heights_[Index({x, z})];
            const Cell around[] = {{x + 1, z}, {x, z + 1}};
            for (const Cell& n : around) {
                if (Inside(n) && std::fabs(heights_[Index(n)] - h) > maxRise) {
                    steep[Index({x, z})] = 1;
                    steep[Index(n)] = 1;
                }
            }
        }
    }
    for (size_t i = 0; i < steep.size(); ++i) {
        if (steep[i]) walkable_[i] = 0;
    }
}

void NavGrid::SetWalkable(Cell c, bool walkable) {
    if (Inside(c)) walkable_[Index(c)] = walkable ? 1 : 0;
}

void NavGrid::BlockBox(glm::vec3 center, glm::vec2 halfExtentsXZ, float yawRadians, float clearance) {
    const glm::vec2 half = glm::abs(halfExtentsXZ) + glm::vec2(std::max(0.0f, clearance));
    const float c = std::cos(yawRadians);
    const float s = std::sin(yawRadians);
    // Bounding square of the turned box, then an exact test of each cell centre in the box's own axes.
    const float rx = std::fabs(c) * half.x + std::fabs(s) * half.y;
    const float rz = std::fabs(s) * half.x + std::fabs(c) * half.y;
    const Cell lo = CellAt(center.x - rx, center.z - rz);
    const Cell hi = CellAt(center.x + rx, center.z + rz);
    for (int z = std::max(0, lo.z); z <= std::min(depth_ - 1, hi.z); ++z) {
        for (int x = std::max(0, lo.x); x <= std::min(width_ - 1, hi.x); ++x) {
            const glm::vec3 p = CellCenter({x, z});
            const float dx = p.x - center.x;
            const float dz = p.z - center.z;
            // Local axes of a box turned by yaw about the up axis (x' = x cos + z sin, z' = -x sin + z cos).
            const float lx = dx * c - dz * s;
            const float lz = dx * s + dz * c;
            if (std::fabs(lx) <= half.x && std::fabs(lz) <= half.y) walkable_[Index({x, z})] = 0;
        }
    }
}

void NavGrid::BlockCircle(glm::vec3 center, float radius, float clearance) {
    const float r = std::max(0.0f, radius) + std::max(0.0f, clearance);
    const Cell lo = CellAt(center.x - r, center.z - r);
    const Cell hi = CellAt(center.x + r, center.z + r);
    for (int z = std::max(0, lo.z); z <= std::min(depth_ - 1, hi.z); ++z) {
        for (int x = std::max(0, lo.x); x <= std::min(width_ - 1, hi.x); ++x) {
            const glm::vec3 p = CellCenter({x, z});
            const float dx = p.x - center.x;
            const float dz = p.z - center.z;
            if (dx * dx + dz * dz <= r * r) walkable_[Index({x, z})] = 0;
        }
    }
}

namespace {

// What Finish works out depends only on the grid's size and which cells are walkable, so a layout
// seen before in this run (the home, entered again and again) is looked up instead of worked out,
// and one seen in an earlier run is read from the cache folder.
struct FinishedGrid {
    int width = 0, depth = 0;
    std::vector<uint8_t> walkable;
    std::vector<int> region;
    std::vector<int16_t> jump;
    std::vector<float> landmarks;
};
constexpr size_t kRememberedGrids = 4;
std::mutex g_finishedMutex;
std::deque<std::shared_ptr<const FinishedGrid>> g_finished; // most recent first
std::filesystem::path g_cacheFolder;

} // namespace

void NavGrid::SetCacheFolder(std::filesystem::path folder) {
    std::lock_guard<std::mutex> lock(g_finishedMutex);
    g_cacheFolder = std::move(folder);
}

void NavGrid::ForgetRemembered() {
    std::lock_guard<std::mutex> lock(g_finishedMutex);
    g_finished.clear();
}

void NavGrid::Finish() {
    std::filesystem::path folder;
    {
        std::lock_guard<std::mutex> lock(g_finishedMutex);
        for (auto it = g_finished.begin(); it != g_finished.end(); ++it) {
            const FinishedGrid& f = **it;
            if (f.width != width_ || f.depth != depth_ || f.walkable != walkable_) continue;
            region_ = f.region;
            jump_ = f.jump;
            landmarks_ = f.landmarks;
            std::rotate(g_finished.begin(), it, it + 1);
            finishedFrom_ = FinishedFrom::Memory;
            return;
        }
        folder = g_cacheFolder;
    }
    const std::filesystem::path file = folder.empty() ? folder : NavGridFile::PathFor(folder, *this);
    if (!file.empty() && NavGridFile::Read(file, *this)) {
        finishedFrom_ = FinishedFrom::File;
    } else {
        // No file, or a damaged one: worked out anew and the file replaced.
        Work();
        finishedFrom_ = FinishedFrom::Work;
        if (!file.empty()) NavGridFile::Write(file, *this);
    }
    auto f = std::make_shared<FinishedGrid>(FinishedGrid{width_, depth_, walkable_, region_, jump_, landmarks_});
    std::lock_guard<std::mutex> lock(g_finishedMutex);
    g_finished.push_front(std::move(f));
    if (g_finished.size() > kRememberedGrids) g_finished.pop_back();
}

void NavGrid::Work() {
    BuildJumpTable();
    BuildLandmarks();
    std::fill(region_.begin(), region_.end(), -1);
    std::vector<size_t> stack;
    int next = 0;
    for (size_t start = 0; start < walkable_.size(); ++start) {
        if (!walkable_[start] || region_[start] >= 0) continue;
        stack.push_back(start);
        region_[start] = next;
        while (!stack.empty()) {
            const Cell c = CellOf(stack.back());
            stack.pop_back();
            // Eight neighbours, diagonals only when both sides are open (as the planner moves).
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dz == 0) continue;
                    const Cell n{c.x + dx, c.z + dz};
                    if (!Walkable(n) || region_[Index(n)] >= 0) continue;
                    if (dx != 0 && dz != 0 && (!Walkable({c.x + dx, c.z}) || !Walkable({c.x, c.z + dz}))) continue;
                    region_[Index(n)] = next;
                    stack.push_back(Index(n));
                }
            }
        }
        ++next;
    }
}

void NavGrid::BuildLandmarks() {
    const size_t n = walkable_.size();
    landmarks_.assign(static_cast<size_t>(kLandmarks) * n, -1.0f);
    const Cell corners[kLandmarks] = {{0, 0}, {width_ - 1, 0}, {0, depth_ - 1}, {width_ - 1, depth_ - 1}};
    static constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int kDz[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    constexpr float kWidth = 0.5f; // bucket width of the search below (nodes are re-relaxed, so exact)
    std::vector<std::vector<uint32_t>> buckets;
    for (int k = 0; k < kLandmarks; ++k) {
        auto from = NearestWalkable(corners[k], std::max(width_, depth_));
        if (!from) continue;
        float* dist = &landmarks_[static_cast<size_t>(k) * n];
        buckets.assign(1, {});
        const uint32_t s = static_cast<uint32_t>(Index(*from));
        dist[s] = 0.0f;
        buckets[0].push_back(s);
        for (size_t b = 0; b < buckets.size(); ++b) {
            while (!buckets[b].empty()) {
                const uint32_t i = buckets[b].back();
                buckets[b].pop_back();
                const float d = dist[i];
                if (static_cast<size_t>(d / kWidth) != b) continue; // improved since
                const Cell c = CellOf(i);
                for (int k8 = 0; k8 < 8; ++k8) {
                    const Cell nb{c.x + kDx[k8], c.z + kDz[k8]};
                    if (!Walkable(nb)) continue;
                    const bool diagonal = (k8 & 1) != 0;
                    if (diagonal && (!Walkable({c.x + kDx[k8], c.z}) || !Walkable({c.x, c.z + kDz[k8]}))) continue;
                    const uint32_t j = static_cast<uint32_t>(Index(nb));
                    const float nd = d + (diagonal ? 1.41421356f : 1.0f);
                    if (dist[j] >= 0.0f && dist[j] <= nd) continue;
                    dist[j] = nd;
                    const size_t nbk = static_cast<size_t>(nd / kWidth);
                    if (nbk >= buckets.size()) buckets.resize(nbk + 1);
                    buckets[nbk].push_back(j);
                }
            }
        }
    }
}

void NavGrid::BuildJumpTable() {
    static constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int kDz[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    jump_.assign(walkable_.size() * 8, 0);
    auto W = [&](int x, int z) { return Walkable({x, z}); };
    // A cell a straight walk along (dx, dz) must stop at: a side cell opens up that could not be reached
    // diagonally from behind (diagonals never pass between two blocked cells).
    auto turning = [&](int x, int z, int dx, int dz) {
        if (dx != 0) return (W(x, z - 1) && !W(x - dx, z - 1)) || (W(x, z + 1) && !W(x - dx, z + 1));
        return (W(x - 1, z) && !W(x - 1, z - dz)) || (W(x + 1, z) && !W(x + 1, z - dz));
    };
    auto at = [&](int x, int z, int d) -> int16_t& { return jump_[Index({x, z}) * 8 + static_cast<size_t>(d)]; };
    auto next = [](int16_t v) { return static_cast<int16_t>(v > 0 ? v + 1 : v - 1); };
    // Straight directions first (each sweep visits a cell after the one ahead of it), then diagonals, which
    // stop where a straight run from the next cell finds a turning point.
    for (int pass = 0; pass < 2; ++pass) {
        for (int d = pass; d < 8; d += 2) {
            const int dx = kDx[d], dz = kDz[d];
            for (int zi = 0; zi < depth_; ++zi) {
                const int z = dz > 0 ? depth_ - 1 - zi : zi;
                for (int xi = 0; xi < width_; ++xi) {
                    const int x = dx > 0 ? width_ - 1 - xi : xi;
                    if (!W(x, z)) continue;
                    const int nx = x + dx, nz = z + dz;
                    int16_t& out = at(x, z, d);
                    if (!W(nx, nz)) {
                        out = 0;
                        continue;
                    }
                    if (pass == 0) {
                        out = turning(nx, nz, dx, dz) ? int16_t{1} : next(at(nx, nz, d));
                        continue;
                    }
                    if (!W(x + dx, z) || !W(x, z + dz)) {
                        out = 0;
                        continue;
                    }
                    const int alongX = dx > 0 ? 0 : 4;
                    const int alongZ = dz > 0 ? 2 : 6;
                    out = (at(nx, nz, alongX) > 0 || at(nx, nz, alongZ) > 0) ? int16_t{1} : next(at(nx, nz, d));
                }
            }
        }
    }
}

bool NavGrid::LineWalkable(glm::vec3 from, glm::vec3 to) const {
    // Walks every cell the segment touches (a supercover line), so corners are never cut.
    const float fx = (from.x - origin_.x) / cellSize_;
    const float fz = (from.z - origin_.y) / cellSize_;
    const float tx = (to.x - origin_.x) / cellSize_;
    const float tz = (to.z - origin_.y) / cellSize_;
    Cell c{CellCoordinate(fx), CellCoordinate(fz)};
    const Cell end{CellCoordinate(tx), CellCoordinate(tz)};
    // Every cell on the way must be walkable, so both ends must lie on the grid.
    if (!Walkable(c) || !Walkable(end)) return false;
    const float dx = tx - fx;
    const float dz = tz - fz;
    const int stepX = dx > 0 ? 1 : -1;
    const int stepZ = dz > 0 ? 1 : -1;
    const float inf = 1e30f;
    const float tDeltaX = dx != 0.0f ? std::fabs(1.0f / dx) : inf;
    const float tDeltaZ = dz != 0.0f ? std::fabs(1.0f / dz) : inf;
    float tMaxX = dx != 0.0f ? (stepX > 0 ? (std::floor(fx) + 1.0f - fx) : (fx - std::floor(fx))) * tDeltaX : inf;
    float tMaxZ = dz != 0.0f ? (stepZ > 0 ? (std::floor(fz) + 1.0f - fz) : (fz - std::floor(fz))) * tDeltaZ : inf;
    const int maxSteps = std::abs(end.x - c.x) + std::abs(end.z - c.z) + 2;
    for (int i = 0; i < maxSteps && !(c == end); ++i) {
        if (std::fabs(tMaxX - tMaxZ) < 1e-6f) {
            // Through a corner exactly: both side cells must be open.
            if (!Walkable({c.x + stepX, c.z}) || !Walkable({c.x, c.z + stepZ})) return false;
            c.x += stepX;
            c.z += stepZ;
            tMaxX += tDeltaX;
            tMaxZ += tDeltaZ;
        } else if (tMaxX < tMaxZ) {
            c.x += stepX;
            tMaxX += tDeltaX;
        } else {
            c.z += stepZ;
            tMaxZ += tDeltaZ;
        }
        if (!Walkable(c)) return false;
    }
    return true;
}

std::optional<NavGrid::Cell> NavGrid::NearestWalkable(Cell near, int maxCells, int region) const {
    auto fits = [&](Cell c) { return Walkable(c) && (region < 0 || region_[Index(c)] == region); };
    if (fits(near)) return near;
    const glm::vec3 target = CellCenter(near);
    for (int r = 1; r <= maxCells; ++r) {
        std::optional<Cell> best;
        float bestD = 0.0f;
        auto consider = [&](Cell c) {
            if (!fits(c)) return;
            const glm::vec3 p = CellCenter(c);
            const float d = (p.x - target.x) * (p.x - target.x) + (p.z - target.z) * (p.z - target.z);
            if (!best || d < bestD) {
                best = c;
                bestD = d;
            }
        };
        for (int i = -r; i <= r; ++i) {
            consider({near.x + i, near.z - r});
            consider({near.x + i, near.z + r});
        }
        for (int i = -r + 1; i <= r - 1; ++i) {
            consider({near.x - r, near.z + i});
            consider({near.x + r, near.z + i});
        }
        if (best) return best;
        // A ring entirely outside the grid on every side ends the search.
        if (near.x - r < 0 && near.z - r < 0 && near.x + r >= width_ && near.z + r >= depth_) break;
    }
    return std::nullopt;
}

} // namespace engine
