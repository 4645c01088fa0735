#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center` (scaled by the object's largest scale).
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, glm::vec3 center = glm::vec3(0.0f))
        : Collider(PhysicsShape::Sphere(radius, center)) {}
    float radius() const { return shape_.radius; }
    glm::vec3 center() const { return shape_.center; }
    void SetRadius(float r) { shape_.radius = r; }
    void SetCenter(glm::vec3 c) { shape_.center = c; }
};

} // namespace engine
