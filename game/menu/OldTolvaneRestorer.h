#pragma once
#include "game/menu/OldTolvaneData.h"

#include <cstdint>

namespace tolvane {

// Brings a first-edition dragon into the game: a new baby of generation 2 with the old
// name, birth time, colours and element, the starting resources and some of the old coins.
class OldTolvaneRestorer {
public:
    // The most of the old coins a restored dragon keeps.
    static constexpr int32_t MAX_COINS = 5000;

    // RestoreData, then marks the import as done; all of it durable in one flush.
    static void Restore(const OldTolvaneData& data);
    // Writes the dragon record, the colours, the element and the wallet.
    static void RestoreData(const OldTolvaneData& data);
};

} // namespace tolvane
