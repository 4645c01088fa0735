#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::uint32_t MultiplyRgba(std::uint32_t rgba, const Color& tint) {
    return (Color::FromRgba(rgba) * tint).ToRgba();
}
} // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// A copy is a different mesh to the GPU cache: editing it must not change the original's upload.
Mesh::Mesh(const Mesh& other) : vertices_(other.vertices_), indices_(other.indices_), id_(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices_ = other.vertices_;
        indices_ = other.indices_;
        ++revision_;
    }
    return *this;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, const Color& tint) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool tinted = !(tint == Color());
    vertices_.reserve(vertices_.size() + other.vertices_.size());
    for (const MeshVertex& v : other.vertices_) {
        MeshVertex out = v;
        out.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        const float len = glm::length(n);
        out.normal = len > 1e-12f ? n / len : v.normal;
        if (tinted) out.rgba = MultiplyRgba(v.rgba, tint);
        vertices_.push_back(out);
    }
    // A mirroring transform flips the winding; swap two corners to keep front faces outward.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    indices_.reserve(indices_.size() + other.indices_.size());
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
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // Area-weighted face normal.
        const glm::vec3 n = glm::cross(vertices_[b].position - vertices_[a].position,
                                       vertices_[c].position - vertices_[a].position);
        acc[a] += n;
        acc[b] += n;
        acc[c] += n;
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const float len = glm::length(acc[i]);
        if (len > 1e-12f) vertices_[i].normal = acc[i] / len;
    }
    ++revision_;
}

Bounds Mesh::ComputeBounds() const {
    Bounds b;
    for (const MeshVertex& v : vertices_) b.Include(v.position);
    return b;
}

} // namespace engine
