/*
 * Bakes the meshes found below the children into a single mesh in world coordinates, then gives
 * this object that mesh, one material and a matching collider. The order matters: part matrices
 * are read while the old placement still stands, and the object's own placement is reset only
 * after the merge.
 */
#include "game/core/MeshCombiner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace tolvane {

void MeshCombiner::Start() {
    engine::Mesh combined;
    engine::Material material;
    bool haveMaterial = false;
    std::vector<engine::MeshRenderer*> parts;
    // The search starts at the children, so a renderer on this object itself is not merged.
    for (engine::Transform* child : transform().children())
        for (engine::MeshRenderer* part : child->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            parts.push_back(part);
    for (engine::MeshRenderer* part : parts) {
        const auto& model = part->model();
        if (!model) continue;
        const glm::mat4 toWorld = part->transform().localToWorldMatrix();
        for (const engine::Submesh& sub : model->submeshes) {
            if (!sub.mesh) continue;
            // Each part keeps its colour in the vertices, so one material draws them all.
            const auto& mats = part->materials();
            // A slot past the end uses the last material: slot 5 with two materials reads index 1.
            // A part without materials gets a default one.
            const engine::Material partMaterial =
                mats.empty() ? engine::Material() : mats[size_t(std::min<int>(sub.materialSlot, int(mats.size()) - 1))];
            if (!haveMaterial) {
                // The first part's material serves for the whole model. Its colour goes back to
                // the default, since the vertices carry each part's colour and the first one would
                // otherwise tint them all.
                material = partMaterial;
                material.color = engine::Color();
                haveMaterial = true;
            }
            combined.Append(*sub.mesh, toWorld, partMaterial.color);
        }
    }
    // Runs over a copy of the list, so the loop does not depend on what switching a child off does
    // to the original.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children()))
        child->gameObject().SetActive(false);

    // The merged model is also what the dragon and taps collide with.
    const engine::Bounds bounds = combined.ComputeBounds();
    // Bounds are taken before the mesh is moved into the renderer. If they are not valid, the
    // collider is left as it was.
    if (bounds.Valid()) {
        if (auto* collider = GetComponent<engine::MeshCollider>())
            collider->SetBounds(bounds.min, bounds.max);
        else
            gameObject().AddComponent<engine::MeshCollider>(bounds.min, bounds.max);
    }
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(combined));
    renderer->materials() = {material};
    gameObject().SetActive(true);
    // The vertices already include this object's placement. With the object at x = 10 and a part 2
    // further on, the vertex sits at 12; without the reset it would be drawn at 22. Only local
    // values are reset, so a parent with its own placement would still shift the model.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

} // namespace tolvane
