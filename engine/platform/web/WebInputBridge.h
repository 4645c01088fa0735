#pragma once
#include "engine/platform/InputRouter.h"

namespace engine {

class World;

// The page's mouse, touch and keyboard events (Emscripten's html5 callbacks on the canvas and the window)
// turned into the interface's input through the InputRouter the SDL window uses too. Touches do not also
// arrive as mouse clicks, and Escape is the back key. While a text field has the focus the page keeps a
// hidden text box focused, so a phone shows its keyboard; what is typed arrives as text.
class WebInputBridge {
public:
    WebInputBridge(World& world, const char* canvas);
    ~WebInputBridge();
    WebInputBridge(const WebInputBridge&) = delete;
    WebInputBridge& operator=(const WebInputBridge&) = delete;

    InputRouter& Router() { return router_; }
    // Where the canvas sits on the page (CSS pixels) and its drawable's pixels per CSS pixel.
    void SetPlacement(glm::vec2 origin, double ratio) {
        origin_ = origin;
        ratio_ = ratio;
    }
    // A point of the page (CSS pixels from its top left) in pixels of the drawable.
    glm::vec2 ToPixels(double clientX, double clientY) const {
        return (glm::vec2(float(clientX), float(clientY)) - origin_) * float(ratio_);
    }
    // A finger lifted over a text field: the hidden text box takes the focus now, while the browser still
    // counts the touch as the player's (a phone shows its keyboard only then); the field follows next frame.
    void KeyboardFor(glm::vec2 px);

private:
    World& world_;
    InputRouter router_;
    const char* canvas_;
    glm::vec2 origin_{0.0f};
    double ratio_ = 1.0;
};

} // namespace engine
