#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A pill: `height` end to end along the local axis `direction` (0 x, 1 y, 2 z), rounded by `radius`.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                             glm::vec3 center = glm::vec3(0.0f))
        : Collider(PhysicsShape::Capsule(radius, height, direction, center)) {}
    float radius() const { return shape_.radius; }
    float height() const { return shape_.height; }
    glm::vec3 center() const { return shape_.center; }
    void SetRadius(float r) { shape_.radius = r; }
    void SetHeight(float h) { shape_.height = h; }
    void SetCenter(glm::vec3 c) { shape_.center = c; }
};

} // namespace engine
