#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

class GameObject;

// Where a continuous gesture is in its life.
enum class GesturePhase { BEGAN, MOVED, ENDED };

// A short press and release without travel.
struct TapGesture {
    glm::vec2 position{0.0f};
    bool beganOverUi = false;
};
// A tap that hit an object of the 3D scene (through the caller's ray cast).
struct ObjectTapGesture {
    glm::vec2 position{0.0f};
    GameObject* object = nullptr;
    glm::vec3 point{0.0f};
};
// A quick swipe released while moving: a thrown ball, a swiped lane.
struct FlickGesture {
    glm::vec2 start{0.0f}, end{0.0f};
    glm::vec2 direction{0.0f}; // unit vector
    float duration = 0; // seconds from touch to release
    bool beganOverUi = false;
};
// One finger moving across the screen.
struct DragGesture {
    GesturePhase phase = GesturePhase::BEGAN;
    glm::vec2 position{0.0f}, start{0.0f}, delta{0.0f};
    bool beganOverUi = false;
};
// Two fingers apart or together (or the mouse wheel): scale is relative to the start, deltaScale to the last event.
struct PinchGesture {
    GesturePhase phase = GesturePhase::BEGAN;
    glm::vec2 centre{0.0f};
    float scale = 1, deltaScale = 1;
};
// Two fingers turning (or a right-button drag): angles in degrees, clockwise on screen.
struct TwistGesture {
    GesturePhase phase = GesturePhase::BEGAN;
    glm::vec2 centre{0.0f};
    float angle = 0, deltaAngle = 0;
};
// A finger touching or leaving the screen.
struct FingerGesture {
    int id = 0;
    glm::vec2 position{0.0f};
    bool down = true;
    bool beganOverUi = false;
};
// A finger currently on the screen.
struct Touch {
    int id = 0;
    glm::vec2 position{0.0f}, start{0.0f};
    double startTime = 0;
    bool beganOverUi = false;
};

} // namespace engine
