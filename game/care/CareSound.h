#pragma once
#include <string>
#include <string_view>

namespace tolvane {

// The care and egg scenes' sounds: clips made by the synthesizer under the names the scenes
// use ("hatchery/hatch", "elements/fire", ...), played as one-shots, and their lengths, which time
// the hatch and the dialogs. Headless runs have no mixer: nothing is heard, lengths still hold.
class CareSound {
public:
    // Adds the clips to the sound library (once).
    static void RegisterClips();
    // Plays the clip once; an empty or unknown name, or no audio device, plays nothing.
    static void Play(std::string_view clip, float volume = 1.0f, float pitch = 1.0f);
    // The clip's length in seconds; 0 for an empty or unknown name.
    static float Length(std::string_view clip);
};

} // namespace tolvane
