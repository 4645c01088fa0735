#pragma once

namespace tolvane {

// The exploration's scenario command: `explorer goto X Z` puts the dragon on the ground there, turned
// the way it moved, as a long walk would.
class ExplorerScenarioCommands {
public:
    static void Register();
};

} // namespace tolvane
