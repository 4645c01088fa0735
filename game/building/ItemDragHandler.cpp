/*
 * Installs begin, drag and end callbacks that share one finger count and home position, kept alive
 * by the shared_ptr each of them copies.
 */
#include "game/building/ItemDragHandler.h"

#include "engine/ui/Widget.h"

#include <memory>

namespace tolvane {

void ItemDragHandler::Attach(engine::Widget& element) {
    struct State {
        int fingers = 0;
        glm::vec2 home{0.0f};
    };
    auto state = std::make_shared<State>();
    engine::Widget* w = &element;
    element.onBeginDrag = [state, w](const engine::PointerData&) {
        // Only the first finger stores the home position; a second one landing in mid-drag would
        // otherwise record the displaced spot as home.
        if (state->fingers++ == 0) state->home = w->transform.anchoredPosition;
    };
    element.onDrag = [state, w](const engine::PointerData& e) {
        if (state->fingers == 1) w->transform.anchoredPosition += e.delta;
    };
    element.onEndDrag = [state, w](const engine::PointerData&) {
        if (state->fingers > 0) --state->fingers;
        if (state->fingers == 0) w->transform.anchoredPosition = state->home;
    };
}

} // namespace tolvane
