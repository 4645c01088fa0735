#pragma once
#include "engine/core/Component.h"

#include <string>

namespace engine {
class Widget;
} // namespace engine

namespace tolvane {

// The cave's debug button, which opens the wallet cheat panel; hidden (and the panel refused) unless
// the scene lets it show, as it does in debug runs.
class TreasureCaveDebug : public engine::Component {
public:
    std::string debugPanel;
    engine::Widget* debugButton = nullptr;
    bool hideDebugButton = true;

    void Start() override;
    void OpenDebugPanel();
};

} // namespace tolvane
