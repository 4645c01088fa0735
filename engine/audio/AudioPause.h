#pragma once

namespace engine {

// The one switch that silences every sound at once (the player's sound setting);
// the audio mixer implements it and installs itself with SetAudioPause.
class AudioPause {
public:
    virtual ~AudioPause() = default;
    virtual void SetPaused(bool paused) = 0;
    virtual bool Paused() const = 0;
};

// The installed switch, or nullptr when the game runs without audio.
AudioPause* GetAudioPause();
// Installs the switch the app pauses audio with (nullptr removes it).
void SetAudioPause(AudioPause* pause);

} // namespace engine
