#pragma once
#include "engine/input/GestureRecognizer.h"

#include <optional>

namespace engine {

class GameObject;
class World;

// Finds what a tap on the screen touches in the 3D scene: a ray from the main camera through the point,
// cast against the colliders, or where there are none in its way the bounds of the visible meshes;
// and where an object shows on the canvas.
// Points are canvas units; the canvas and the camera's picture have the same shape.
class ScenePicker {
public:
    static std::optional<GestureRecognizer::Pick> Pick(World& world, glm::vec2 canvasPoint, glm::vec2 canvasSize);
    static std::optional<glm::vec2> Project(const World& world, const GameObject& object, glm::vec2 canvasSize);
};

} // namespace engine
