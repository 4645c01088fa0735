#include "engine/render/LodBuilder.h"

#include "engine/render/ModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace engine {

namespace {
// Switch-over scales are rounded down to powers of two, so many props of slightly different sizes share a
// handful of versions (and a prop never shows coarser than its own choice).
float PowerOfTwoBelow(float scale) { return std::exp2(std::floor(std::log2(scale))); }
} // namespace

LodBuilder& LodBuilder::Add(std::shared_ptr<const Model> part, const glm::mat4& transform, const Color& tint) {
    if (part) parts_.push_back({std::move(part), transform, tint, std::max(Model::LargestScale(transform), 1e-6f)});
    return *this;
}

namespace {
// The merged props as each is drawn where a world unit covers `scale` pixels (0: full detail).
std::shared_ptr<Model> Merge(const auto& parts, float scale) {
    ModelBuilder b;
    for (const auto& p : parts)
        if (const Model* v = scale > 0.0f ? p.model->ForScale(scale * p.scale) : p.model.get())
            for (const Submesh& s : v->submeshes)
                if (s.mesh) b.Add(*s.mesh, p.transform, s.materialSlot, p.tint);
    return std::const_pointer_cast<Model>(b.Build());
}
} // namespace

std::shared_ptr<const Model> LodBuilder::Build() {
    auto model = BuildFullDetail();
    AddCoarserVersions(*model);
    parts_.clear();
    return model;
}

std::shared_ptr<Model> LodBuilder::BuildFullDetail() const { return Merge(parts_, 0.0f); }

void LodBuilder::AddCoarserVersions(Model& merged) const {
    // A world unit covering `scale` pixels is a part unit covering `scale * part.scale`.
    std::set<float, std::greater<>> scales;
    float cull = parts_.empty() ? 0.0f : std::numeric_limits<float>::max();
    for (const Part& p : parts_) {
        for (const ModelLod& lod : p.model->lods)
            if (lod.pixelsPerUnit > 0.0f) scales.insert(PowerOfTwoBelow(lod.pixelsPerUnit / p.scale));
        if (p.model->cullPixelsPerUnit > 0.0f) scales.insert(PowerOfTwoBelow(p.model->cullPixelsPerUnit / p.scale));
        cull = std::min(cull, p.model->cullPixelsPerUnit / p.scale);
    }
    merged.lods.clear();
    std::size_t previous = merged.TriangleCount();
    for (float scale : scales) {
        if (scale < cull) break; // the whole model is culled from here on
        std::size_t triangles = 0;
        for (const Part& p : parts_)
            if (const Model* v = p.model->ForScale(scale * p.scale)) triangles += v->TriangleCount();
        // Empty once everything is culled (the model's own cut-off covers it); a version saving little is not
        // worth its memory (its props switch at the next one instead).
        if (triangles == 0 || 4 * triangles > 3 * previous) continue;
        merged.lods.push_back({Merge(parts_, scale), scale});
        previous = triangles;
    }
    merged.cullPixelsPerUnit = cull;
}

} // namespace engine
