#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A model's solid taken as the box around it (its local bounds): terrain pieces, buildings, props.
class MeshCollider : public Collider {
public:
    MeshCollider(glm::vec3 boundsMin, glm::vec3 boundsMax)
        : Collider(PhysicsShape::Box(boundsMax - boundsMin, (boundsMin + boundsMax) * 0.5f)) {
        shape_.type = PhysicsShape::Type::MeshBounds;
    }
    void SetBounds(glm::vec3 boundsMin, glm::vec3 boundsMax) {
        shape_.size = boundsMax - boundsMin;
        shape_.center = (boundsMin + boundsMax) * 0.5f;
    }
};

} // namespace engine
