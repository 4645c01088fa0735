#pragma once
#include "game/pet/DragonLoader.h"

namespace tolvane {

// Puts the player's dragon, of its own stage and colours, on the cave's heap: scaled and turned
// towards the cave's mouth, asleep at once when it sleeps at home, and with the cave's liveliness
// (idles and growls) instead of the home's.
class TreasuryDragonLoader : public DragonLoader {
public:
    float dragonScale = 1.8f;
    float dragonRotation = 180.0f;

    void Start() override;
};

} // namespace tolvane
