#pragma once
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioSource;

// Mixes every playing source into an interleaved stereo buffer on the CPU. The audio device's callback
// pulls from it; tests call Mix directly. A global pause silences everything and freezes positions.
class AudioMixer {
public:
    explicit AudioMixer(int outputRate = 44100);
    ~AudioMixer();

    int OutputRate() const { return outputRate_.load(); }
    // The rate the output actually plays at, when the device learns it only once it opens (a browser may
    // refuse the rate asked for). Playing sounds keep their place and their pitch; a rate <= 0 is ignored.
    void SetOutputRate(int rate);
    std::unique_ptr<AudioSource> CreateSource();
    // Plays a clip once without a source of its own.
    void PlayOneShot(ClipPtr clip, float volume = 1.0f);

    void SetPaused(bool paused);
    bool Paused() const;
    void SetMasterVolume(float v);
    float MasterVolume() const;

    // Fills `frames` stereo frames (2 x frames floats), replacing the buffer's contents.
    void Mix(float* out, int frames);
    void MixInt16(int16_t* out, int frames);
    // Voices currently sounding (playing clips and one-shots).
    int ActiveVoices() const;

private:
    friend class AudioSource;
    // One playing sound and how far into its clip it is.
    struct Voice {
        ClipPtr clip;
        double position = 0; // in clip samples
        float volume = 1;
        bool loop = false;
    };
    // An audio source's main sound and the one-shots it started.
    struct SourceState {
        ClipPtr clip;
        float volume = 1, pitch = 1;
        bool loop = false, playing = false, paused = false;
        double position = 0;
        std::vector<Voice> oneShots;
    };
    // Adds one voice into out; returns false when it has ended.
    bool MixVoice(ClipPtr& clip, double& position, float volume, float pitch, bool loop, float* out, int frames);
    void Release(int id);

    std::atomic<int> outputRate_;
    mutable std::mutex mutex_;
    std::map<int, SourceState> sources_;
    std::vector<Voice> loose_;
    int nextId_ = 1;
    bool paused_ = false;
    float master_ = 1.0f;
    std::vector<float> scratch_;
};

} // namespace engine
