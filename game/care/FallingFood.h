#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace tolvane {

class MeshCylinder;

// A food thrown into the cauldron: it drops, tumbling, and comes to rest on the soup with a plop.
class FallingFood : public engine::Component {
public:
    static constexpr float GRAVITY = 18.0f;
    float floorY = 0.0f;
    glm::vec3 centre{0.0f};
    // The soup that plops when the food lands (the cauldron's), if any.
    MeshCylinder* surface = nullptr;

    void Start() override;
    void Update() override;
    bool landed() const { return landed_; }

private:
    float speed_ = 0.0f;
    float spin_ = 0.0f;
    bool landed_ = false;
};

} // namespace tolvane
