/*
 * Assembles the common parts of the building panels out of the general UI kit. `Frame` comes
 * first: it builds a full-screen widget with a backdrop and a card, and the card it returns can
 * serve as the parent for `Line` and `Action`.
 */
#include "game/building/BuildingUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/UiKit.h"

namespace tolvane {

using engine::RectTransform;

engine::Panel& BuildingUi::Frame(engine::GameObject& root, const std::string& name, glm::vec2 cardSize,
                                 AdditionalAction onClose) {
    auto* element = root.GetComponent<engine::UiElement>();
    if (!element) element = &root.AddComponent<engine::UiElement>();
    auto& screen = element->Build<engine::Widget>(name);
    screen.transform = RectTransform::Stretch();
    // The null check comes first, so a panel without `onClose` does not use up a tap in the shared
    // guard.
    auto guarded = [onClose] {
        if (onClose && DelayedTouch::TryTouch()) onClose();
    };
    UiKit::Backdrop(screen, 0.35f).onClick = guarded;
    auto& card = UiKit::Card(screen, name + "-card", cardSize);
    UiKit::CloseCross(card).onClick = guarded;
    return card;
}

engine::Label& BuildingUi::Line(engine::Widget& parent, const std::string& name, std::string_view text, float size,
                                glm::vec2 at, glm::vec2 box, uint32_t rgb) {
    auto& l = UiKit::Text(parent, name, text, size, rgb);
    l.style.minSize = size * 0.6f; // long names in some languages shrink to fit
    // Anchor and pivot name the same edge point, so `at` places the middle of that edge and a
    // bigger box does not move it.
    l.transform = RectTransform::At({0.5f, 0}, at, box);
    l.transform.pivot = {0.5f, 0};
    return l;
}

engine::Button& BuildingUi::Action(engine::Widget& parent, const std::string& name, std::string_view text, uint32_t top,
                                   uint32_t bottom, glm::vec2 at, glm::vec2 size, AdditionalAction onClick) {
    auto& b = UiKit::TextButton(parent, name, text, top, bottom, size);
    b.transform = RectTransform::At({0.5f, 0}, at, size);
    b.transform.pivot = {0.5f, 0};
    b.onClick = [onClick] {
        // A tap the guard refuses is dropped, not queued.
        if (onClick && DelayedTouch::TryTouch()) onClick();
    };
    return b;
}

} // namespace tolvane
