#pragma once

namespace tolvane {

// The foundation's part of the game's start-up: the text table, the language and
// the sound switch applied as scenes load, and the navigation scenario commands.
class FoundationSetup {
public:
    static void Register();
};

} // namespace tolvane
