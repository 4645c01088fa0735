#include "game/core/TopPanelCloser.h"

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace tolvane {

namespace {

// Depth-first in drawing order, so the last one found is the one drawn on top.
void FindLast(engine::Widget& w, engine::Widget*& found) {
    if (!w.active || w.PendingDestroy()) return;
    if (w.AcceptsPress() && TopPanelCloser::IsCloseControl(w.Name())) found = &w;
    for (const auto& child : w.Children()) FindLast(*child, found);
}

} // namespace

bool TopPanelCloser::IsCloseControl(std::string_view name) {
    // The close crosses and buttons, a message's OK, a question's No, the battle stats' Back (which
    // stores nothing), and the way out of the home's modes (walking, playing ball, washing in the rain).
    static constexpr std::string_view names[] = {"close-button", "closeButton", "ok-button",
                                                 "no-button",    "ButtonExit",  "stop-rain-button"};
    static constexpr std::string_view suffixes[] = {"Close", "-back"};
    for (std::string_view n : names)
        if (name == n) return true;
    for (std::string_view suffix : suffixes)
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) return true;
    return false;
}

bool TopPanelCloser::CloseTopmost(engine::World& world) {
    engine::Widget* found = nullptr;
    FindLast(engine::UiRoot::Of(world).Canvas().Root(), found);
    if (!found) return false;
    found->Click(engine::PointerData{});
    return true;
}

} // namespace tolvane
