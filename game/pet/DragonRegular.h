#pragma once
#include "game/pet/DragonLoader.h"

namespace tolvane {

// The home scene's dragon loader: the model at the stored home position, scaled and turned for the
// home, asleep at once if it was sleeping.
class DragonRegular : public DragonLoader {
public:
    static constexpr float CENTER = 505.0f;
    float dragonScale = 1.8f;
    float dragonRotation = 180.0f;

    void Start() override;
};

} // namespace tolvane
