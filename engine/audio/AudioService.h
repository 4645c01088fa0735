#pragma once

namespace engine {

class AudioMixer;

// The app's mixer, installed by the window build once its audio device is open;
// none in headless runs, where sound components stay silent.
AudioMixer* GetAudioMixer();
// Installs the mixer and its global pause (the player's sound switch acts on it).
void SetAudioMixer(AudioMixer* mixer);

} // namespace engine
