/*
 * Mixes playing clips into interleaved stereo blocks. Each AudioSource is a handle whose id finds
 * its state in the mixer's sources_; clips started on the mixer itself sit in loose_. Mix advances
 * all of these voices through MixVoice and drops the finished ones, and MixInt16 converts the
 * result. Control calls and Mix take the same mutex, so a change falls between two blocks and
 * never inside one.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}
AudioMixer::~AudioMixer() = default;

void AudioMixer::SetOutputRate(int rate) {
    if (rate <= 0) return;
    std::lock_guard lock(mutex_);
    outputRate_ = rate;
}

// The source keeps a plain pointer to this mixer and its destructor calls Release, so the mixer
// must outlive the sources it creates.
std::unique_ptr<AudioSource> AudioMixer::CreateSource() {
    std::lock_guard lock(mutex_);
    int id = nextId_++;
    sources_[id] = SourceState{};
    return std::unique_ptr<AudioSource>(new AudioSource(this, id));
}

void AudioMixer::Release(int id) {
    std::lock_guard lock(mutex_);
    sources_.erase(id);
}

void AudioMixer::PlayOneShot(ClipPtr clip, float volume) {
    if (!clip || clip->samples.empty()) return;
    std::lock_guard lock(mutex_);
    // The volume has a lower limit only; a value above 1 makes the clip louder than recorded.
    loose_.push_back({std::move(clip), 0.0, std::max(0.0f, volume), false});
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}
bool AudioMixer::Paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}
void AudioMixer::SetMasterVolume(float v) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(v, 0.0f, 1.0f);
}
float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

// Adds one voice to out and returns false once it has ended. position is counted in clip samples
// and keeps its fraction between blocks, so there is no jump at block borders. The caller must
// hold the lock, as master_ is read here.
bool AudioMixer::MixVoice(ClipPtr& clip, double& position, float volume, float pitch, bool loop, float* out,
                          int frames) {
    if (!clip || clip->samples.empty()) return false;
    const std::vector<float>& s = clip->samples;
    const double n = double(s.size());
    // A 22050 Hz clip at pitch 1 into 44100 Hz output steps by 0.5, so samples 0.2 and 0.6 come
    // out as 0.2, 0.4, 0.6. The lowest pitch of 0.01 keeps the position moving.
    const double step = double(std::max(0.01f, pitch)) * double(clip->sampleRate) / double(outputRate_.load());
    const float gain = volume * master_;
    for (int f = 0; f < frames; ++f) {
        if (position >= n) {
            if (!loop) return false;
            // Keeps the overshoot so a loop stays in time: 100.5 in a clip of 100 samples goes on
            // at 0.5. fmod also copes with a step longer than the whole clip.
            position = std::fmod(position, n);
        }
        size_t i = size_t(position);
        float frac = float(position - double(i));
        float a = s[i];
        // The last sample blends towards the first in a loop, which avoids a click at the seam,
        // and towards silence otherwise.
        float b = i + 1 < s.size() ? s[i + 1] : (loop ? s[0] : 0.0f);
        float v = (a + (b - a) * frac) * gain;
        out[2 * f] += v;
        out[2 * f + 1] += v;
        position += step;
    }
    // Reports the end in the block that played the last sample, so IsPlaying doesn't stay true for
    // one block more.
    if (position >= n && !loop) return false;
    return true;
}

void AudioMixer::Mix(float* out, int frames) {
    // Cleared before the pause check, so a paused mixer gives silence and not old buffer contents.
    // Voice positions stand still meanwhile.
    std::fill(out, out + 2 * size_t(std::max(0, frames)), 0.0f);
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (auto& [id, src] : sources_) {
        if (src.playing && !src.paused) {
            if (!MixVoice(src.clip, src.position, src.volume, src.pitch, src.loop, out, frames)) {
                src.playing = false;
                src.position = 0;
            }
        }
        auto& shots = src.oneShots;
        // A named copy: clang will not capture a structured binding in a lambda.
        const float srcVolume = src.volume;
        const float srcPitch = src.pitch;
        // Mixes and removes in one pass; remove_if calls the test once per voice, so none is added
        // twice. One-shots follow the source's present volume and pitch, and keep sounding while
        // the source itself is paused.
        shots.erase(std::remove_if(shots.begin(), shots.end(),
                                   [&](Voice& v) {
                                       return !MixVoice(v.clip, v.position, v.volume * srcVolume, srcPitch, false, out,
                                                        frames);
                                   }),
                    shots.end());
    }
    loose_.erase(
        std::remove_if(loose_.begin(), loose_.end(),
                       [&](Voice& v) { return !MixVoice(v.clip, v.position, v.volume, 1.0f, false, out, frames); }),
        loose_.end());
    // A soft limiter keeps stacked sounds from clipping harshly.
    for (int i = 0; i < 2 * frames; ++i) {
        float x = out[i];
        if (x > 0.8f || x < -0.8f) out[i] = std::tanh(x);
    }
}

void AudioMixer::MixInt16(int16_t* out, int frames) {
    if (frames <= 0) return;
    scratch_.resize(2 * size_t(frames));
    Mix(scratch_.data(), frames);
    for (size_t i = 0; i < scratch_.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
}

// Voices still count while the whole mixer is paused; a paused source's own clip does not.
int AudioMixer::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    int n = int(loose_.size());
    for (const auto& [id, s] : sources_) n += (s.playing && !s.paused ? 1 : 0) + int(s.oneShots.size());
    return n;
}

// AudioSource: every call goes through the mixer's lock.

AudioSource::~AudioSource() { mixer_->Release(id_); }

// Holds the lock until the method returns, so a returned value is copied under it. at() throws if
// the id is gone. A comma in body must stand inside parentheses, or the preprocessor takes it for
// a second argument.
#define TL_WITH_STATE(body)                                \
    std::lock_guard lock(mixer_->mutex_);                  \
    AudioMixer::SourceState& s = mixer_->sources_.at(id_); \
    body

// playing is left alone: a source that is playing goes on with the new clip from its start.
void AudioSource::SetClip(ClipPtr clip) { TL_WITH_STATE(s.clip = std::move(clip); s.position = 0;) }
ClipPtr AudioSource::Clip() const { TL_WITH_STATE(return s.clip;) }
void AudioSource::SetVolume(float v) { TL_WITH_STATE(s.volume = std::clamp(v, 0.0f, 1.0f);) }
float AudioSource::Volume() const { TL_WITH_STATE(return s.volume;) }
void AudioSource::SetPitch(float p) { TL_WITH_STATE(s.pitch = std::clamp(p, 0.05f, 8.0f);) }
float AudioSource::Pitch() const { TL_WITH_STATE(return s.pitch;) }
void AudioSource::SetLoop(bool loop) { TL_WITH_STATE(s.loop = loop;) }
bool AudioSource::Loop() const { TL_WITH_STATE(return s.loop;) }
// Restarts from the beginning even if already playing; without a clip the source stays stopped.
void AudioSource::Play() { TL_WITH_STATE(s.position = 0; s.playing = s.clip != nullptr; s.paused = false;) }
// Also cuts the source's one-shots, which Pause leaves running.
void AudioSource::Stop() { TL_WITH_STATE(s.playing = false; s.paused = false; s.position = 0; s.oneShots.clear();) }
void AudioSource::Pause() { TL_WITH_STATE(if (s.playing) s.paused = true;) }
void AudioSource::UnPause() { TL_WITH_STATE(s.paused = false;) }
bool AudioSource::IsPlaying() const { TL_WITH_STATE(return s.playing && !s.paused;) }
bool AudioSource::IsPaused() const { TL_WITH_STATE(return s.playing && s.paused;) }
// Position in the clip, not time passed: at pitch 2 it grows twice as fast.
float AudioSource::Time() const {
    TL_WITH_STATE(return s.clip ? float(s.position / double(s.clip->sampleRate)) : 0.0f;)
}
void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
    if (!clip || clip->samples.empty()) return;
    TL_WITH_STATE(s.oneShots.push_back({std::move(clip), 0.0, std::max(0.0f, volumeScale), false});)
}
int AudioSource::ActiveOneShots() const { TL_WITH_STATE(return int(s.oneShots.size());) }

#undef TL_WITH_STATE

} // namespace engine
