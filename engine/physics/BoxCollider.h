#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box, `size` long on each local axis around `center`.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f), glm::vec3 center = glm::vec3(0.0f))
        : Collider(PhysicsShape::Box(size, center)) {}
    glm::vec3 size() const { return shape_.size; }
    glm::vec3 center() const { return shape_.center; }
    void SetSize(glm::vec3 s) { shape_.size = s; }
    void SetCenter(glm::vec3 c) { shape_.center = c; }
};

} // namespace engine
