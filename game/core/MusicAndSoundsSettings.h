#pragma once
#include "game/core/MusicAndSounds.h"

#include <functional>

namespace engine {
class Widget;
}

namespace tolvane {

// The sound button of the settings: flips the switch and shows a cross while sound is off.
class MusicAndSoundsSettings : public MusicAndSounds {
public:
    // Flips the global audio pause, stores the new state and updates the button.
    void ToggleSounds();
    // Called whenever the button is enabled: the cross follows the stored switch.
    void OnEnable();

    bool CrossVisible() const { return crossVisible_; }
    // The button's cross picture (scene content), shown exactly while sound is off.
    engine::Widget* crossObject = nullptr;
    // Shows or hides the button's cross image (the scene's crossObject).
    std::function<void(bool visible)> setCrossVisible;

private:
    void Refresh();
    bool crossVisible_ = false;
};

} // namespace tolvane
