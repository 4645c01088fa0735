#pragma once
#include "game/building/ItemPropertiesPanelBase.h"

namespace tolvane {

// A functional structure's panel: its name and purpose and the button that enters it.
class FunctionalItemPropertiesPanel : public ItemPropertiesPanelBase {
public:
    static constexpr const char* TEMPLATE = "building/functionalPanel";
    void Enter();

protected:
    void BuildBody(engine::Panel& card) override;
    bool ShowsLevel() const override { return false; }
};

} // namespace tolvane
