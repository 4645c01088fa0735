/*
 * Converts pointer input from drawable pixels to canvas units and pushes it to the world's UiRoot
 * as PointerEvents, with text and editing keys passed to the same root. Mouse buttons and moves
 * also store the last position, which the wheel reuses because it arrives without one.
 */
#include "engine/platform/InputRouter.h"

#include "engine/core/World.h"
#include "engine/input/BackKey.h"
#include "engine/ui/UiRoot.h"

namespace engine {

InputRouter::InputRouter(World& world) : world_(world) {}

glm::vec2 InputRouter::ToCanvas(glm::vec2 px) const { return UiRoot::Of(world_).Canvas().ScreenToCanvas(px); }

// Ids start at 1 because 0 is the mouse. A finger keeps its id while it is in the map; the counter
// returns to 1 after 1000000, so it neither overflows nor reaches 0.
int InputRouter::FingerId(int64_t platformFinger) {
    auto it = fingers_.find(platformFinger);
    if (it != fingers_.end()) return it->second;
    int id = nextFinger_++;
    if (nextFinger_ > 1000000) nextFinger_ = 1;
    fingers_[platformFinger] = id;
    return id;
}

void InputRouter::MouseButton(glm::vec2 px, PointerEvent::Button button, bool down, double seconds) {
    PointerEvent p;
    p.time = seconds;
    p.button = button;
    p.type = down ? PointerEvent::Type::DOWN : PointerEvent::Type::UP;
    p.position = mouse_ = ToCanvas(px);
    UiRoot::Of(world_).PushStamped(p);
}

void InputRouter::MouseMove(glm::vec2 px, bool left, bool right, double seconds) {
    mouse_ = ToCanvas(px);
    PointerEvent p;
    p.time = seconds;
    p.type = PointerEvent::Type::MOVE;
    p.position = mouse_;
    // A move with no button held only updates mouse_; with both held, two events go out at the
    // same position.
    if (left) {
        p.button = PointerEvent::Button::LEFT;
        UiRoot::Of(world_).PushStamped(p);
    }
    if (right) {
        p.button = PointerEvent::Button::RIGHT;
        UiRoot::Of(world_).PushStamped(p);
    }
}

void InputRouter::Wheel(float notches) {
    PointerEvent p;
    p.type = PointerEvent::Type::WHEEL;
    p.position = mouse_;
    p.wheel = notches;
    UiRoot::Of(world_).Push(p);
}

void InputRouter::Touch(int64_t finger, glm::vec2 px, PointerEvent::Type type, double seconds) {
    PointerEvent p;
    p.time = seconds;
    p.position = ToCanvas(px);
    p.id = FingerId(finger);
    p.type = type;
    // Erased only after the id was looked up, so the UP carries the same id as its DOWN.
    if (type == PointerEvent::Type::UP) fingers_.erase(finger);
    UiRoot::Of(world_).PushStamped(p);
}

void InputRouter::KeyDown(Key key) {
    int widgetKey = 0;
    switch (key) {
    case Key::BACKSPACE: widgetKey = Widget::KEY_BACKSPACE; break;
    case Key::DELETE: widgetKey = Widget::KEY_DELETE; break;
    case Key::LEFT: widgetKey = Widget::KEY_LEFT; break;
    case Key::RIGHT: widgetKey = Widget::KEY_RIGHT; break;
    case Key::HOME: widgetKey = Widget::KEY_HOME; break;
    case Key::END: widgetKey = Widget::KEY_END; break;
    case Key::ENTER: widgetKey = Widget::KEY_ENTER; break;
    case Key::ESCAPE: widgetKey = Widget::KEY_ESCAPE; break;
    // Back acts on release only, whereas Escape reaches the widgets here and BackKey in KeyUp.
    case Key::BACK: return;
    }
    UiRoot::Of(world_).PushKey(widgetKey);
}

void InputRouter::KeyUp(Key key) {
    // The phone's back key (Escape on a desktop) goes to the scene's controller.
    if (key == Key::BACK || key == Key::ESCAPE) BackKey::Release();
}

void InputRouter::Text(std::string utf8) { UiRoot::Of(world_).PushText(std::move(utf8)); }

} // namespace engine
