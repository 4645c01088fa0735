#include "game/minigames/cave/CaveSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"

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

void CaveSound::RegisterClips() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::SoundSynth;
    auto& lib = engine::SoundLibrary::Instance();
    lib.AddMaker(std::string(THROW), [] { return Named(SoundSynth::Whoosh(0.35f, true), THROW); });
    for (std::size_t i = 0; i < HITS.size(); ++i)
        lib.AddMaker(std::string(HITS[i]), [i] { return Named(SoundSynth::Pop(180.0f + 70.0f * float(i)), HITS[i]); });
    for (std::size_t i = 0; i < SPLASHES.size(); ++i)
        lib.AddMaker(std::string(SPLASHES[i]),
                     [i] { return Named(SoundSynth::Splash(uint32_t(90 + i)), SPLASHES[i]); });
    for (std::size_t i = 0; i < GROWLS.size(); ++i)
        lib.AddMaker(std::string(GROWLS[i]),
                     [i] { return Named(SoundSynth::Roar(85.0f + 25.0f * float(i), 0.9f), GROWLS[i]); });
}

} // namespace tolvane
