#include "engine/platform/SdlInputBridge.h"

#include "engine/core/World.h"
#include "engine/input/BackKey.h"
#include "engine/platform/Window.h"
#include "engine/ui/UiRoot.h"

#include <SDL.h>

namespace engine {

SdlInputBridge::SdlInputBridge(Window& window, World& world) : window_(window), world_(world) {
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
    window_.RemoveEventListener(listener_);
    if (UiRoot* ui = UiRoot::Find(world_)) ui->Canvas().onTextInputWanted = nullptr;
}

glm::vec2 SdlInputBridge::MouseToCanvas(int x, int y) const {
    glm::ivec2 logical = window_.LogicalSize(), drawable = window_.DrawableSize();
    glm::vec2 ratio{logical.x > 0 ? float(drawable.x) / float(logical.x) : 1.0f,
                    logical.y > 0 ? float(drawable.y) / float(logical.y) : 1.0f};
    UiCanvas& canvas = UiRoot::Of(world_).Canvas();
    return canvas.ScreenToCanvas(glm::vec2(float(x), float(y)) * ratio);
}

int SdlInputBridge::FingerId(int64_t sdlFinger) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    int id = nextFinger_++;
    if (nextFinger_ > 1000000) nextFinger_ = 1;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInputBridge::Handle(const SDL_Event& e) {
    UiRoot& ui = UiRoot::Of(world_);
    PointerEvent p;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return; // the touch itself arrives as a finger
        if (e.button.button == SDL_BUTTON_LEFT)
            p.button = PointerEvent::Button::LEFT;
        else if (e.button.button == SDL_BUTTON_RIGHT)
            p.button = PointerEvent::Button::RIGHT;
        else
            return;
        p.type = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::DOWN : PointerEvent::Type::UP;
        p.position = mouse_ = MouseToCanvas(e.button.x, e.button.y);
        ui.Push(p);
        return;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        mouse_ = MouseToCanvas(e.motion.x, e.motion.y);
        p.type = PointerEvent::Type::MOVE;
        p.position = mouse_;
        if (e.motion.state & SDL_BUTTON_LMASK) {
            p.button = PointerEvent::Button::LEFT;
            ui.Push(p);
        }
        if (e.motion.state & SDL_BUTTON_RMASK) {
            p.button = PointerEvent::Button::RIGHT;
            ui.Push(p);
        }
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        p.type = PointerEvent::Type::WHEEL;
        p.position = mouse_;
        p.wheel = float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        ui.Push(p);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        glm::vec2 size = ui.Canvas().Size();
        p.position = {e.tfinger.x * size.x, e.tfinger.y * size.y};
        p.id = FingerId(int64_t(e.tfinger.fingerId));
        p.type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::DOWN
                 : e.type == SDL_FINGERUP ? PointerEvent::Type::UP
                                          : PointerEvent::Type::MOVE;
        if (e.type == SDL_FINGERUP) fingers_.erase(int64_t(e.tfinger.fingerId));
        ui.Push(p);
        return;
    }
    case SDL_TEXTINPUT: ui.PushText(e.text.text); return;
    case SDL_KEYDOWN: {
        int key = 0;
        switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: key = Widget::KEY_BACKSPACE; break;
        case SDLK_DELETE: key = Widget::KEY_DELETE; break;
        case SDLK_LEFT: key = Widget::KEY_LEFT; break;
        case SDLK_RIGHT: key = Widget::KEY_RIGHT; break;
        case SDLK_HOME: key = Widget::KEY_HOME; break;
        case SDLK_END: key = Widget::KEY_END; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Widget::KEY_ENTER; break;
        case SDLK_ESCAPE: key = Widget::KEY_ESCAPE; break;
        default: return;
        }
        ui.PushKey(key);
        return;
    }
    case SDL_KEYUP:
        // The phone's back key (Escape on a desktop) goes to the scene's controller.
        if (e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE) BackKey::Release();
        return;
    default: return;
    }
}

} // namespace engine
