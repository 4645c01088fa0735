/*
 * Holds the CPU side of indexed triangle meshes: joining, tinting, normals, bounds and cutting
 * into ground tiles. A mesh is known to the GPU cache by its id and revision, so the edits here
 * that change existing geometry end by moving the revision. Code that edits through the mutable
 * accessors has to call MarkChanged itself. Indices come in threes, and the part array is either
 * empty or holds one entry per vertex, a rule Append keeps when it joins two meshes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <utility>

namespace engine {

namespace {
// Ids start at 1. Relaxed order is enough because the counter only has to hand out distinct
// values, even when meshes are made on several threads; it publishes no other data.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::uint32_t MultiplyRgba(std::uint32_t rgba, const Color& tint) { return (Color::FromRgba(rgba) * tint).ToRgba(); }
} // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// A copy is a different mesh to the GPU cache: editing it must not change the original's upload.
Mesh::Mesh(const Mesh& other)
    : vertices_(other.vertices_), indices_(other.indices_), parts_(other.parts_), id_(NextMeshId()) {}

// Unlike the copy constructor, assignment keeps this mesh's id and moves its revision, so the GPU
// copy cached under that id is refreshed, not duplicated.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices_ = other.vertices_;
        indices_ = other.indices_;
        parts_ = other.parts_;
        ++revision_;
    }
    return *this;
}

namespace {
// Room for `more` elements, growing geometrically: meshes built from hundreds of appended parts
// must not copy everything so far on every append, as an exact reserve would.
template <class T> void GrowFor(std::vector<T>& v, std::size_t more) {
    const std::size_t needed = v.size() + more;
    if (needed > v.capacity()) v.reserve(std::max(needed, v.capacity() * 2));
}
} // namespace

void Mesh::Append(const Mesh& other, const glm::mat4& transform, const Color& tint) {
    // Position of the first appended vertex, added to the copied indices: with 4 vertices already
    // here, the other mesh's corner 0 becomes 4.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // Both sides are padded with part 0 to stay at one entry per vertex: 3 vertices without parts
    // joined by 2 of part 1 give 0, 0, 0, 1, 1.
    if (!parts_.empty() || !other.parts_.empty()) {
        parts_.resize(base, 0);
        parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
        parts_.resize(base + other.vertices_.size(), 0);
    }
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool tinted = !(tint == Color());
    GrowFor(vertices_, other.vertices_.size());
    for (const MeshVertex& v : other.vertices_) {
        MeshVertex out = v;
        out.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        const float len = glm::length(n);
        // A normal that the transform collapses to nothing keeps its source direction, which
        // avoids a division by zero.
        out.normal = len > 1e-12f ? n / len : v.normal;
        if (tinted) out.rgba = MultiplyRgba(v.rgba, tint);
        vertices_.push_back(out);
    }
    // A mirroring transform flips the winding; swap two corners to keep front faces outward.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    GrowFor(indices_, other.indices_.size());
    for (std::size_t i = 0; i + 2 < other.indices_.size(); i += 3) {
        indices_.push_back(base + other.indices_[i]);
        indices_.push_back(base + other.indices_[mirrored ? i + 2 : i + 1]);
        indices_.push_back(base + other.indices_[mirrored ? i + 1 : i + 2]);
    }
    ++revision_;
}

void Mesh::Tint(const Color& tint) {
    for (MeshVertex& v : vertices_) v.rgba = MultiplyRgba(v.rgba, tint);
    ++revision_;
}

void Mesh::ComputeNormals() {
    std::vector<glm::vec3> acc(vertices_.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const auto a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        // Triangles that point outside the vertex array are skipped and add nothing.
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // Area-weighted face normal.
        const glm::vec3 n =
            glm::cross(vertices_[b].position - vertices_[a].position, vertices_[c].position - vertices_[a].position);
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // large faces weigh more in the sum.
        acc[a] += n;
        acc[b] += n;
        acc[c] += n;
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const float len = glm::length(acc[i]);
        // Vertices that no triangle uses, or whose face normals cancel out, keep the normal they
        // had.
        if (len > 1e-12f) vertices_[i].normal = acc[i] / len;
    }
    ++revision_;
}

Bounds Mesh::ComputeBounds() const {
    Bounds b;
    for (const MeshVertex& v : vertices_) b.Include(v.position);
    return b;
}

std::vector<Mesh> Mesh::SplitIntoTiles(float size) const {
    struct Tile {
        Mesh mesh;
        std::vector<std::uint32_t> remap; // original corner -> the tile's, or kNone
    };
    constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    std::map<std::pair<int, int>, Tile> tiles;
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const glm::vec3 centre = (vertices_[indices_[i]].position + vertices_[indices_[i + 1]].position +
                                  vertices_[indices_[i + 2]].position) /
                                 3.0f;
        // Floor, not truncation: with size 10, centres at x = 3 and x = -3 fall in cells 0 and -1,
        // while truncation would put both in 0 and make the tiles at the origin twice as wide.
        Tile& t = tiles[{static_cast<int>(std::floor(centre.x / size)), static_cast<int>(std::floor(centre.z / size))}];
        if (t.remap.empty()) t.remap.assign(vertices_.size(), kNone);
        for (std::size_t k = 0; k < 3; ++k) {
            // A corner is copied once per tile that uses it, so triangles within a tile go on
            // sharing vertices and those across a seam get their own copies.
            std::uint32_t& to = t.remap[indices_[i + k]];
            if (to == kNone) {
                to = static_cast<std::uint32_t>(t.mesh.vertices_.size());
                t.mesh.vertices_.push_back(vertices_[indices_[i + k]]);
            }
            t.mesh.indices_.push_back(to);
        }
    }
    std::vector<Mesh> out;
    out.reserve(tiles.size());
    // The map is ordered by x cell, then z cell, so the same mesh gives its tiles in the same
    // order.
    for (auto& [cell, t] : tiles) out.push_back(std::move(t.mesh));
    return out;
}

} // namespace engine
