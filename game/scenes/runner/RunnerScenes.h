#pragma once

namespace tolvane {

// The runner's two scenes: its menu and the run itself.
class RunnerScenes {
public:
    static void Register();
};

} // namespace tolvane
