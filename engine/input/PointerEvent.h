#pragma once
#include <glm/vec2.hpp>

namespace engine {

// One raw event of a finger or the mouse, in canvas units, as the platform layer (or a scenario) reports it.
// The mouse is finger 0; its right button drives twists and its wheel pinches.
struct PointerEvent {
    enum class Type { DOWN, MOVE, UP, WHEEL, CANCEL };
    enum class Button { TOUCH, LEFT, RIGHT, MIDDLE };
    Type type = Type::DOWN;
    int id = 0;
    glm::vec2 position{0.0f};
    Button button = Button::TOUCH;
    float wheel = 0; // notches, positive = away from the player (zoom in)
    double time = 0; // seconds, any monotonic origin
};

} // namespace engine
