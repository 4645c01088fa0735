#pragma once
#include "engine/render/Bounds.h"
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// One corner of a 3D triangle as the GPU receives it; rgba is packed 0xRRGGBBAA and multiplies the material colour.
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    std::uint32_t rgba = 0xFFFFFFFFu;
};

// Indexed triangles on the CPU; the renderer caches a GPU copy per mesh id and re-uploads when the revision moves.
class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    std::vector<MeshVertex>& Vertices() { return vertices_; }
    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    std::vector<std::uint32_t>& Indices() { return indices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

    // For a rigidly skinned mesh, the part each vertex moves with (one per vertex, see Model::MergeParts);
    // empty for a mesh that moves as one.
    std::vector<std::uint8_t>& Parts() { return parts_; }
    const std::vector<std::uint8_t>& Parts() const { return parts_; }

    std::size_t TriangleCount() const { return indices_.size() / 3; }
    bool Empty() const { return indices_.empty(); }

    // Appends another mesh transformed by `transform` (normals by its inverse transpose) and tinted by `tint`.
    // The part indices come along when either mesh has them (part 0 for vertices that had none).
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f), const Color& tint = Color());
    // Multiplies every vertex colour by `tint`.
    void Tint(const Color& tint);
    // Recomputes smooth normals from the triangles (height fields, hand-made shapes).
    void ComputeNormals();
    // Axis-aligned bounds of the positions (empty bounds for an empty mesh).
    Bounds ComputeBounds() const;
    // The triangles cut into square tiles of `size` on the ground (x, z) by where each triangle's centre lies,
    // so each tile can be culled on its own; shared corners keep their normals, so the seams do not show.
    // Empty tiles are left out.
    std::vector<Mesh> SplitIntoTiles(float size) const;

    // Call after editing vertices or indices in place so the GPU copy is refreshed.
    void MarkChanged() { ++revision_; }
    std::uint64_t Id() const { return id_; }
    std::uint32_t Revision() const { return revision_; }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint8_t> parts_;
    std::uint64_t id_;
    std::uint32_t revision_ = 1;
};

} // namespace engine
