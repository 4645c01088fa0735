/*
 * Computes each sound sample by sample at kRate. A sound function takes a zeroed buffer from
 * NewClip, fills it from sines, seeded noise, filters and envelopes, and passes it to Finish,
 * which sets the final peak; levels inside a function therefore matter only relative to each
 * other. Make maps a name to one of these functions with fixed arguments, and Names lists what to
 * preload. Filters, phases and noise carry state from one sample to the next, so the loops must
 * run in order from the first sample.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kRateF = float(SoundSynth::kRate);

// A small deterministic generator (xorshift) so every build sounds the same.
struct Noise {
    uint32_t s;
    // Xorshift can never leave a state of zero, and the + 1 keeps seed 0 from starting there.
    explicit Noise(uint32_t seed) : s(seed * 2654435761u + 1u) {}
    // Maps the 32-bit state to -1..1; a state of 2147483648 gives 0.
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s) / 2147483648.0f - 1.0f;
    }
    // Shifts Next to 0..1 before scaling, so a Next of 0 gives the midpoint: Range(500, 1400)
    // returns 950.
    float Range(float a, float b) { return a + (b - a) * (Next() * 0.5f + 0.5f); }
};

// One-pole low-pass filter.
struct LowPass {
    float y = 0;
    float Run(float x, float cutoff) {
        // The share of the gap to the input that is closed in one sample: about 0.07 for a 500 Hz
        // cutoff, nearing 1 as the cutoff rises.
        float a = 1.0f - std::exp(-kTau * cutoff / kRateF);
        y += (x - y) * a;
        return y;
    }
};

// A state-variable band-pass filter.
struct BandPass {
    float low = 0, band = 0;
    float Run(float x, float centre, float q) {
        // The centre is capped at a fifth of the rate, 8820 Hz, which holds f below 1.2; this form
        // of filter becomes unstable when f grows too large.
        float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::min(centre, kRateF * 0.2f) / kRateF);
        // A larger q feeds back less of the band, which damps less and gives a narrower, more
        // ringing sound.
        float high = x - low - band / q;
        band += f * high;
        low += f * band;
        return band;
    }
};

std::shared_ptr<AudioClip> NewClip(const char* name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = SoundSynth::kRate;
    // There is at least one sample, however short the length asked for.
    c->samples.assign(size_t(std::max(1.0f, seconds * kRateF)), 0.0f);
    return c;
}

// Scales a clip so its loudest sample is `peak`, with short fades against clicks.
ClipPtr Finish(std::shared_ptr<AudioClip> c, float peak, bool fade = true) {
    float m = 0;
    for (float v : c->samples) m = std::max(m, std::abs(v));
    // A silent clip is left as it is, which avoids dividing by zero.
    if (m > 0)
        for (float& v : c->samples) v *= peak / m;
    if (fade) {
        // Up to 64 samples at each end, about 1.5 ms, but at most a quarter of the clip, so the
        // two fades cannot overlap.
        size_t n = std::min<size_t>(c->samples.size() / 4, 64);
        for (size_t i = 0; i < n; ++i) {
            float g = float(i) / float(n);
            c->samples[i] *= g;
            c->samples[c->samples.size() - 1 - i] *= g;
        }
    }
    return c;
}

// Rises in a straight line from 0 to 1 during the attack, then drops to about 37 % with every
// further `decay` seconds. A negative t would give a negative level, which is why Fanfare and
// Refuse test for it first.
float Env(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}
} // namespace

// Each row of the table holds a frequency ratio, a loudness and a share of the decay time. At 880
// Hz and 1.6 s, the 5.40 partial sounds at 4752 Hz and decays over 0.14 s, against 0.56 s for the
// fundamental.
ClipPtr SoundSynth::Chime(float f, float seconds) {
    auto c = NewClip("chime", seconds);
    // A bell: inharmonic partials, the high ones dying first.
    const float partials[][3] = {{1.0f, 1.0f, 1.0f}, {2.76f, 0.5f, 0.45f}, {5.40f, 0.25f, 0.25f}, {2.0f, 0.35f, 0.7f}};
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF, v = 0;
        for (const auto& p : partials)
            v += std::sin(kTau * f * p[0] * t) * p[1] * Env(t, 0.004f, seconds * 0.35f * p[2]);
        c->samples[i] = v;
    }
    return Finish(c, 0.5f);
}

ClipPtr SoundSynth::Pop(float pitch) {
    auto c = NewClip("pop", 0.14f);
    float phase = 0;
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF;
        // The pitch falls from twice `pitch` towards 0.6 of it: 520 starts at 1040 Hz and heads
        // for 312 Hz.
        float f = pitch * (0.6f + 1.4f * std::exp(-t * 40.0f));
        // With a changing frequency the phase has to be summed step by step; sin(kTau * f * t)
        // would bend the pitch by more than f says.
        phase += kTau * f / kRateF;
        c->samples[i] = std::sin(phase) * Env(t, 0.002f, 0.035f);
    }
    return Finish(c, 0.55f);
}

ClipPtr SoundSynth::Splash(uint32_t seed) {
    auto c = NewClip("splash", 0.9f);
    Noise n(seed);
    BandPass bp;
    LowPass lp;
    // Bubbles: short rising blips scattered after the hit.
    struct Bubble {
        float start, freq, len;
    };
    std::vector<Bubble> bubbles;
    // Braces fix the order of the three draws, so a seed always yields the same bubbles. They use
    // the first 42 values of the noise stream, and the samples take the rest.
    for (int i = 0; i < 14; ++i) bubbles.push_back({n.Range(0.02f, 0.6f), n.Range(500, 1400), n.Range(0.03f, 0.08f)});
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF;
        // The centre of the band sweeps from 3400 Hz down towards 900 Hz.
        float body = bp.Run(n.Next(), 900 + 2500 * std::exp(-t * 6), 0.8f) * Env(t, 0.01f, 0.18f);
        float hiss = lp.Run(n.Next(), 6000) * Env(t, 0.005f, 0.3f) * 0.4f;
        float bub = 0;
        for (const Bubble& b : bubbles) {
            // Time since this bubble began. The rising factor below multiplies u once more, so the
            // pitch heard climbs from freq to three times freq, while the half sine fades the blip
            // in and out.
            float u = t - b.start;
            if (u > 0 && u < b.len)
                bub += std::sin(kTau * b.freq * (1 + u / b.len) * u) * std::sin(std::numbers::pi_v<float> * u / b.len) *
                       0.35f;
        }
        c->samples[i] = body + hiss + bub;
    }
    return Finish(c, 0.6f);
}

ClipPtr SoundSynth::Whoosh(float seconds, bool rising) {
    auto c = NewClip("whoosh", seconds);
    Noise n(7);
    BandPass bp;
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF, x = t / seconds;
        // The exponent moves the loudest point: about 0.65 of the way through when rising, about
        // 0.31 when falling.
        float shape = std::sin(std::numbers::pi_v<float> * std::pow(x, rising ? 1.6f : 0.6f));
        float centre = rising ? 300 + 2200 * x : 2500 - 2000 * x;
        c->samples[i] = bp.Run(n.Next(), centre, 1.6f) * shape * shape;
    }
    return Finish(c, 0.5f);
}

ClipPtr SoundSynth::Footstep(uint32_t seed) {
    Noise n(seed + 100);
    auto c = NewClip("step", 0.16f);
    LowPass lp;
    // The seed sets the character of the step through these two draws, and its loudness through
    // the last draw, made after the loop.
    float thump = n.Range(70, 120), grit = n.Range(900, 2000);
    BandPass bp;
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF;
        // The factor on t makes the thump sag to roughly half its starting pitch by the end of the
        // 0.16 s.
        float low = std::sin(kTau * thump * t * (1 - t * 1.5f)) * Env(t, 0.003f, 0.035f);
        float crunch = bp.Run(n.Next(), grit, 1.2f) * Env(t, 0.001f, 0.02f) * 0.7f;
        c->samples[i] = lp.Run(low + crunch, 3500);
    }
    return Finish(c, n.Range(0.35f, 0.45f));
}

ClipPtr SoundSynth::Snore(uint32_t seed) {
    Noise n(seed + 300);
    const float seconds = 2.6f;
    auto c = NewClip("snore", seconds);
    LowPass lp, lp2;
    float buzz = n.Range(55, 75), phase = 0;
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF;
        // Breathing in rattles (0..1.3 s), breathing out is a soft hiss.
        float in = t < 1.3f ? std::sin(std::numbers::pi_v<float> * t / 1.3f) : 0.0f;
        // Leaves 0.1 s of silence between the two breaths and again at the end.
        float out = t >= 1.4f && t < 2.5f ? std::sin(std::numbers::pi_v<float> * (t - 1.4f) / 1.1f) : 0.0f;
        // A 3 Hz wobble moves the buzz 5 % either way.
        phase += kTau * buzz * (1 + 0.05f * std::sin(kTau * 3 * t)) / kRateF;
        // The fraction of the current cycle, stretched to -1..1, is a sawtooth.
        float saw = std::fmod(phase / kTau, 1.0f) * 2 - 1;
        float rattle = lp.Run(saw * (0.6f + 0.4f * n.Next()), 500) * in;
        float breath = lp2.Run(n.Next(), 1200) * out * 0.35f;
        c->samples[i] = rattle + breath;
    }
    return Finish(c, 0.5f);
}

ClipPtr SoundSynth::Roar(float pitch, float seconds) {
    auto c = NewClip("roar", seconds);
    Noise n(11);
    LowPass lp, lp2;
    float phase = 0;
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF, x = t / seconds;
        // The pitch arches from 0.9 of `pitch` to 1.25 and back, with a 3 % tremble at 7 Hz; for
        // 95 that is about 86 to 119 Hz.
        float f =
            pitch * (0.9f + 0.35f * std::sin(std::numbers::pi_v<float> * x)) * (1 + 0.03f * std::sin(kTau * 7 * t));
        phase += kTau * f / kRateF;
        float saw = 0;
        // Six harmonics, each weaker by its number, approach a sawtooth while keeping out the
        // highest overtones.
        for (int h = 1; h <= 6; ++h) saw += std::sin(phase * float(h)) / float(h);
        float grit = lp2.Run(n.Next(), 1800) * 0.6f;
        // Reaches full gain after an eighth of the clip, then dies away. The last sample falls
        // short of `seconds`, which keeps the base of pow positive.
        float env = std::min(1.0f, x * 8) * std::pow(1 - x, 0.7f);
        // The cutoff follows the envelope, so the loudest part is also the brightest.
        c->samples[i] = lp.Run((saw + grit) * (1 + 0.5f * n.Next() * 0.3f), 1400 + 1200 * env) * env;
    }
    return Finish(c, 0.7f);
}

ClipPtr SoundSynth::Click() {
    auto c = NewClip("click", 0.06f);
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF;
        // The 12 ms decay brings the level below 1 % by the end of the clip.
        c->samples[i] = (std::sin(kTau * 1800 * t) * 0.6f + std::sin(kTau * 3100 * t) * 0.3f) * Env(t, 0.001f, 0.012f);
    }
    return Finish(c, 0.4f);
}

ClipPtr SoundSynth::Coin() {
    auto c = NewClip("coin", 0.45f);
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF;
        float f = t < 0.07f ? 988.0f : 1319.0f; // B5 then E6
        float sq = std::sin(kTau * f * t) + 0.3f * std::sin(kTau * f * 2 * t);
        // Time restarts at 0.07 s so that the second note gets an attack of its own.
        c->samples[i] = sq * Env(t < 0.07f ? t : t - 0.07f, 0.002f, 0.12f);
    }
    return Finish(c, 0.45f);
}

ClipPtr SoundSynth::Fanfare() {
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    auto c = NewClip("fanfare", 1.3f);
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF, v = 0;
        for (int k = 0; k < 4; ++k) {
            // Notes start 0.12 s apart and are summed, so earlier ones ring on under later ones.
            // The last starts at 0.36 s and decays about four times more slowly.
            float u = t - 0.12f * float(k);
            if (u < 0) continue;
            float len = k == 3 ? 0.5f : 0.12f;
            v += (std::sin(kTau * notes[k] * u) + 0.4f * std::sin(kTau * notes[k] * 2 * u) +
                  0.2f * std::sin(kTau * notes[k] * 3 * u)) *
                 Env(u, 0.01f, len);
        }
        c->samples[i] = v;
    }
    return Finish(c, 0.5f);
}

ClipPtr SoundSynth::Refuse() {
    auto c = NewClip("refuse", 0.5f);
    LowPass lp;
    float phase = 0;
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF;
        float f = t < 0.22f ? 260.0f : 190.0f;
        phase += kTau * f / kRateF;
        float saw = std::fmod(phase / kTau, 1.0f) * 2 - 1;
        // The second buzz starts at 0.24 s, so u is negative from 0.22 s until then and the clip
        // is silent. Phase and filter keep running through the gap.
        float u = t < 0.22f ? t : t - 0.24f;
        c->samples[i] = lp.Run(saw, 900) * (u < 0 ? 0.0f : Env(u, 0.01f, 0.09f));
    }
    return Finish(c, 0.45f);
}

ClipPtr SoundSynth::Yawn() {
    auto c = NewClip("yawn", 1.4f);
    LowPass lp;
    Noise n(21);
    float phase = 0;
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF, x = t / 1.4f;
        // Rises from 180 Hz to 340 Hz at about 0.38 of the clip and is back at 180 Hz by 0.77,
        // where the min holds it.
        float f = 180 + 160 * std::sin(std::numbers::pi_v<float> * std::min(1.0f, x * 1.3f));
        phase += kTau * f / kRateF;
        float tone = std::sin(phase) + 0.4f * std::sin(phase * 2) + 0.3f * n.Next();
        c->samples[i] = lp.Run(tone, 1500) * std::sin(std::numbers::pi_v<float> * x);
    }
    return Finish(c, 0.45f);
}

ClipPtr SoundSynth::Wings() {
    auto c = NewClip("wings", 0.9f);
    Noise n(33);
    LowPass lp;
    for (size_t i = 0; i < c->samples.size(); ++i) {
        float t = float(i) / kRateF;
        // Time since the last wing beat; a 0.3 s cycle gives three beats in the clip.
        float flap = std::fmod(t, 0.3f);
        c->samples[i] = lp.Run(n.Next(), 700) * Env(flap, 0.03f, 0.06f);
    }
    return Finish(c, 0.5f);
}

ClipPtr SoundSynth::Tune(bool minor, float bpm, uint32_t seed) {
    // Eight bars in 4/4 on a pentatonic scale over a four-chord loop; soft lead, plucked bass, warm pad.
    const float beat = 60.0f / bpm;
    // At 120 bpm a beat lasts 0.5 s, so the tune is 16 s long before the cross-fade takes its 0.05
    // s.
    const int beats = 32;
    const float seconds = beat * float(beats);
    auto c = NewClip(minor ? "music-adventure" : "music-home", seconds);
    Noise n(seed + 900);
    const float root = minor ? 220.0f : 261.63f; // A3 or C4
    const int scaleMajor[] = {0, 2, 4, 7, 9, 12, 14, 16};
    const int scaleMinor[] = {0, 3, 5, 7, 10, 12, 15, 17};
    const int* scale = minor ? scaleMinor : scaleMajor;
    const int chordsMajor[4] = {0, 9, 5, 7}; // I vi IV V
    const int chordsMinor[4] = {0, 8, 3, 10}; // i VI III VII
    const int* chords = minor ? chordsMinor : chordsMajor;
    // Turns semitones above the root into a frequency; 12 doubles it, so the minor root of 220
    // gives 440 Hz.
    auto hz = [&](float semis) { return root * std::pow(2.0f, semis / 12.0f); };
    // The melody: one note per half beat, wandering by steps, resting now and then.
    std::vector<int> melody;
    int pos = 4;
    for (int i = 0; i < beats * 2; ++i) {
        // Moves by at most two places. The clamp keeps pos a valid index into the eight-note
        // scales.
        pos = std::clamp(pos + int(std::lround(n.Range(-2.4f, 2.4f))), 0, 7);
        // -1 marks a rest, about one slot in six. The position moves on during a rest too, so the
        // next note may land further away.
        melody.push_back(n.Next() > 0.65f ? -1 : pos);
    }
    std::vector<float>& s = c->samples;
    const size_t total = s.size();
    LowPass padFilter;
    for (size_t i = 0; i < total; ++i) {
        float t = float(i) / kRateF;
        int b = int(t / beat);
        // One chord per bar, so the four chords go round twice; beat 17 is in the fifth bar and
        // gets chord 0 again.
        int bar = (b / 4) % 4;
        float chord = float(chords[bar]);
        // Pad: the chord's three notes, slowly breathing.
        float pad = 0;
        for (float iv : {0.0f, minor ? 3.0f : 4.0f, 7.0f}) pad += std::sin(kTau * hz(chord + iv - 12) * t);
        pad = padFilter.Run(pad, 800) * (0.55f + 0.15f * std::sin(kTau * t / (beat * 4)));
        // Bass: root on every beat, plucked.
        float ub = t - float(b) * beat;
        // Two octaves below the chord's root, with the envelope restarted on each beat by ub.
        float bass = std::sin(kTau * hz(chord - 24) * t) * Env(ub, 0.005f, beat * 0.5f) * 0.9f;
        // Lead: triangle-ish tone with a gentle attack.
        int slot = int(t / (beat * 0.5f));
        float ul = t - float(slot) * beat * 0.5f;
        float lead = 0;
        // The modulo keeps the index valid should rounding at the very end give slot 64.
        int note = melody[size_t(slot) % melody.size()];
        if (note >= 0) {
            float f = hz(float(scale[note]) + 12);
            float ph = std::fmod(f * t, 1.0f);
            // A triangle wave: ph 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            float tri = 4.0f * std::abs(ph - 0.5f) - 1.0f;
            lead = (tri * 0.7f + std::sin(kTau * f * t) * 0.3f) * Env(ul, 0.02f, beat * 0.6f);
        }
        // Light percussion: a soft tick on off-beats.
        float uh = std::fmod(t + beat * 0.5f, beat);
        // Adding half a beat above makes uh restart midway between beats, which puts the tick
        // there.
        float hat = n.Next() * Env(uh, 0.001f, 0.015f) * 0.12f;
        s[i] = pad * 0.35f + bass * 0.45f + lead * 0.5f + hat;
    }
    // The loop must join without a click: the tail is cross-faded into the head and cut off,
    // so the last sample runs straight on into the first.
    size_t fade = size_t(0.05f * kRateF);
    for (size_t k = 0; k < fade; ++k) {
        float g = float(k) / float(fade);
        // At k = 0 this is wholly the sample that followed the last one kept; by the end of the
        // fade it is almost wholly the head.
        s[k] = s[k] * g + s[total - fade + k] * (1 - g);
    }
    s.resize(total - fade);
    // The end fades are turned off, as they would dip to silence at every repeat.
    return Finish(c, 0.35f, false);
}

std::vector<std::string> SoundSynth::Names() {
    std::vector<std::string> names = {"chime",   "chime-low",   "pop",        "pop-high",       "splash",
                                      "whoosh",  "whoosh-down", "roar",       "growl",          "click",
                                      "coin",    "level-up",    "refuse",     "yawn",           "wings",
                                      "snore-0", "snore-1",     "music-home", "music-adventure"};
    // Lists steps 0 to 7 only; Make accepts other numbers as well, each being a seed.
    for (int i = 0; i < 8; ++i) names.push_back("step-" + std::to_string(i));
    return names;
}

// The part after "snore-" or "step-" becomes the seed, and text that is not a number counts as 0.
ClipPtr SoundSynth::Make(const std::string& name) {
    std::shared_ptr<const AudioClip> c;
    if (name == "chime")
        c = Chime(880, 1.6f);
    else if (name == "chime-low")
        c = Chime(523.25f, 2.0f);
    else if (name == "pop")
        c = Pop(520);
    else if (name == "pop-high")
        c = Pop(900);
    else if (name == "splash")
        c = Splash(1);
    else if (name == "whoosh")
        c = Whoosh(0.6f, true);
    else if (name == "whoosh-down")
        c = Whoosh(0.5f, false);
    else if (name == "roar")
        c = Roar(95, 1.6f);
    else if (name == "growl")
        c = Roar(70, 0.8f);
    else if (name == "click")
        c = Click();
    else if (name == "coin")
        c = Coin();
    else if (name == "level-up")
        c = Fanfare();
    else if (name == "refuse")
        c = Refuse();
    else if (name == "yawn")
        c = Yawn();
    else if (name == "wings")
        c = Wings();
    else if (name.rfind("snore-", 0) == 0)
        c = Snore(uint32_t(std::atoi(name.c_str() + 6)));
    else if (name.rfind("step-", 0) == 0)
        c = Footstep(uint32_t(std::atoi(name.c_str() + 5)));
    else if (name == "music-home")
        c = Tune(false, 96, 1);
    else if (name == "music-adventure")
        c = Tune(true, 120, 2);
    if (!c) return nullptr;
    // The clip is read-only by now, so a copy takes the requested name: "growl" arrives from Roar
    // called "roar".
    auto named = std::make_shared<AudioClip>(*c);
    named->name = name;
    return named;
}

} // namespace engine
