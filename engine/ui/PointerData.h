#pragma once
#include <glm/vec2.hpp>

namespace engine {

// What a widget learns about one pointer (a finger or the mouse) when it receives an event.
struct PointerData {
    int pointerId = 0;
    glm::vec2 position{0.0f}; // canvas units
    glm::vec2 pressPosition{0.0f}; // where the pointer went down
    glm::vec2 delta{0.0f}; // movement since the previous event of this pointer
    float scrollDelta = 0.0f; // wheel notches (positive = away from the player)
    bool dragging = false;
};

} // namespace engine
