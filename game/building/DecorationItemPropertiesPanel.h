#pragma once
#include "game/building/ItemPropertiesPanelBase.h"

namespace tolvane {

// A decoration's panel: its name, purpose and level, upgrade and demolition.
class DecorationItemPropertiesPanel : public ItemPropertiesPanelBase {
public:
    static constexpr const char* TEMPLATE = "building/decorationPanel";
};

} // namespace tolvane
