#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// The exploration's pause panel (named "PausePanel"): resume, or end the exploration with its haul.
class ExplorerPausePanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "explorer/pausePanel";

    void Resume();
    void Exit();
};

} // namespace tolvane
