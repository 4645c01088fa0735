/*
 * Feeds the browser's mouse, wheel, touch and key events into the InputRouter. The html5 callbacks
 * are free functions that find their bridge through g_bridge, turn page points into drawable
 * pixels and forward them, returning EM_TRUE where the browser should not act on the event too.
 * Text takes two ways in: OnKey for keys that name a character, and tl_text_edit for what only the
 * page's hidden text box saw. In the other direction, the interface asks the page to open or close
 * that box.
 */
#include "engine/platform/web/WebInputBridge.h"

#include "engine/core/World.h"
#include "engine/ui/UiRoot.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

// clang-format off
EM_JS(void, tl_page_text_box, (int on), { if (Module.tlTextBox) Module.tlTextBox(on); });
// clang-format on

namespace engine {

namespace {

WebInputBridge* g_bridge = nullptr;

std::optional<InputRouter::Key> NamedKey(std::string_view key) {
    using K = InputRouter::Key;
    if (key == "Backspace") return K::BACKSPACE;
    if (key == "Delete") return K::DELETE;
    if (key == "ArrowLeft") return K::LEFT;
    if (key == "ArrowRight") return K::RIGHT;
    if (key == "Home") return K::HOME;
    if (key == "End") return K::END;
    if (key == "Enter") return K::ENTER;
    if (key == "Escape") return K::ESCAPE;
    if (key == "GoBack" || key == "BrowserBack") return K::BACK;
    return std::nullopt;
}

// A key that types one character (the browser names it by that character, as UTF-8).
bool IsOneCharacter(std::string_view key) {
    if (key.empty()) return false;
    const auto b0 = static_cast<unsigned char>(key[0]);
    // The lead byte tells how long the character should be. "é" (C3 A9) announces 2 bytes and has
    // 2, so it passes; "Shift" starts with a 1-byte character but has 5, so it does not; a stray
    // continuation byte gives 0, which matches nothing.
    const size_t len = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    return len == key.size() && (b0 >= 0x20 && b0 != 0x7F);
}

// Does not check g_bridge; the callbacks do so before they call it.
glm::vec2 Pixels(long clientX, long clientY) { return g_bridge->ToPixels(double(clientX), double(clientY)); }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (!g_bridge) return EM_FALSE;
    InputRouter& router = g_bridge->Router();
    const glm::vec2 p = Pixels(e->clientX, e->clientY);
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
    case EMSCRIPTEN_EVENT_MOUSEUP:
        // button is an index (0 left, 2 right), whereas buttons in the move below is a bit mask (1
        // left, 2 right).
        if (e->button == 0 || e->button == 2)
            router.MouseButton(p, e->button == 0 ? PointerEvent::Button::LEFT : PointerEvent::Button::RIGHT,
                               type == EMSCRIPTEN_EVENT_MOUSEDOWN, e->timestamp / 1000.0);
        return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE: router.MouseMove(p, e->buttons & 1, e->buttons & 2, e->timestamp / 1000.0); return EM_FALSE;
    default: return EM_FALSE;
    }
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
    // Only the sign counts, so each event is one notch however far it scrolled; purely sideways
    // scrolling is left to the page.
    if (!g_bridge || e->deltaY == 0) return EM_FALSE;
    // Away from the player (scrolling up) is a positive notch, as SDL's wheel.
    g_bridge->Router().Wheel(e->deltaY < 0 ? 1.0f : -1.0f);
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    if (!g_bridge) return EM_FALSE;
    const PointerEvent::Type kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerEvent::Type::DOWN
                                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerEvent::Type::MOVE
                                                                         : PointerEvent::Type::UP;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that are down but did nothing in this event.
        if (!t.isChanged) continue;
        // The event's own time: the page may only get to it a slow frame after the finger moved.
        g_bridge->Router().Touch(t.identifier, Pixels(t.clientX, t.clientY), kind, e->timestamp / 1000.0);
        if (kind == PointerEvent::Type::UP) g_bridge->KeyboardFor(Pixels(t.clientX, t.clientY));
    }
    // Handled here: no mouse events are made up from it, no scrolling or zooming of the page.
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    if (!g_bridge) return EM_FALSE;
    const std::string_view key(e->key, strnlen(e->key, sizeof e->key));
    if (auto named = NamedKey(key)) {
        if (type == EMSCRIPTEN_EVENT_KEYDOWN)
            g_bridge->Router().KeyDown(*named);
        else
            g_bridge->Router().KeyUp(*named);
        return EM_TRUE;
    }
    // With Ctrl, Meta or Alt held the key is left to the browser, so its shortcuts keep working.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e->ctrlKey && !e->metaKey && !e->altKey && IsOneCharacter(key)) {
        g_bridge->Router().Text(std::string(key));
        return EM_TRUE; // the hidden text box does not also get it
    }
    return EM_FALSE;
}

} // namespace

// What the page's hidden text box received that no key event carried (phone keyboards, dictation):
// `deleted` characters taken back with Backspace, then the text typed.
extern "C" EMSCRIPTEN_KEEPALIVE void tl_text_edit(int deleted, const char* utf8) {
    if (!g_bridge) return;
    // Capped at 256 presses an edit; a negative count does nothing.
    for (int i = 0; i < std::min(deleted, 256); ++i) {
        g_bridge->Router().KeyDown(engine::InputRouter::Key::BACKSPACE);
        g_bridge->Router().KeyUp(engine::InputRouter::Key::BACKSPACE);
    }
    if (utf8 && *utf8) g_bridge->Router().Text(utf8);
}

WebInputBridge::WebInputBridge(World& world, const char* canvas) : world_(world), router_(world), canvas_(canvas) {
    g_bridge = this;
    emscripten_set_mousedown_callback(canvas_, nullptr, EM_TRUE, OnMouse);
    // Release and movement are heard on the whole window, so a drag that ends off the canvas still
    // gets its button up.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(canvas_, nullptr, EM_TRUE, OnWheel);
    emscripten_set_touchstart_callback(canvas_, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas_, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas_, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas_, nullptr, EM_TRUE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    UiRoot::Of(world_).Canvas().onTextInputWanted = [](bool on) { tl_page_text_box(on ? 1 : 0); };
}

void WebInputBridge::KeyboardFor(glm::vec2 px) {
    UiCanvas& canvas = UiRoot::Of(world_).Canvas();
    // HitTest wants canvas units, hence the conversion, and may give null. This only opens the
    // box; closing it is left to onTextInputWanted.
    if (Widget* w = canvas.HitTest(canvas.ScreenToCanvas(px)); w && w->AcceptsFocus()) tl_page_text_box(1);
}

WebInputBridge::~WebInputBridge() {
    // Removes every html5 listener registered through Emscripten, not just this bridge's, so
    // others on the page would have to be added again.
    emscripten_html5_remove_all_event_listeners();
    if (UiRoot* ui = UiRoot::Find(world_)) ui->Canvas().onTextInputWanted = nullptr;
    if (g_bridge == this) g_bridge = nullptr;
}

} // namespace engine
