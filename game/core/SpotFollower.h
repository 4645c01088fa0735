#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace tolvane {

// Keeps an interface widget (the UiElement's root on the same object) over a spot of the world, whatever
// the camera: it floats where the spot shows on screen, held inside the part of the screen the HUD leaves
// free, and waits at the nearest edge while the spot is out of view.
class SpotFollower : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> target;
    glm::vec3 offset{0.0f, 2.5f, 0.0f}; // above the target, in world units
    float lift = 250.0f; // and this far higher on screen, canvas units: the spot stays uncovered
    // The free part of the canvas for the widget's centre: from the left/top and from the right/bottom edges.
    glm::vec2 marginTopLeft{170.0f, 500.0f};
    glm::vec2 marginBottomRight{170.0f, 640.0f};

    void Start() override;
    void LateUpdate() override;
    // Whether the spot itself is on screen inside the free part (false: the widget waits at an edge).
    bool SpotInView() const { return inView_; }

    // Where the centre goes for a spot seen at `screen` (nothing: behind the camera) on a canvas of `size`.
    static glm::vec2 Place(const std::optional<glm::vec2>& screen, glm::vec2 size, glm::vec2 topLeft,
                           glm::vec2 bottomRight, bool* inView = nullptr);

private:
    bool inView_ = false;
};

} // namespace tolvane
