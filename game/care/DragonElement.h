#pragma once
#include "engine/core/Component.h"
#include "game/care/Elements.h"

namespace engine {
class Widget;
}

namespace tolvane {

class ChooseDragonElement;

// One element in the element chooser: shows its icon, and a tap selects it (the icon grows).
class DragonElement : public engine::Component {
public:
    static constexpr float SELECTED_ITEM_SCALE = 1.6f;
    static constexpr float NORMAL_SCALE = 1.0f;

    engine::Widget* elementImage = nullptr;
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
