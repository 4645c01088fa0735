#pragma once
#include "engine/input/PointerEvent.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace engine {

class World;

// What every platform's input turns into, whatever its event types: the mouse is finger 0 (the right button
// twists, the wheel pinches), each touch is a finger of its own, a few named keys edit text and the back key
// goes to the scene's controller. The SDL window and the browser page both feed it, so a gesture means the
// same on each. Positions are in pixels of the drawable; `seconds` is when the platform saw the event, on any
// clock of its own that all its pointer events share, so a tap is timed by the finger, not by the frames.
class InputRouter {
public:
    // The keys the interface knows by name.
    enum class Key { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER, ESCAPE, BACK };

    explicit InputRouter(World& world);

    void MouseButton(glm::vec2 px, PointerEvent::Button button, bool down, double seconds);
    void MouseMove(glm::vec2 px, bool left, bool right, double seconds);
    void Wheel(float notches);
    // A touch by the platform's own finger id; the id is free again once the finger lifts.
    void Touch(int64_t finger, glm::vec2 px, PointerEvent::Type type, double seconds);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Text(std::string utf8);

private:
    glm::vec2 ToCanvas(glm::vec2 px) const;
    int FingerId(int64_t platformFinger);
    World& world_;
    glm::vec2 mouse_{0.0f};
    std::map<int64_t, int> fingers_;
    int nextFinger_ = 1;
};

} // namespace engine
