/*
 * Hands the sound library a maker for the throw and one for each landing, rather than finished
 * clips. A static flag makes repeated calls return at once.
 */
#include "game/minigames/fetch/FetchSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"

#include <functional>
#include <memory>
#include <string>

namespace tolvane {

void FetchSound::RegisterClips() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::SoundSynth;
    auto& lib = engine::SoundLibrary::Instance();
    lib.AddMaker(std::string(THROW), [] { return SoundSynth::Whoosh(0.3f, true); });
    // Rubber, leather, a squelchy eye, a wooden clack, a tyre's thud, a prickly tick and a boom.
    const std::array<std::function<engine::ClipPtr()>, 7> makers{
        [] { return SoundSynth::Pop(320.0f); },      [] { return SoundSynth::Pop(210.0f); },
        [] { return SoundSynth::Splash(7); },        [] { return SoundSynth::Click(); },
        [] { return SoundSynth::Footstep(11); },     [] { return SoundSynth::Pop(520.0f); },
        [] { return SoundSynth::Roar(55.0f, 0.6f); }};
    // Names and makers are paired by index: entry 3 is the yoyo's name and the click. Reordering
    // one list alone would give balls each other's sounds.
    for (std::size_t i = 0; i < LANDINGS.size(); ++i)
        lib.AddMaker(std::string(LANDINGS[i]), [make = makers[i]] { return make(); });
}

} // namespace tolvane
