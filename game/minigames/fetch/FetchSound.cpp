#include "game/minigames/fetch/FetchSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"

#include <functional>
#include <memory>
#include <string>

namespace tolvane {

namespace {

// The library keeps clips by their own name, so each maker renames its copy.
engine::ClipPtr Named(const engine::ClipPtr& made, std::string_view name) {
    auto c = std::make_shared<engine::AudioClip>(*made);
    c->name = std::string(name);
    return c;
}

} // namespace

void FetchSound::RegisterClips() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::SoundSynth;
    auto& lib = engine::SoundLibrary::Instance();
    lib.AddMaker(std::string(THROW), [] { return Named(SoundSynth::Whoosh(0.3f, true), THROW); });
    // Rubber, leather, a squelchy eye, a wooden clack, a tyre's thud, a prickly tick and a boom.
    const std::array<std::function<engine::ClipPtr()>, 7> makers{
        [] { return SoundSynth::Pop(320.0f); },      [] { return SoundSynth::Pop(210.0f); },
        [] { return SoundSynth::Splash(7); },        [] { return SoundSynth::Click(); },
        [] { return SoundSynth::Footstep(11); },     [] { return SoundSynth::Pop(520.0f); },
        [] { return SoundSynth::Roar(55.0f, 0.6f); }};
    for (std::size_t i = 0; i < LANDINGS.size(); ++i)
        lib.AddMaker(std::string(LANDINGS[i]), [i, make = makers[i]] { return Named(make(), LANDINGS[i]); });
}

} // namespace tolvane
