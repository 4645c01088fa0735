#pragma once
#include "engine/core/Component.h"
#include "game/care/Elements.h"
#include "game/core/UiKit.h"

namespace engine {
class Panel;
class Widget;
}

namespace tolvane {

class ChooseDragonElement;

// One element in the element chooser: shows its icon, and a tap selects it (the icon grows, the tile is framed).
class DragonElement : public engine::Component {
public:
    static constexpr float SELECTED_ITEM_SCALE = 1.6f;
    static constexpr float NORMAL_SCALE = 1.0f;
    // White tiles; the chosen one turns warm gold.
    static constexpr UiKit::Choice TILE_LOOK{0xFFFFFF, 0xEDE3FF, 0xFFF1C2, 0xFFCF66};

    engine::Widget* elementImage = nullptr;
    engine::Panel* tile = nullptr; // framed and tinted while chosen
    Elements element = Elements::NONE;
    bool isSelectable = true;
    ChooseDragonElement* chooseDragonElement = nullptr;

    // The item's tap.
    void OnItemTap();
    void Select();
    void UnSelect();
    bool selected() const { return selected_; }

private:
    bool selected_ = false;
};

} // namespace tolvane
