#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {

class World;

// Makes its object a viewpoint: the enabled camera with the highest depth draws the scene,
// looking along the object's forward (+z).
class CameraComponent : public Component {
public:
    Camera lens;
    int depth = 0;

    // The lens placed at this object.
    Camera Placed() const;
    Ray ScreenPointToRay(const glm::vec2& screen, const glm::vec2& viewport) const {
        return Placed().ScreenPointToRay(screen, viewport);
    }
    std::optional<glm::vec2> WorldToScreenPoint(const glm::vec3& world, const glm::vec2& viewport) const {
        return Placed().WorldToScreenPoint(world, viewport);
    }

    // The camera that draws a world now (the deepest enabled one; the first made wins ties), or nullptr.
    static CameraComponent* Main(const World& world);
};

} // namespace engine
