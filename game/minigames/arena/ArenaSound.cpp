/*
 * Gives the sound library a maker for each of the arena's clips and leaves the playing to
 * CareSound.
 */
#include "game/minigames/arena/ArenaSound.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"
#include "game/care/CareSound.h"

namespace tolvane {

void ArenaSound::Register() {
    // Only the first call registers; later ones return at once, so callers need not keep track.
    static bool done = false;
    if (done) return;
    done = true;
    CareSound::RegisterClips();
    auto& lib = engine::SoundLibrary::Instance();
    lib.AddMaker(std::string(SELECT), [] { return engine::SoundSynth::Pop(900); });
    lib.AddMaker(std::string(WRONG), [] { return engine::SoundSynth::Refuse(); });
    lib.AddMaker(std::string(SLASH), [] { return engine::SoundSynth::Whoosh(0.35f, true); });
    lib.AddMaker(std::string(HIT), [] { return engine::SoundSynth::Roar(90, 0.35f); });
    lib.AddMaker(std::string(WON), [] { return engine::SoundSynth::Fanfare(); });
    lib.AddMaker(std::string(LOST), [] { return engine::SoundSynth::Roar(55, 1.2f); });
    // Same maker as WRONG but under its own name, so either can change alone.
    lib.AddMaker(std::string(LOCKED), [] { return engine::SoundSynth::Refuse(); });
}

void ArenaSound::Play(std::string_view clip) { CareSound::Play(clip); }

} // namespace tolvane
