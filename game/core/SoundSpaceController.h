#pragma once
#include "engine/core/Component.h"
#include "game/core/SoundSpace.h"

#include <functional>

namespace tolvane {

// A zone of the exploration world (a cave) that tells the exploration controller
// which sound space the dragon is in.
class SoundSpaceController : public engine::Component {
public:
    SoundSpace soundSpace = SoundSpace::OUTDOOR;
    // Sets the exploration controller's current sound space.
    std::function<void(SoundSpace)> setCurrentSoundSpace;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnDragonEnter() {
        if (setCurrentSoundSpace) setCurrentSoundSpace(soundSpace);
    }
    void OnDragonExit() {
        if (setCurrentSoundSpace) setCurrentSoundSpace(SoundSpace::OUTDOOR);
    }
};

} // namespace tolvane
