#pragma once
#include "engine/core/Component.h"

#include <string>

namespace tolvane {

// The egg scene's corner button: opens a fresh pause panel.
class EggUI : public engine::Component {
public:
    std::string pausePanelPrefab;
    std::string buttonClip;
    void OpenPauseEggPanel();
};

} // namespace tolvane
