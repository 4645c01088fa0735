#pragma once
#include "game/pet/DragonLoader.h"

namespace tolvane {

// Puts the player's dragon, of its own stage and colours, under the exploration's controlled object
// without the home's walking and idles; back from a battle the object stands where the dragon was.
class ExplorerDragonLoader : public DragonLoader {
public:
    void Start() override;
};

} // namespace tolvane
