#pragma once
#include "engine/core/Component.h"

#include <string_view>

namespace tolvane {

// The player's one sound switch: stored, and applied to all audio whenever a
// scene that plays sound starts.
class MusicAndSounds : public engine::Component {
public:
    void Awake() override { ConfigSound(); }
    void Start() override { ConfigSound(); }

    // True means all sound is paused; a missing key reads as sound on.
    static constexpr std::string_view KEY = "tl2XXsoundsXXstatus";

    // Pauses or resumes all audio according to the stored switch (on awake and start).
    static void ConfigSound();
    static bool IsSoundPaused();
    static void TurnSoundsOn();
    static void TurnSoundsOff();
    // Stores the value only.
    static void SetSoundPaused(bool status);
};

} // namespace tolvane
