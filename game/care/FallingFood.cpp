#include "game/care/FallingFood.h"

#include "engine/core/Time.h"
#include "game/care/MeshCylinder.h"

#include <glm/gtc/quaternion.hpp>

#include <random>

namespace tolvane {

void FallingFood::Start() {
    static std::mt19937 rng{std::random_device{}()};
    // Land somewhere on the soup, not all on one spot.
    std::uniform_real_distribution<float> off(-0.6f, 0.6f);
    glm::vec3 p = transform().position();
    p.x = centre.x + off(rng);
    p.z = centre.z + off(rng);
    transform().SetPosition(p);
}

void FallingFood::Update() {
    if (landed_) return;
    const float dt = engine::Time::deltaTime();
    speed_ += GRAVITY * dt;
    spin_ += 300.0f * dt;
    glm::vec3 p = transform().position();
    p.y -= speed_ * dt;
    if (p.y <= floorY) {
        p.y = floorY;
        landed_ = true;
        if (surface) surface->Plop();
        // It floats the right way up on the soup (a tumbling food would land upside down, under it).
        transform().SetPosition(p);
        transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(8.0f, spin_, 0.0f))));
        return;
    }
    transform().SetPosition(p);
    transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(spin_ * 0.7f, spin_, 0.0f))));
}

} // namespace tolvane
