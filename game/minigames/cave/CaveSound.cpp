/*
 * Registers a synthesizer maker under each cave clip name, so that players can ask for the sounds
 * by name alone.
 */
#include "game/minigames/cave/CaveSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"

#include <memory>
#include <string>

namespace tolvane {

void CaveSound::RegisterClips() {
    // Lasts for the whole process, so later calls return before adding the makers again.
    static bool done = false;
    if (done) return;
    done = true;
    using engine::SoundSynth;
    auto& lib = engine::SoundLibrary::Instance();
    lib.AddMaker(std::string(THROW), [] { return SoundSynth::Whoosh(0.35f, true); });
    // The index is captured by value because the maker runs after the loop has ended. The three
    // hits get 180, 250 and 320.
    for (std::size_t i = 0; i < HITS.size(); ++i)
        lib.AddMaker(std::string(HITS[i]), [i] { return SoundSynth::Pop(180.0f + 70.0f * float(i)); });
    for (std::size_t i = 0; i < SPLASHES.size(); ++i)
        lib.AddMaker(std::string(SPLASHES[i]), [i] { return SoundSynth::Splash(uint32_t(90 + i)); });
    for (std::size_t i = 0; i < GROWLS.size(); ++i)
        lib.AddMaker(std::string(GROWLS[i]), [i] { return SoundSynth::Roar(85.0f + 25.0f * float(i), 0.9f); });
}

} // namespace tolvane
