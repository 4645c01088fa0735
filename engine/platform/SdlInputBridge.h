#pragma once
#include "engine/platform/InputRouter.h"

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {

class Window;
class World;

// Turns the window's SDL mouse, touch and keyboard events into the interface's pointer events and text
// (through the InputRouter every platform shares).
// The on-screen keyboard (SDL text input) is on exactly while a text field has the focus.
class SdlInputBridge {
public:
    SdlInputBridge(Window& window, World& world);
    ~SdlInputBridge();
    SdlInputBridge(const SdlInputBridge&) = delete;
    SdlInputBridge& operator=(const SdlInputBridge&) = delete;

    void Handle(const SDL_Event& e);

private:
    glm::vec2 MouseToPixels(int x, int y) const;
    Window& window_;
    World& world_;
    InputRouter router_;
    int listener_ = 0;
};

} // namespace engine
