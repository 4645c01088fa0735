/*
 * Chooses clips for the dragon's sounds and sends them through Play, which notes the name and then
 * hands it to the source. Snores and explorer steps first pass a time check against RunClock.
 * Start supplies a source when the scene set none; until there is one, clips are noted but not
 * heard.
 */
#include "game/core/Sounds.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/SourceSoundPlayer.h"
#include "game/core/RunClock.h"

#include <algorithm>

namespace tolvane {

void Sounds::snore() {
    if (snorings.empty()) return;
    const int64_t now = RunClock::NowMs();
    // Only a snore that plays moves the time on: requests at 0, 4000 and 10000 ms play the first
    // and third. The flag lets the first snore through even when the clock itself is still below
    // the delay.
    if (snored_ && now - lastSnore_ < SNORE_DELAY) return;
    snored_ = true;
    lastSnore_ = now;
    Play(snorings[Pick(snorings.size())]);
}

void Sounds::playStepSound() {
    const size_t n = std::min(STEP_VARIANTS, step.size());
    if (n == 0) return;
    if (isExplorerMode) {
        const int64_t now = RunClock::NowMs();
        if (stepped_ && now - lastStep_ < STEPS_DELAY) return;
        stepped_ = true;
        lastStep_ = now;
    }
    Play(step[Pick(n)]);
}

void Sounds::UseBuiltInClips() {
    if (step.empty())
        for (int i = 0; i < 8; ++i) step.push_back("step-" + std::to_string(i));
    if (snorings.empty()) snorings = {"snore-0", "snore-1"};
    if (wingsSound.empty()) wingsSound = "wings";
    if (yawnSound.empty()) yawnSound = "yawn";
    if (refuseSound.empty()) refuseSound = "refuse";
    if (shakeHead.empty()) shakeHead = "whoosh";
    if (angry.empty()) angry = "growl";
}

void Sounds::Start() {
    if (source) return;
    engine::AudioMixer* mixer = engine::GetAudioMixer();
    if (!mixer) return;
    // The player is built on this source, so the source comes first; the member order also
    // destroys the player before it.
    ownSource_ = mixer->CreateSource();
    ownPlayer_ = std::make_unique<engine::SourceSoundPlayer>(*ownSource_);
    source = ownPlayer_.get();
}

void Sounds::playWingSound() { Play(wingsSound); }
void Sounds::yawn() { Play(yawnSound); }
void Sounds::ShakeHead() { Play(shakeHead); }
void Sounds::SayNo() { Play(refuseSound); }
void Sounds::PlayAngry() { Play(angry); }

void Sounds::Play(const std::string& clip) {
    if (clip.empty()) return;
    if (played_.size() == PLAYED_KEPT) {
        // The oldest name's slot becomes the newest, keeping its memory.
        std::rotate(played_.begin(), played_.begin() + 1, played_.end());
        played_.back() = clip;
    } else {
        played_.push_back(clip);
    }
    if (source) source->PlayOneShot(clip);
}

// Both bounds are inclusive, hence n - 1. n must not be 0, which would wrap; both callers return
// early on an empty list.
size_t Sounds::Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

} // namespace tolvane
