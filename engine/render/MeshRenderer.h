#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class World;

// Shows a model on its object with one material per slot. Turning it off (SetVisible(false) or
// SetEnabled(false)) hides it without touching the object.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Model> model, std::vector<Material> materials = {});
    ~MeshRenderer() override;

    void SetModel(std::shared_ptr<const Model> model) { model_ = std::move(model); }
    // A single-part model from one mesh.
    void SetMesh(Mesh mesh);
    const std::shared_ptr<const Model>& model() const { return model_; }

    // The first material (created white when there is none), the one tinted for colour changes.
    Material& material();
    std::vector<Material>& materials() { return materials_; }
    const std::vector<Material>& materials() const { return materials_; }

    bool visible() const { return enabled(); }
    void SetVisible(bool visible) { SetEnabled(visible); }

    // For a skinned model (Model::MergeParts), the objects whose places its parts follow, in the model's part
    // order. A part that is gone or inactive shows nothing; one past the end follows this object.
    void SetParts(std::vector<WeakRef<GameObject>> parts) { parts_ = std::move(parts); }
    const std::vector<WeakRef<GameObject>>& parts() const { return parts_; }
    // Where part `i` of a skinned model is drawn: its object's world matrix, or all zero when hidden.
    glm::mat4 PartMatrix(std::size_t i) const;

    // The model's box in world space (invalid without a model; for a skinned model, around its parts).
    Bounds worldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // The enabled renderers of a world, in the order they were enabled.
    static std::vector<MeshRenderer*> Active(const World& world);

private:
    std::shared_ptr<const Model> model_;
    std::vector<Material> materials_;
    std::vector<WeakRef<GameObject>> parts_;
};

} // namespace engine
