#pragma once
#include "engine/core/Component.h"
#include "game/core/TlScenes.h"

namespace tolvane {

// A button that leaves for a fixed scene at once.
class BackButton : public engine::Component {
public:
    TlScenes scene = TlScenes::MAIN_MENU;
    void goToScene();
};

} // namespace tolvane
