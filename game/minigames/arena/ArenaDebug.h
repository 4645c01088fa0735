#pragma once
#include "engine/core/Component.h"

#include <string_view>

namespace tolvane {

// Debug runs only: cheats for the dragon's battle record in the arena's menu.
class ArenaDebug : public engine::Component {
public:
    static constexpr std::string_view PANEL = "ArenaDebugPanel";

    void Start() override;
    void GrantSmallExp();
    void GrantBigExp();
    void ResetBattleRecord();
    void ShowLevelUp();
    void OpenDebugPanel();
    void CloseDebugPanel();
};

} // namespace tolvane
