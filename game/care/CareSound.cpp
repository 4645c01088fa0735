/*
 * Synthesizes the care and hatchery sounds and plays them by name. RegisterClips gives the sound
 * library one maker per name; a maker builds its samples with Crack, Shimmer, Hatch or
 * engine::SoundSynth and returns a clip carrying that name. Play and Length both fetch clips from
 * the library, so RegisterClips has to run before these names can be found. Play sends its
 * one-shots through a single source kept in function statics, which is replaced when the mixer
 * changes.
 */
#include "game/care/CareSound.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

namespace tolvane {

namespace {

using engine::AudioClip;
using engine::ClipPtr;
constexpr int kRate = engine::SoundSynth::kRate;

std::shared_ptr<AudioClip> NewClip(const char* name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = kRate;
    c->samples.assign(size_t(seconds * float(kRate)), 0.0f);
    return c;
}

// Adds `from` into `to` starting at `at` seconds, scaled by `gain`.
void MixInto(AudioClip& to, const ClipPtr& from, float at, float gain) {
    if (!from) return;
    // `at` must not be negative, since it becomes an unsigned index. Samples that would fall past
    // the end of `to` are dropped, so the target keeps its length.
    const size_t start = size_t(at * float(kRate));
    for (size_t i = 0; i < from->samples.size() && start + i < to.samples.size(); ++i)
        to.samples[start + i] += from->samples[i] * gain;
}

// A dry crack: a burst of filtered noise with a sharp attack.
ClipPtr Crack(uint32_t seed, float seconds, float brightness) {
    auto c = NewClip("crack", seconds);
    // The fixed seed makes a clip come out the same each time it is built.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    float low = 0.0f;
    for (size_t i = 0; i < c->samples.size(); ++i) {
        const float t = float(i) / float(kRate);
        // The second factor rises within a few milliseconds, so the clip starts from zero without
        // a jump. The first reaches e^-18 at the end whatever the length, so a 0.22 s tap and a
        // 1.2 s crunch both fade out fully.
        const float env = std::exp(-t * (18.0f / seconds)) * (1.0f - std::exp(-t * 900.0f));
        // One-pole low-pass: `low` moves the fraction `brightness` towards each new noise value.
        // At 0.2 the noise is dull, at 0.95 nearly raw; fractions from 0 to 1 keep it within the
        // noise's own range.
        low += (noise(rng) - low) * brightness;
        const float click =
            std::sin(2.0f * std::numbers::pi_v<float> * (380.0f + 900.0f * brightness) * t) * std::exp(-t * 60.0f);
        c->samples[i] = (low * 0.8f + click * 0.35f) * env;
    }
    return c;
}

// A bright rising shimmer: a few detuned partials sweeping up, for the hatching light.
ClipPtr Shimmer(float seconds) {
    auto c = NewClip("shimmer", seconds);
    const float partials[] = {660.0f, 990.0f, 1320.0f, 1760.0f};
    for (size_t i = 0; i < c->samples.size(); ++i) {
        const float t = float(i) / float(kRate);
        const float u = t / seconds;
        // Half a sine wave over the clip, so it both starts and ends in silence.
        const float env = std::sin(std::numbers::pi_v<float> * u) * 0.22f;
        float s = 0.0f;
        // The sweep sits inside the phase, so the pitch heard is its derivative, f * (1 + u): the
        // 660 Hz partial ends at 1320 Hz, a full octave up, although the factor here only reaches
        // 1.5.
        for (float f : partials)
            s += std::sin(2.0f * std::numbers::pi_v<float> * f * (1.0f + 0.5f * u) * t + f * 0.001f);
        // The last factor is a tremolo of about 6 Hz that moves the level between 0.2 and 1.0.
        c->samples[i] = s * env * (0.6f + 0.4f * std::sin(t * 38.0f));
    }
    return c;
}

ClipPtr Named(std::shared_ptr<AudioClip> c, const char* name) {
    c->name = name;
    return c;
}

// The hatch: three cracks that grow, the shell falling apart, and a last pop (2.2 s).
ClipPtr Hatch() {
    // The first three cracks end before or just as the next begins (0.85 + 0.35 = 1.2). The long
    // one runs to 2.1 s, under the pop at 1.95 s, which has 0.25 s left before the clip cuts it
    // off.
    auto c = NewClip("hatchery/hatch", 2.2f);
    MixInto(*c, Crack(11, 0.25f, 0.35f), 0.0f, 0.8f);
    MixInto(*c, Crack(12, 0.3f, 0.45f), 0.45f, 0.9f);
    MixInto(*c, Crack(13, 0.35f, 0.55f), 0.85f, 1.0f);
    MixInto(*c, Crack(14, 0.9f, 0.25f), 1.2f, 0.9f);
    MixInto(*c, engine::SoundSynth::Pop(700), 1.95f, 0.8f);
    return c;
}

// Named writes into the clip it is given, so it needs one that nobody else holds. A null source
// becomes 0.1 s of silence, which keeps the makers from returning null.
std::shared_ptr<AudioClip> Copy(const ClipPtr& from) {
    return from ? std::make_shared<AudioClip>(*from) : NewClip("", 0.1f);
}

} // namespace

void CareSound::RegisterClips() {
    static bool done = false;
    if (done) return;
    done = true;
    // Made on first use or by the background preload, so registering costs nothing at start-up.
    auto& lib = engine::SoundLibrary::Instance();
    lib.AddMaker("hatchery/hatch", [] { return Hatch(); });
    lib.AddMaker("hatchery/flashBeam", [] { return Named(Copy(Shimmer(1.4f)), "hatchery/flashBeam"); });
    for (int i = 0; i < 3; ++i) {
        const std::string name = "hatchery/tapShell-" + std::to_string(i);
        // The maker runs after this loop has moved on, so it captures its own copies of the name
        // and index.
        lib.AddMaker(name, [n = name, i] {
            return Named(Copy(Crack(uint32_t(21 + i), 0.22f, 0.3f + 0.15f * float(i))), n.c_str());
        });
    }
    lib.AddMaker("hatchery/pickPotion",
                 [] { return Named(Copy(engine::SoundSynth::Pop(640)), "hatchery/pickPotion"); });
    lib.AddMaker("hatchery/breakPotion", [] { return Named(Copy(Crack(31, 0.6f, 0.7f)), "hatchery/breakPotion"); });
    lib.AddMaker("hatchery/vapor",
                 [] { return Named(Copy(engine::SoundSynth::Whoosh(0.8f, false)), "hatchery/vapor"); });
    lib.AddMaker("hatchery/restart",
                 [] { return Named(Copy(engine::SoundSynth::Whoosh(0.5f, false)), "hatchery/restart"); });
    lib.AddMaker("hatchery/newborn",
                 [] { return Named(Copy(engine::SoundSynth::Chime(1046.5f, 0.8f)), "hatchery/newborn"); });
    // The elements' voices: each a short tone of its own colour.
    lib.AddMaker("elements/fire", [] { return Named(Copy(engine::SoundSynth::Roar(140, 0.6f)), "elements/fire"); });
    lib.AddMaker("elements/ice", [] { return Named(Copy(engine::SoundSynth::Chime(1568.0f, 0.7f)), "elements/ice"); });
    lib.AddMaker("elements/air", [] { return Named(Copy(engine::SoundSynth::Whoosh(0.6f, true)), "elements/air"); });
    lib.AddMaker("elements/electricity", [] { return Named(Copy(Crack(41, 0.5f, 0.95f)), "elements/electricity"); });
    lib.AddMaker("elements/poison", [] { return Named(Copy(engine::SoundSynth::Pop(300)), "elements/poison"); });
    lib.AddMaker("elements/water", [] { return Named(Copy(engine::SoundSynth::Splash(7)), "elements/water"); });
    lib.AddMaker("elements/earth", [] { return Named(Copy(engine::SoundSynth::Roar(60, 0.5f)), "elements/earth"); });
    // Care: stirring, the bell, eating, drinking, bubbles, droppings.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "care/stir-" + std::to_string(i);
        lib.AddMaker(name,
                     [n = name, i] { return Named(Copy(engine::SoundSynth::Splash(uint32_t(50 + i))), n.c_str()); });
        const std::string impact = "care/foodImpact-" + std::to_string(i);
        lib.AddMaker(impact, [n = impact, i] {
            return Named(Copy(engine::SoundSynth::Pop(260.0f + 80.0f * float(i))), n.c_str());
        });
        const std::string smash = "care/poopSmash-" + std::to_string(i);
        lib.AddMaker(smash,
                     [n = smash, i] { return Named(Copy(engine::SoundSynth::Splash(uint32_t(60 + i))), n.c_str()); });
    }
    lib.AddMaker("care/bell", [] { return Named(Copy(engine::SoundSynth::Chime(740.0f, 1.8f)), "care/bell"); });
    lib.AddMaker("care/eating", [] { return Named(Copy(Crack(71, 1.2f, 0.2f)), "care/eating"); });
    lib.AddMaker("care/drinking", [] { return Named(Copy(engine::SoundSynth::Splash(72)), "care/drinking"); });
    lib.AddMaker("care/bubbles", [] { return Named(Copy(engine::SoundSynth::Pop(1200)), "care/bubbles"); });
    lib.AddMaker("care/intro", [] { return Named(Copy(engine::SoundSynth::Chime(587.33f, 1.0f)), "care/intro"); });
}

void CareSound::Play(std::string_view clip, float volume, float pitch) {
    if (clip.empty()) return;
    engine::AudioMixer* mixer = engine::GetAudioMixer();
    // Checked before the library is asked, so a run without a mixer fetches no clip here.
    if (!mixer) return;
    engine::ClipPtr c = engine::SoundLibrary::Instance().Get(clip);
    if (!c) return;
    // One shared voice for the one-shots, made again if the device changed. It is never freed:
    // the mixer it belongs to may already be gone when statics are torn down.
    static engine::AudioMixer* owner = nullptr;
    static engine::AudioSource* source = nullptr;
    if (owner != mixer) {
        source = mixer->CreateSource().release();
        owner = mixer;
    }
    // Pitch is a setting of the shared source, so it is set on every call; otherwise the last
    // caller's pitch would carry over.
    source->SetPitch(pitch);
    source->PlayOneShot(std::move(c), volume);
}

float CareSound::Length(std::string_view clip) {
    if (clip.empty()) return 0.0f;
    engine::ClipPtr c = engine::SoundLibrary::Instance().Get(clip);
    return c ? c->LengthSeconds() : 0.0f;
}

} // namespace tolvane
