#pragma once
#include <cstdint>
#include <string>

namespace tolvane {

// Outcome of a saved-game operation; the game acts only on Success.
enum class SavedGameStatus : int32_t {
    Success = 0,
    NotAuthenticated = 1,
    NotFound = 2,
    Failure = 3,
    Cancelled = 4,
};

// What the services tell about one saved-game slot.
struct SavedGameMetadata {
    std::string name;
    int64_t lastModifiedMs = 0;
    int64_t sizeBytes = 0;
    bool isOpen = false;
};

} // namespace tolvane
