#pragma once
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Label;
class Panel;
class Widget;
class World;
}

namespace tolvane {

// The game's look for menus, HUD and panels in one place: rounded candy buttons with a darker
// lower half, cream cards on a dimmed screen, bold titles with a soft shadow.
class UiKit {
public:
    static constexpr uint32_t GREEN = 0x6EDB6E, GREEN_DARK = 0x2FA84A;
    static constexpr uint32_t ORANGE = 0xFFB347, ORANGE_DARK = 0xEC7A22;
    static constexpr uint32_t BLUE = 0x5DB8FF, BLUE_DARK = 0x2F7FE0;
    static constexpr uint32_t RED = 0xFF7A7A, RED_DARK = 0xD93C3C;
    static constexpr uint32_t PURPLE = 0xB48CFF, PURPLE_DARK = 0x7A52E6;
    static constexpr uint32_t GREY = 0xC9C9D2, GREY_DARK = 0x8D8D9C;
    static constexpr uint32_t CREAM = 0xFFF6E4, CREAM_DARK = 0xF3DDB4;
    static constexpr uint32_t INK = 0x5A3A22;  // the brown text on cream

    // A candy button with a white caption.
    static engine::Button& TextButton(engine::Widget& parent, const std::string& name, std::string_view text,
                                      uint32_t top, uint32_t bottom, glm::vec2 size = {640, 150});
    // A round button showing a named picture, with an optional caption under it.
    static engine::Button& IconButton(engine::Widget& parent, const std::string& name, std::string_view icon,
                                      uint32_t top, uint32_t bottom, float diameter = 160);
    // A picture by name; an empty panel when the name has none.
    static engine::Panel& Icon(engine::Widget& parent, const std::string& name, std::string_view icon, float size);
    static engine::Label& Text(engine::Widget& parent, const std::string& name, std::string_view text, float size,
                               uint32_t rgb = INK);
    // The dimmed screen that takes every touch behind a panel.
    static engine::Panel& Backdrop(engine::Widget& parent, float alpha = 0.55f);
    // A cream card in the middle of the screen.
    static engine::Panel& Card(engine::Widget& parent, const std::string& name, glm::vec2 size);
    // The round close cross at a card's top-right corner.
    static engine::Button& CloseCross(engine::Widget& card);
    // A label that follows the language: shows the key's text now and after every language change.
    static void Localize(engine::World& world, engine::GameObject& owner, engine::Label& label, std::string_view key);
};

} // namespace tolvane
