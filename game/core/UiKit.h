#pragma once
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiTheme.h"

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

// The game's widgets for menus, HUD and panels: rounded candy buttons with a darker lower half,
// cream cards on a dimmed screen, bold titles with a soft shadow. Their colours, radii, sizes and
// spacing come from UiTheme (UiKit::GREEN is UiTheme::GREEN).
class UiKit : public UiTheme {
public:
    // The look of a tile among several options: the chosen one wears a thick golden frame (CHOSEN_FRAME)
    // over `chosenTop`..`chosenBottom`, the others `top`..`bottom` with a thin white edge, so the
    // choice reads at a glance.
    struct Choice {
        uint32_t top, bottom, chosenTop, chosenBottom;
    };
    static void MarkChoice(engine::Panel& tile, const Choice& look, bool chosen);

    // A candy button with a white caption.
    static engine::Button& TextButton(engine::Widget& parent, const std::string& name, std::string_view text,
                                      uint32_t top, uint32_t bottom, glm::vec2 size = {640, 150});
    // A round button showing a named picture.
    static engine::Button& IconButton(engine::Widget& parent, const std::string& name, std::string_view icon,
                                      uint32_t top, uint32_t bottom, float diameter = 160);
    // A tile of a row of actions: a round icon button with its caption (named NAME-caption) under
    // it, in a slot (NAME-slot) of `slot` size. The whole tile, caption and gaps included, is the
    // button's one tap target, and no touch on it reaches what lies behind.
    static engine::Button& IconTile(engine::Widget& parent, const std::string& name, std::string_view icon,
                                    uint32_t top, uint32_t bottom, float diameter, glm::vec2 slot, float captionSize,
                                    engine::Label** caption);
    // A picture by name; an empty panel when the name has none.
    static engine::Panel& Icon(engine::Widget& parent, const std::string& name, std::string_view icon, float size);
    static engine::Label& Text(engine::Widget& parent, const std::string& name, std::string_view text, float size,
                               uint32_t rgb = INK);
    // The dimmed screen that takes every touch behind a panel.
    static engine::Panel& Backdrop(engine::Widget& parent, float alpha = DIM_PANEL_ALPHA);
    // A cream card in the middle of the screen.
    static engine::Panel& Card(engine::Widget& parent, const std::string& name, glm::vec2 size);
    // A cream card placed by `rect`.
    static engine::Panel& Card(engine::Widget& parent, const std::string& name, const engine::RectTransform& rect);
    // The round close cross at a card's top-right corner.
    static engine::Button& CloseCross(engine::Widget& card);
    // A label placed by `rect` that shows the key's text in the current language (`owner` holds
    // what follows the language).
    static engine::Label& KeyText(engine::GameObject& owner, engine::Widget& parent, const std::string& name,
                                  std::string_view key, const engine::RectTransform& rect, float size,
                                  uint32_t rgb = INK);
    // A candy button placed by `rect` whose caption is the key's text in the current language.
    static engine::Button& KeyButton(engine::GameObject& owner, engine::Widget& parent, const std::string& name,
                                     std::string_view key, const engine::RectTransform& rect, uint32_t top,
                                     uint32_t bottom);
    // A label that follows the language: shows the key's text now and after every language change.
    static void Localize(engine::World& world, engine::GameObject& owner, engine::Label& label, std::string_view key);
};

} // namespace tolvane
