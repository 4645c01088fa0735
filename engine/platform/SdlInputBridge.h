#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class Window;
class World;

// Turns the window's SDL mouse, touch and keyboard events into the interface's pointer events and text:
// the mouse is finger 0, the right button twists, the wheel pinches; touches are fingers of their own.
// The on-screen keyboard (SDL text input) is on exactly while a text field has the focus.
class SdlInputBridge {
public:
    SdlInputBridge(Window& window, World& world);
    ~SdlInputBridge();
    SdlInputBridge(const SdlInputBridge&) = delete;
    SdlInputBridge& operator=(const SdlInputBridge&) = delete;

    void Handle(const SDL_Event& e);

private:
    glm::vec2 MouseToCanvas(int x, int y) const;
    int FingerId(int64_t sdlFinger);
    Window& window_;
    World& world_;
    int listener_ = 0;
    glm::vec2 mouse_{0.0f};
    std::map<int64_t, int> fingers_;
    int nextFinger_ = 1;
};

} // namespace engine
