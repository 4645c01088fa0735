#pragma once
#include "game/building/ItemPropertiesPanelBase.h"

namespace engine {
class FillBar;
}

namespace tolvane {

// The production structure's panel: what is ready ("1 / 2"), the progress on the next unit, the
// time to it and the collect button.
class ItemPropertiesPanel : public ItemPropertiesPanelBase {
public:
    static constexpr const char* TEMPLATE = "building/productionPanel";
    static constexpr const char* REFRESH = "ItemPropertiesPanel.Refresh";

    engine::FillBar* timerProgressBar = nullptr;
    engine::Button* collectButton = nullptr;
    engine::Label* productionValues = nullptr;
    engine::Label* productionTimer = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshProduction();
    void CollectButton();

protected:
    void BuildBody(engine::Panel& card) override;
    void CloseAfterDemolition() override;
};

} // namespace tolvane
