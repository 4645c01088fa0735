#pragma once
#include "engine/render/Color.h"
#include "game/core/AdditionalAction.h"
#include "game/core/UiTheme.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Label;
class Panel;
class Widget;
} // namespace engine

namespace tolvane {

// The look shared by the building panels: a dimmed screen that closes the panel when touched
// outside the card, the cream card with its title and close cross, and small labelled parts.
class BuildingUi {
public:
    // Builds the panel's screen on `root` (which gets its UiElement) and returns the card;
    // a touch outside the card or on the cross runs `onClose` behind the shared tap guard.
    static engine::Panel& Frame(engine::GameObject& root, const std::string& name, glm::vec2 cardSize,
                                AdditionalAction onClose);
    static engine::Label& Line(engine::Widget& parent, const std::string& name, std::string_view text, float size,
                               glm::vec2 at, glm::vec2 box, uint32_t rgb = UiTheme::INK);
    static engine::Button& Action(engine::Widget& parent, const std::string& name, std::string_view text, uint32_t top,
                                  uint32_t bottom, glm::vec2 at, glm::vec2 size, AdditionalAction onClick);
};

} // namespace tolvane
