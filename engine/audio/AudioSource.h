#pragma once
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixer;

// A voice the game owns on an object (a button's feedback, the dragon's voice, the music):
// one clip that plays, loops, pauses and resumes, plus any number of fire-and-forget one-shots.
// All calls are safe from the main thread while the device mixes on its own thread.
class AudioSource {
public:
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(ClipPtr clip);
    ClipPtr Clip() const;
    void SetVolume(float v);
    float Volume() const;
    void SetPitch(float p);
    float Pitch() const;
    void SetLoop(bool loop);
    bool Loop() const;
    // Music keeps playing position through Pause/UnPause.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip.
    float Time() const;
    // Plays a clip once on top of whatever this source plays, at volume x `volumeScale`.
    void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f);
    int ActiveOneShots() const;

private:
    friend class AudioMixer;
    AudioSource(AudioMixer* mixer, int id) : mixer_(mixer), id_(id) {}
    AudioMixer* mixer_;
    int id_;
};

} // namespace engine
