#pragma once
#include <string>

namespace tolvane {

// Reads a saved-game slot and applies it as a first-edition snapshot. The game never writes a slot.
class SavedGamesHandler {
public:
    // Signed in only: opens the slot (conflicts by the shared rule), reads it and hands the
    // snapshot to the processor. A failed open or read ends quietly.
    static void LoadGame(const std::string& saveGameFileName);
    static void SaveGame(const std::string&) {}
};

} // namespace tolvane
