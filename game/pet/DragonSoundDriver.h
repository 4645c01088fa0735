#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// Gives the dragon's motions their sounds, as animation events would: snores while it sleeps
// (the voice keeps them ten seconds apart), a step at every footfall while it walks and a wing
// beat at every flap while it flies. Beats follow game time, so they quicken with the HUD's
// time acceleration as the motion does.
class DragonSoundDriver : public engine::Component {
public:
    // Seconds between two footfalls and between two wing beats.
    static constexpr float STEP_INTERVAL = 0.32f;
    static constexpr float WING_INTERVAL = 0.6f;

    void Update() override;

private:
    float stepClock_ = 0.0f;
    float wingClock_ = 0.0f;
};

} // namespace tolvane
