/*
 * Passes a tap on to the chooser without changing its own look. Select and UnSelect keep the flag,
 * the icon's scale and the tile's marking in step, skipping widgets that are not set.
 */
#include "game/care/DragonElement.h"

#include "engine/ui/Widget.h"
#include "game/care/ChooseDragonElement.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

#include <string>

namespace tolvane {

void DragonElement::OnItemTap() {
    if (!isSelectable || !chooseDragonElement) return;
    Utils::Log("DragonElement | OnItemTapHandler | element=" + std::string(ElementName(element)));
    chooseDragonElement->OnSelectItem(element);
}

void DragonElement::Select() {
    selected_ = true;
    if (elementImage) elementImage->visualScale = SELECTED_ITEM_SCALE;
    if (tile) UiKit::MarkChoice(*tile, TILE_LOOK, true);
}

void DragonElement::UnSelect() {
    selected_ = false;
    if (elementImage) elementImage->visualScale = NORMAL_SCALE;
    if (tile) UiKit::MarkChoice(*tile, TILE_LOOK, false);
}

} // namespace tolvane
