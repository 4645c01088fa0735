/*
 * Fills the engine's sound library with makers for the runner's clips, pairing each name from the
 * header with one synthesiser call and its settings.
 */
#include "game/minigames/runner/RunnerSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"

#include <memory>
#include <string>

namespace tolvane {

void RunnerSound::RegisterClips() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::SoundSynth;
    auto& lib = engine::SoundLibrary::Instance();
    const struct {
        std::string_view name;
        // A plain function pointer, so the lambdas in the table must capture nothing.
        engine::ClipPtr (*make)();
    } clips[] = {
        {COIN, [] { return SoundSynth::Coin(); }},
        {WHOOSH, [] { return SoundSynth::Whoosh(0.22f, false); }},
        {FLY_UP, [] { return SoundSynth::Whoosh(0.4f, true); }},
        {WINGS, [] { return SoundSynth::Wings(); }},
        {CRASH, [] { return SoundSynth::Roar(70.0f, 0.45f); }},
        {MAGNET, [] { return SoundSynth::Chime(880.0f, 0.5f); }},
        {SHIELD, [] { return SoundSynth::Chime(523.0f, 0.7f); }},
        {COUNTING, [] { return SoundSynth::Chime(1320.0f, 0.9f); }},
        {BUY, [] { return SoundSynth::Fanfare(); }},
        {REFUSE, [] { return SoundSynth::Refuse(); }},
    };
    // The table is a local array, so each maker takes its function pointer by value; a reference
    // to the entry would dangle once this returns.
    for (const auto& c : clips) lib.AddMaker(std::string(c.name), [make = c.make] { return make(); });
}

} // namespace tolvane
