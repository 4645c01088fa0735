/*
 * Listens to the window's SDL events, translates each into pixels, seconds and named keys, and
 * hands it to the InputRouter. Mouse and finger positions take different routes to pixels, because
 * SDL reports the first in window units and the second as fractions. In the other direction, the
 * canvas calls back to switch SDL text input on and off. Construction installs both hooks and
 * destruction removes them, so the window must outlive the bridge.
 */
#include "engine/platform/SdlInputBridge.h"

#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/ui/UiRoot.h"

#include <SDL.h>

#include <optional>

namespace engine {

namespace {
// Letters and other keys give nullopt; typed characters arrive separately as SDL_TEXTINPUT.
std::optional<InputRouter::Key> NamedKey(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_BACKSPACE: return InputRouter::Key::BACKSPACE;
    case SDLK_DELETE: return InputRouter::Key::DELETE;
    case SDLK_LEFT: return InputRouter::Key::LEFT;
    case SDLK_RIGHT: return InputRouter::Key::RIGHT;
    case SDLK_HOME: return InputRouter::Key::HOME;
    case SDLK_END: return InputRouter::Key::END;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputRouter::Key::ENTER;
    case SDLK_ESCAPE: return InputRouter::Key::ESCAPE;
    case SDLK_AC_BACK: return InputRouter::Key::BACK;
    default: return std::nullopt;
    }
}

// When SDL saw the event (milliseconds since it started), not when the frame polled it.
double Seconds(const SDL_Event& e) { return double(e.common.timestamp) / 1000.0; }
} // namespace

SdlInputBridge::SdlInputBridge(Window& window, World& world) : window_(window), world_(world), router_(world) {
    listener_ = window_.AddEventListener([this](const SDL_Event& e) { Handle(e); });
    // Desktop SDL starts with text input on; the keyboard comes up only for a focused field.
    SDL_StopTextInput();
    UiRoot::Of(world_).Canvas().onTextInputWanted = [](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    };
}

SdlInputBridge::~SdlInputBridge() {
    // The listener captures this, so it must be gone before the bridge is.
    window_.RemoveEventListener(listener_);
    // Find is used with a null check because the world may have no UiRoot at this point.
    if (UiRoot* ui = UiRoot::Find(world_)) ui->Canvas().onTextInputWanted = nullptr;
}

// On a high-density display, a window 800 units wide may have 1600 pixels, so x = 100 becomes 200.
// A zero logical size falls back to a ratio of 1 rather than dividing by zero.
glm::vec2 SdlInputBridge::MouseToPixels(int x, int y) const {
    glm::ivec2 logical = window_.LogicalSize(), drawable = window_.DrawableSize();
    glm::vec2 ratio{logical.x > 0 ? float(drawable.x) / float(logical.x) : 1.0f,
                    logical.y > 0 ? float(drawable.y) / float(logical.y) : 1.0f};
    return glm::vec2(float(x), float(y)) * ratio;
}

void SdlInputBridge::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return; // the touch itself arrives as a finger
        PointerEvent::Button button;
        if (e.button.button == SDL_BUTTON_LEFT)
            button = PointerEvent::Button::LEFT;
        else if (e.button.button == SDL_BUTTON_RIGHT)
            button = PointerEvent::Button::RIGHT;
        else
            return;
        router_.MouseButton(MouseToPixels(e.button.x, e.button.y), button, e.type == SDL_MOUSEBUTTONDOWN,
                           Seconds(e));
        return;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        router_.MouseMove(MouseToPixels(e.motion.x, e.motion.y), e.motion.state & SDL_BUTTON_LMASK,
                          e.motion.state & SDL_BUTTON_RMASK, Seconds(e));
        return;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        // SDL marks reversed (natural) scrolling as flipped; negating it gives the wheel one sign
        // convention on every setup.
        router_.Wheel(float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions come as fractions of the window.
        const glm::vec2 size = UiRoot::Of(world_).Canvas().CanvasToScreen(UiRoot::Of(world_).Canvas().Size());
        // The canvas size converted to screen units is the full extent in pixels: a touch at (0.5,
        // 0.25) on 1600 by 1200 lands at (800, 300).
        router_.Touch(int64_t(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * size,
                      e.type == SDL_FINGERDOWN ? PointerEvent::Type::DOWN
                      : e.type == SDL_FINGERUP ? PointerEvent::Type::UP
                                               : PointerEvent::Type::MOVE,
                      Seconds(e));
        return;
    }
    case SDL_TEXTINPUT: router_.Text(e.text.text); return;
    case SDL_KEYDOWN:
        // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are passed on, so holding
        // Backspace sends it again and again.
        if (auto key = NamedKey(e.key.keysym.sym)) router_.KeyDown(*key);
        return;
    case SDL_KEYUP:
        if (auto key = NamedKey(e.key.keysym.sym)) router_.KeyUp(*key);
        return;
    default: return;
    }
}

} // namespace engine
